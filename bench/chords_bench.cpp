// The chords of the whole catalogue in-process: every degree of every mode of the 66 scales on
// the seven tonics, against spelling those modes alone, the reference measured in the same run.
#include <benchmark/benchmark.h>

#include "notation/chords.h"
#include "selection/catalogue.h"
#include "spelling/spelling.h"

namespace {

using namespace armilo;

// 66 scales x 7 modes x 7 tonics: the modes whose chords the next two measure.
void BM_SpellCatalogueModes(benchmark::State& state) {
    for (auto _ : state) {
        for (const CatalogueScale& scale : Catalogue())
            for (int mode = 1; mode <= 7; ++mode)
                for (int tonic = 1; tonic <= 7; ++tonic)
                    benchmark::DoNotOptimize(SpellDegrees(scale.pattern, mode, tonic));
    }
    state.counters["modes"] = static_cast<double>(Catalogue().size() * 49);
}
BENCHMARK(BM_SpellCatalogueModes)->Unit(benchmark::kMicrosecond);

// The same modes and their 7 triads and 7 sevenths each: notes and intervals.
void BM_CatalogueChords(benchmark::State& state) {
    for (auto _ : state) {
        for (const CatalogueScale& scale : Catalogue())
            for (int mode = 1; mode <= 7; ++mode)
                for (int tonic = 1; tonic <= 7; ++tonic)
                    benchmark::DoNotOptimize(ModeChords(SpellDegrees(scale.pattern, mode, tonic)));
    }
    state.counters["chords"] = static_cast<double>(Catalogue().size() * 49 * 14);
}
BENCHMARK(BM_CatalogueChords)->Unit(benchmark::kMicrosecond);

// And each one's seven cells as --chords --tsv writes them: symbols, note texts, names.
void BM_CatalogueChordCells(benchmark::State& state) {
    for (auto _ : state) {
        for (const CatalogueScale& scale : Catalogue())
            for (int mode = 1; mode <= 7; ++mode)
                for (int tonic = 1; tonic <= 7; ++tonic)
                    for (const DegreeChords& d :
                         ModeChords(SpellDegrees(scale.pattern, mode, tonic)))
                        benchmark::DoNotOptimize(ChordCells(d, ChordSpelling::Ascii));
    }
}
BENCHMARK(BM_CatalogueChordCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
