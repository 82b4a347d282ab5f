/*
 * Handles an exercise series from its options to its printed text. ReadSeriesValue stores one
 * option at a time in the Request, CheckSeriesOptions then judges the whole set and settles the
 * seed, and RunSeries draws the questions and writes them. They must run in that order, since the
 * checks need every option read and the drawing needs the final seed. The helpers in between word
 * each question and answer for a reader or cut them into table cells.
 */
#include "exercise_output.h"

#include <algorithm>
#include <random>

#include "common/texts.h"
#include "exercises/question_sound.h"
#include "files/report_text.h"
#include "notation/note_names.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "sound_output.h"
#include "wording.h"

namespace armilo::cli {
namespace {

constexpr std::string_view kProgram = "armilo-cli";

// --among and --prelude, by their words.
constexpr std::array<std::pair<std::string_view, HearChoices>, 2> kAmong = {{
    {"gamme", HearChoices::Scale},
    {"famille", HearChoices::Family},
}};
// This table and kAmong serve to match a typed value, to list the expected words in an error and
// to supply the offered words, so a new row reaches all three.
constexpr std::array<std::pair<std::string_view, HearPrelude>, 3> kPreludes = {{
    {"rien", HearPrelude::None},
    {"bourdon", HearPrelude::Drone},
    {"cadence", HearPrelude::Cadence},
}};

// The words of a list typed with blanks or commas between them.
std::vector<std::string_view> ListWords(std::string_view text) {
    // Separators are skipped one by one, so leading, doubled or trailing ones yield no empty word:
    // " C,,D " gives C and D, and "," gives an empty list. The views point into `text`, which must
    // outlive them.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == ',') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != ',') ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// A decimal number from `low` to `high`, digits only.
std::optional<unsigned long long> Number(std::string_view text, unsigned long long low,
                                         unsigned long long high) {
    // Ten digits are enough for the largest seed, 4294967295, and keep the sum below far from
    // overflowing. Longer texts are refused even when they are only leading zeros.
    if (text.empty() || text.size() > 10) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

template <typename Table>
std::string TableWords(const Table& table) {
    std::string words;
    for (const auto& [word, value] : table) words += (words.empty() ? "" : " ") + std::string(word);
    return words;
}

// Only `value` is what the user typed, so it alone goes through Printable and the quoting; the
// other two are inserted as they are.
std::string Bad(std::string_view what, std::string_view value, std::string_view expected) {
    return Fill(Say("%1 %2 (attendu : %3)"), {what, QuotedFor(Printable(value)), expected});
}

std::string FamilyName(const ScalePlacement& p) {
    return std::string(Families()[static_cast<std::size_t>(p.scale->family)].name);
}

std::string Joined(std::span<const SpelledNote> notes) {
    std::string text;
    for (const SpelledNote& note : notes) text += (text.empty() ? "" : " ") + FrenchName(note);
    return text;
}

// « mode III de tonale 02 -2.. sur ré »
std::string ModeOf(const ScalePlacement& p) {
    // Modes and tonics of a placement count from 1, while the captions and the note steps count
    // from 0: mode 3 reads caption 2, and tonic 2 becomes step 1 without signs, ré.
    return Fill(Say("mode %1 de %2 %3 sur %4"),
                {ModeCaptions[static_cast<std::size_t>(p.mode - 1)], FamilyName(p), p.scale->label,
                 FrenchName({p.tonic - 1, 0})});
}

std::string ChordWord(const Question& q) { return q.chordSize == 4 ? "septième" : "triade"; }

// The placement is dereferenced before the switch, so it must be set for every kind, even Find,
// whose text shows only the notes.
std::string QuestionText(const Question& q) {
    const ScalePlacement& p = *q.placement;
    switch (q.kind) {
        case ExerciseKind::Hear:
            // The wording must not give the answer away: the mode is never named, and when the
            // choices span a family the scale is left out too.
            return q.choices == HearChoices::Family
                       ? Fill(Say("Écoutez : quel mode de la famille %1, sur %2 ?"),
                              {FamilyName(p), FrenchName({p.tonic - 1, 0})})
                       : Fill(Say("Écoutez : quel mode de %1 %2, sur %3 ?"),
                              {FamilyName(p), p.scale->label, FrenchName({p.tonic - 1, 0})});
        case ExerciseKind::Write:
            return Fill(Say("Écrivez le %1."), {ModeOf(p)});
        case ExerciseKind::Chord:
            return Fill(q.chordSize == 4 ? Say("Écrivez l'accord de septième du degré %1 du %2.")
                                         : Say("Écrivez la triade du degré %1 du %2."),
                        {DegreeNumeral(q.degree), ModeOf(p)});
        // The placement behind the notes stays unnamed here, since it is what has to be found.
        case ExerciseKind::Find:
            return Fill(Say("Trouvez une gamme, un mode et une tonique qui écrivent %1."),
                        {Joined(q.shown)});
    }
    return {};
}

// Takes the same question as QuestionText and works the answer out again from it, so the two texts
// need no shared state beyond the Question.
std::string AnswerText(const Question& q) {
    const ScalePlacement& p = *q.placement;
    switch (q.kind) {
        case ExerciseKind::Hear:
            return Fill(Say("%1 : %2"), {ModeOf(p), Joined(p.notes)});
        case ExerciseKind::Write:
            return Joined(p.notes);
        case ExerciseKind::Chord: {
            const Chord chord = QuestionChord(q);
            return Fill(Say("%1 : %2, %3"),
                        {ChordFrenchNotes(chord), ChordFrenchSymbol(chord), ChordNameText(chord)});
        }
        case ExerciseKind::Find: {
            // Several placements can spell the same notes. The first is named in full and the rest
            // are only counted: three answers give the first one and "(et 2 autres réponses)".
            // Exactly two answers have their own singular phrase.
            const auto answers = FindAnswers(q);
            if (answers.empty()) return {};
            std::string text = ModeOf(*answers.front());
            if (answers.size() == 2) text += Say(" (et une autre réponse)");
            if (answers.size() > 2)
                text += Fill(Say(" (et %1 autres réponses)"), {std::to_string(answers.size() - 1)});
            return text;
        }
    }
    return {};
}

// Builds one row holding both question and answer. The order and number of cells must match
// TsvCaptions for the same kind, so change the two together.
std::vector<std::string> TsvCells(const Question& q) {
    std::vector<std::string> cells = {std::string(ExerciseWord(q.kind))};
    const auto add = [&cells](const auto& more) {
        cells.insert(cells.end(), more.begin(), more.end());
    };
    switch (q.kind) {
        case ExerciseKind::Hear:
        case ExerciseKind::Write:
            add(PlacementCells(*q.placement));
            break;
        case ExerciseKind::Chord: {
            const auto placement = PlacementCells(*q.placement);
            // Only the first four placement cells, family, scale, mode and tonic, are wanted; the
            // notes after them would push the chord cells out of their columns.
            cells.insert(cells.end(), placement.begin(), placement.begin() + 4);
            const Chord chord = QuestionChord(q);
            add(std::array<std::string, 4>{DegreeNumeral(q.degree), ChordWord(q),
                                           ChordNoteTexts(chord), ChordAsciiSymbol(chord)});
            break;
        }
        case ExerciseKind::Find: {
            for (const SpelledNote& note : q.shown) {
                const std::string text = NoteText(note);
                // A note without signs drops the first character of its NoteText, while an altered
                // note keeps the whole text.
                cells.push_back(note.signs == 0 ? text.substr(1) : text);
            }
            // Here the notes come first and the placement last, the reverse of the other kinds.
            // Only the first answer is written, and without one the row ends after the notes.
            const auto answers = FindAnswers(q);
            if (!answers.empty()) {
                const auto placement = PlacementCells(*answers.front());
                cells.insert(cells.end(), placement.begin(), placement.begin() + 4);
            }
            break;
        }
    }
    return cells;
}

// Hear and Write have 1 + 4 + 7 = 12 columns: exercise, placement, notes. Chord has 1 + 4 + 4 = 9,
// and Find has 12 with the notes before the placement. The captions are plain literals that do not
// go through Say.
std::vector<std::string> TsvCaptions(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::Hear:
        case ExerciseKind::Write:
            return {"exercice", "famille", "gamme", "mode", "tonique", "1",
                    "2",        "3",       "4",     "5",    "6",       "7"};
        case ExerciseKind::Chord:
            return {"exercice", "famille", "gamme", "mode",   "tonique",
                    "degré",    "accord",  "notes", "symbole"};
        case ExerciseKind::Find:
            return {"exercice", "1", "2",       "3",     "4",    "5",
                    "6",        "7", "famille", "gamme", "mode", "tonique"};
    }
    return {};
}

std::string Title(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::Hear:
            return Say("Entendre le mode");
        case ExerciseKind::Write:
            return Say("Écrire le mode");
        case ExerciseKind::Chord:
            return Say("Nommer l'accord");
        case ExerciseKind::Find:
            return Say("Trouver la gamme");
    }
    return {};
}

// Describes the range for both the heading of a series and the error about an empty range. Names
// are listed only when some are left out: with C and D alone chosen among the tonics, the text
// names do and ré, but a full set reads "toutes les toniques".
std::string RangeText(const ExerciseRange& range) {
    std::string families;
    std::string tonics;
    for (int k = 0; k < kFamilyCount; ++k) {
        if (range.families[static_cast<std::size_t>(k)])
            families += (families.empty() ? "" : " ") +
                        std::string(Families()[static_cast<std::size_t>(k)].name);
    }
    for (int t = 0; t < 7; ++t) {
        // The index already counts from 0 here, unlike the tonic of a placement, so nothing is
        // subtracted.
        if (range.tonics[static_cast<std::size_t>(t)])
            tonics += (tonics.empty() ? "" : " ") + FrenchName({t, 0});
    }
    const bool allFamilies =
        std::all_of(range.families.begin(), range.families.end(), [](bool b) { return b; });
    const bool allTonics =
        std::all_of(range.tonics.begin(), range.tonics.end(), [](bool b) { return b; });
    const std::string signs = std::to_string(range.maxSigns);
    return (allFamilies ? Say("toutes les familles") : Fill(Say("familles %1"), {families})) +
           ", " + (allTonics ? Say("toutes les toniques") : Fill(Say("toniques %1"), {tonics})) +
           ", " +
           (range.maxSigns == 1 ? Fill(Say("jusqu'à %1 signe par note"), {signs})
                                : Fill(Say("jusqu'à %1 signes par note"), {signs}));
}

}  // namespace

// Parses one value into the request. True means it was stored; on a bad value a message is added
// to `errors` and the setting keeps what it held before.
bool ReadSeriesValue(const OptionEntry& option, std::string_view value, Request& request,
                     std::vector<std::string>& errors) {
    SeriesOptions& series = request.series;
    // Recorded before the value is parsed, so CheckSeriesOptions knows of the option even if its
    // value was bad. The table's main name is stored rather than the alias, which the later
    // comparison with "--among" and "--prelude" relies on.
    if (option.value != ValueKind::Exercise) request.seriesOptionsGiven.emplace_back(option.name);
    switch (option.value) {
        case ValueKind::Exercise:
            if (const auto kind = ExerciseOfWord(value)) {
                // The kind is kept twice: `request.exercise` tells that a series was asked for,
                // and `series.kind` travels with the options given to DrawSeries. They must stay
                // equal.
                request.exercise = *kind;
                series.kind = *kind;
                return true;
            }
            errors.push_back(
                Bad(Say("exercice inconnu"), value, Say("entendre, ecrire, accord ou trouver")));
            return false;
        case ValueKind::Count:
            if (const auto n = Number(value, 1, kMaxSeriesCount)) {
                series.count = static_cast<int>(*n);
                return true;
            }
            errors.push_back(Bad(Say("nombre de questions invalide"), value,
                                 Fill(Say("1 à %1"), {std::to_string(kMaxSeriesCount)})));
            return false;
        case ValueKind::Seed:
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (const auto n = Number(value, 0, 4294967295ull)) {
                series.seed = static_cast<std::uint32_t>(*n);
                // Zero is a valid seed, so a separate flag has to tell a typed seed from a missing
                // one.
                request.seedGiven = true;
                return true;
            }
            errors.push_back(
                Bad(Say("graine invalide"), value, Say("un nombre de 0 à 4294967295")));
            return false;
        case ValueKind::Signs:
            if (const auto n = Number(value, 1, kMaxNoteSigns)) {
                series.range.maxSigns = static_cast<int>(*n);
                return true;
            }
            errors.push_back(Bad(Say("nombre de signes invalide"), value,
                                 Fill(Say("1 à %1"), {std::to_string(kMaxNoteSigns)})));
            return false;
        case ValueKind::Families: {
            // The choice is collected apart and copied to the range only once every word is known,
            // so one unknown name leaves the earlier range whole. The copy replaces that range
            // instead of adding to it, and a family named twice counts once.
            std::array<bool, kFamilyCount> chosen{};
            const auto words = ListWords(value);
            for (const std::string_view word : words) {
                const auto family = FindFamily(word);
                if (!family) {
                    errors.push_back(Bad(Say("famille inconnue"), word,
                                         Say("des noms de famille ou des numéros de 1 à 7, "
                                             "séparés par des virgules")));
                    return false;
                }
                chosen[static_cast<std::size_t>(*family)] = true;
            }
            // Reached with no words when the value is empty or holds only separators; storing it
            // would select no family at all.
            if (words.empty()) {
                errors.emplace_back(Say("--families attend au moins une famille"));
                return false;
            }
            series.range.families = chosen;
            return true;
        }
        case ValueKind::Tonics: {
            std::array<bool, 7> chosen{};
            const auto words = ListWords(value);
            for (const std::string_view word : words) {
                // The match is exact, so a lower-case letter is not taken for its capital. The
                // position of the caption found is the index of the tonic in the range.
                const auto it = std::find(TonicCaptions.begin(), TonicCaptions.end(), word);
                if (it == TonicCaptions.end()) {
                    errors.push_back(Bad(Say("tonique inconnue"), word,
                                         Say("des lettres de C à B, séparées par des virgules")));
                    return false;
                }
                chosen[static_cast<std::size_t>(it - TonicCaptions.begin())] = true;
            }
            if (words.empty()) {
                errors.emplace_back(Say("--tonics attend au moins une lettre"));
                return false;
            }
            series.range.tonics = chosen;
            return true;
        }
        case ValueKind::Among:
            for (const auto& [word, choices] : kAmong) {
                if (word == value) {
                    series.choices = choices;
                    return true;
                }
            }
            errors.push_back(Bad(Say("--among inconnu"), value, TableWords(kAmong)));
            return false;
        case ValueKind::Prelude:
            for (const auto& [word, prelude] : kPreludes) {
                if (word == value) {
                    series.prelude = prelude;
                    return true;
                }
            }
            errors.push_back(Bad(Say("--prelude inconnu"), value, TableWords(kPreludes)));
            return false;
        // Kinds that do not belong to a series return false without a message, so the caller must
        // not take false alone as proof that an error was reported.
        default:
            return false;
    }
}

// Lists words to offer for a kind, which can be fewer than ReadSeriesValue accepts: a seed has
// none, and a count of 1 is valid though not listed.
std::vector<std::string> SeriesValueWords(ValueKind kind) {
    std::vector<std::string> words;
    switch (kind) {
        case ValueKind::Exercise:
            for (const ExerciseKind k : kExerciseKinds) words.emplace_back(ExerciseWord(k));
            break;
        case ValueKind::Count:
            for (const int n : {5, 10, 20, 50, 100}) words.push_back(std::to_string(n));
            break;
        case ValueKind::Signs:
            for (int n = 1; n <= kMaxNoteSigns; ++n) words.push_back(std::to_string(n));
            break;
        case ValueKind::Families:
            // Only the families that hold scales: alone, the others leave nothing to draw.
            for (int k = 0; k < kFamilyCount; ++k) {
                if (!FamilyScales(k).empty())
                    words.emplace_back(Families()[static_cast<std::size_t>(k)].name);
            }
            break;
        // Single letters only, although the option also accepts several joined by commas or
        // blanks.
        case ValueKind::Tonics:
            words.assign(TonicCaptions.begin(), TonicCaptions.end());
            break;
        case ValueKind::Among:
            for (const auto& [word, value] : kAmong) words.emplace_back(word);
            break;
        case ValueKind::Prelude:
            for (const auto& [word, value] : kPreludes) words.emplace_back(word);
            break;
        default:
            break;
    }
    return words;
}

// Looks at the request as a whole, so it has to come after the last option is read; the result
// then does not depend on the order in which they were typed. Past the first test, problems are
// added up rather than stopping at the first, so the user sees them together.
void CheckSeriesOptions(Request& request, std::vector<std::string>& errors) {
    // Without an exercise each series option gets its own error, and the return skips the
    // remaining checks, which read the exercise, as well as the seed.
    if (!request.exercise) {
        for (const std::string& name : request.seriesOptionsGiven)
            errors.push_back(Fill(Say("%1 va avec --exercise : il manque --exercise"), {name}));
        return;
    }
    if (!request.actions.empty())
        errors.emplace_back(
            Say("--exercise donne une série d'exercices, sans action sur la calculette : ôtez "
                "--tonic, --mode, --scale, --cancel, --summary, --show, --table, --list, --find et "
                "--find-sound"));
    if (!request.musicXmlPath.empty())
        errors.emplace_back(
            Say("--musicxml écrit un bloc de --table, pas une série de --exercise"));
    if (!request.lilyPondPath.empty())
        errors.emplace_back(
            Say("--lilypond écrit un bloc de --table, pas une série de --exercise"));
    // These two settings only shape a listening question, so giving either with another exercise
    // is refused instead of being silently ignored.
    const bool hearOnly = std::any_of(
        request.seriesOptionsGiven.begin(), request.seriesOptionsGiven.end(),
        [](const std::string& name) { return name == "--among" || name == "--prelude"; });
    if (hearOnly && *request.exercise != ExerciseKind::Hear)
        errors.emplace_back(Say("--among et --prelude vont avec --exercise entendre"));
    // Each option can be valid alone and the combination still leave nothing to draw, for instance
    // when the only family chosen holds no scales. Finding this out here gives the user an error
    // that names the range.
    if (RangePlacements(request.series.range).empty())
        errors.push_back(Fill(Say("aucun mode de %1 : élargissez --families, --tonics ou --signs"),
                              {RangeText(request.series.range)}));
    // `seedGiven` stays false after the draw, which is how RunSeries knows that the user has not
    // seen this seed yet.
    if (!request.seedGiven) {
        // Drawn once here, so that every later step sees the seed the series is shown with.
        std::random_device device;
        request.series.seed = static_cast<std::uint32_t>(device());
    }
}

// Expects a request that went through CheckSeriesOptions. The series is drawn once, and the text
// or table and the sound are all made from that same vector, so they agree question by question.
int RunSeries(const Request& request, std::ostream& out, std::ostream& err) {
    const SeriesOptions& options = request.series;
    const std::vector<Question> series = DrawSeries(options);
    if (request.tsv) {
        std::vector<std::vector<std::string>> rows;
        for (const Question& q : series) rows.push_back(TsvCells(q));
        // An empty caption list stands for a table without a header line.
        out << CellsTsv(request.header ? TsvCaptions(options.kind) : std::vector<std::string>(),
                        rows);
        // The table has no column for the seed, so a drawn one is reported on `err`. That keeps
        // `out` purely tabular for programs reading it, while the user still learns which seed was
        // used.
        if (!request.seedGiven)
            err << kProgram << ": "
                << Fill(Say("remarque : --exercise : graine %1"), {std::to_string(options.seed)})
                << '\n';
    } else {
        const std::string count = std::to_string(series.size());
        const std::string seed = std::to_string(options.seed);
        out << Fill(series.size() == 1 ? Say("%1 : %2 question, graine %3, %4")
                                       : Say("%1 : %2 questions, graine %3, %4"),
                    {Title(options.kind), count, seed, RangeText(options.range)})
            << "\n\n"
            << Say("Questions :") << '\n';
        // Questions and answers are written in two separate passes so that the answers can be kept
        // out of sight while working. Both number from i + 1 over the same vector, so question 3
        // pairs with answer 3.
        for (std::size_t i = 0; i < series.size(); ++i)
            out << "  " << i + 1 << ". " << QuestionText(series[i]) << '\n';
        out << '\n' << Say("Réponses :") << '\n';
        for (std::size_t i = 0; i < series.size(); ++i)
            out << "  " << i + 1 << ". " << AnswerText(series[i]) << '\n';
    }
    // The sound comes last in both output forms, and its result becomes the result of the run; by
    // then the text has already been sent to `out`, even if the sound fails.
    return WriteSound(request, SeriesSound(series), err);
}

}  // namespace armilo::cli
