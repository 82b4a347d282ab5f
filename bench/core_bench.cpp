// Figures for the calculation core: the whole catalogue spelled every way, one summary press
// with six families chosen, and one mode-table block.
#include <benchmark/benchmark.h>

#include "commands/click_session.h"
#include "selection/catalogue.h"
#include "spelling/spelling.h"

namespace {

// 66 scales x 7 modes x 7 tonics: 3,234 note spellings, each with its seven formulas.
void BM_EnumerateCatalogue(benchmark::State& state) {
    std::array<armilo::Texts7, 7> letters;
    for (int t = 0; t < 7; ++t) {
        for (int j = 0; j < 7; ++j) {
            letters[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)] =
                std::string(1, armilo::LetterOrder[static_cast<std::size_t>((t + j) % 7)]);
        }
    }
    for (auto _ : state) {
        for (const armilo::CatalogueScale& scale : armilo::Catalogue()) {
            for (int mode = 1; mode <= 7; ++mode) {
                for (int tonic = 1; tonic <= 7; ++tonic) {
                    benchmark::DoNotOptimize(armilo::SpellNotes(
                        scale.pattern, mode, tonic, letters[static_cast<std::size_t>(tonic - 1)]));
                    int m = mode;
                    for (int i = 0; i < 7; ++i) {
                        benchmark::DoNotOptimize(armilo::SpellFormula(scale.pattern, m));
                        m = armilo::NextPosition(m);
                    }
                }
            }
        }
    }
    state.counters["spellings"] = 66 * 7 * 7;
}
BENCHMARK(BM_EnumerateCatalogue)->Unit(benchmark::kMicrosecond);

// The clicks of a user who chose tonic D, mode III and six families.
void SixFamilies(armilo::ClickSession& session) {
    session.clickTonic(1);
    session.clickMode(2);
    for (const char* number : {"01", "02", "08", "24", "36", "63"}) {
        const armilo::CatalogueScale* scale = armilo::FindScale(number);
        session.clickFamily(scale->family, armilo::ItemIndexOf(*scale));
    }
}

void BM_SummarySixFamilies(benchmark::State& state) {
    armilo::CalculatorState calculator;
    armilo::ClickSession session(calculator);
    SixFamilies(session);
    for (auto _ : state) {
        session.pressShow();
        benchmark::DoNotOptimize(session.boxes());
    }
}
BENCHMARK(BM_SummarySixFamilies)->Unit(benchmark::kNanosecond);

void BM_ModeTableBlock(benchmark::State& state) {
    armilo::CalculatorState calculator;
    armilo::ClickSession session(calculator);
    SixFamilies(session);
    session.pressShow();
    for (auto _ : state) benchmark::DoNotOptimize(session.pressTable(4));
}
BENCHMARK(BM_ModeTableBlock)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
