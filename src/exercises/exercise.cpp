#include "exercises/exercise.h"

#include <algorithm>
#include <cstdlib>

#include "exercises/series_random.h"

namespace armilo {
namespace {

constexpr std::array<std::string_view, 4> kWords = {"entendre", "ecrire", "accord", "trouver"};

// Fisher-Yates with the series' own source, so the order is the same everywhere.
void Shuffle(std::vector<const ScalePlacement*>& items, SeriesRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.below(i));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace

std::string_view ExerciseWord(ExerciseKind kind) { return kWords[static_cast<std::size_t>(kind)]; }

std::optional<ExerciseKind> ExerciseOfWord(std::string_view word) {
    for (const ExerciseKind kind : kExerciseKinds) {
        if (ExerciseWord(kind) == word) return kind;
    }
    return std::nullopt;
}

int MostSigns(const ScalePlacement& placement) {
    int most = 0;
    for (const SpelledNote& note : placement.notes) most = std::max(most, std::abs(note.signs));
    return most;
}

std::vector<const ScalePlacement*> RangePlacements(const ExerciseRange& range) {
    std::vector<const ScalePlacement*> placements;
    for (const ScalePlacement& placement : SearchSpace()) {
        const int family = placement.scale->family;
        if (family < 0 || family >= kFamilyCount) continue;
        if (!range.families[static_cast<std::size_t>(family)]) continue;
        if (placement.tonic < 1 || placement.tonic > 7 ||
            !range.tonics[static_cast<std::size_t>(placement.tonic - 1)])
            continue;
        if (MostSigns(placement) > range.maxSigns) continue;
        placements.push_back(&placement);
    }
    return placements;
}

std::vector<Question> DrawSeries(const SeriesOptions& options) {
    std::vector<Question> series;
    if (options.count < 1 || options.count > kMaxSeriesCount) return series;
    const std::vector<const ScalePlacement*> pool = RangePlacements(options.range);
    if (pool.empty()) return series;
    SeriesRandom random(options.seed);
    std::vector<const ScalePlacement*> order;
    while (static_cast<int>(series.size()) < options.count) {
        if (order.empty()) {
            // A new round over the whole range, taken from the back.
            order = pool;
            Shuffle(order, random);
        }
        Question question;
        question.kind = options.kind;
        question.placement = order.back();
        order.pop_back();
        switch (options.kind) {
            case ExerciseKind::Hear:
                question.choices = options.choices;
                question.prelude = options.prelude;
                break;
            case ExerciseKind::Chord:
                question.degree = 1 + static_cast<int>(random.below(7));
                question.chordSize = random.below(2) == 0 ? 3 : 4;
                break;
            case ExerciseKind::Find:
                question.shown = question.placement->notes;
                std::sort(question.shown.begin(), question.shown.end(),
                          [](SpelledNote a, SpelledNote b) { return a.letter < b.letter; });
                break;
            case ExerciseKind::Write:
                break;
        }
        series.push_back(question);
    }
    return series;
}

Chord QuestionChord(const Question& question) {
    if (question.placement == nullptr) return {};
    return ChordOnDegree(question.placement->notes, question.degree, question.chordSize);
}

std::vector<const ScalePlacement*> FindAnswers(const Question& question) {
    return FindScales(question.shown, MatchBy::Spelling);
}

}  // namespace armilo
