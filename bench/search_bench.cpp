// One search over the whole space (66 scales x 7 modes x 7 tonics) in-process, for a few
// queries from the smallest answer to the largest, against one « 4: Afficher les gammes » press
// measured in the same run, and the search by a mode's name against them.
#include <benchmark/benchmark.h>

#include "commands/click_session.h"
#include "commands/scale_search.h"
#include "notation/note_input.h"
#include "selection/catalogue.h"

namespace {

struct Query {
    const char* text;
    armilo::MatchBy by;
};

// Seven spelled notes (few answers), one note (many), one note by sound (any note heard as C:
// the largest answer).
constexpr Query kQueries[] = {
    {"D -E +F G A B +C", armilo::MatchBy::Spelling},
    {"E", armilo::MatchBy::Spelling},
    {"B#", armilo::MatchBy::Sound},
};

void BM_FindScales(benchmark::State& state) {
    const Query& query = kQueries[state.range(0)];
    const armilo::NoteList list = armilo::ParseNoteList(query.text);
    benchmark::DoNotOptimize(armilo::FindScales(list.notes, query.by));  // the space, built once
    std::size_t answers = 0;
    for (auto _ : state) {
        const auto found = armilo::FindScales(list.notes, query.by);
        answers = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.SetLabel(query.text);
}
BENCHMARK(BM_FindScales)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A search by a mode's name as typed (key made, name looked up, the space filtered), to set
// against the searches by notes above.
void BM_FindScalesNamed(benchmark::State& state) {
    static constexpr const char* kNames[] = {"Dorien", "lydien b7"};
    const char* name = kNames[state.range(0)];
    benchmark::DoNotOptimize(armilo::FindScalesNamed(name));  // the space and the names, built once
    std::size_t answers = 0;
    for (auto _ : state) {
        const auto found = armilo::FindScalesNamed(name);
        answers = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.SetLabel(name);
}
BENCHMARK(BM_FindScalesNamed)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// What the window does at each key typed: read the line, then search.
void BM_TypedLineSearch(benchmark::State& state) {
    for (auto _ : state) {
        const armilo::NoteList list = armilo::ParseNoteList("ré, mi♭ fa♯");
        benchmark::DoNotOptimize(armilo::FindScales(list.notes, armilo::MatchBy::Spelling));
    }
}
BENCHMARK(BM_TypedLineSearch)->Unit(benchmark::kMicrosecond);

// The reference: one summary press with the tonale scale chosen on D.
void BM_SummaryPress(benchmark::State& state) {
    armilo::CalculatorState calculator;
    armilo::ClickSession session(calculator);
    session.clickTonic(1);
    const armilo::CatalogueScale* scale = armilo::FindScale("02");
    session.clickFamily(scale->family, armilo::ItemIndexOf(*scale));
    for (auto _ : state) {
        session.pressShow();
        benchmark::DoNotOptimize(session.boxes());
    }
}
BENCHMARK(BM_SummaryPress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
