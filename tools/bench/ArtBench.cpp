/*
 * Times building a hull, drawing its icon and loading an SVG picture. The first two read the
 * content once, before their timed loops, while the third goes through its file's path in each
 * round.
 */
#include "base/Files.h"
#include "data/records/Catalogue.h"
#include "data/records/ContentReader.h"
#include "ships/hulls/HullLibrary.h"

#include <benchmark/benchmark.h>

namespace Quorvex {
namespace {

std::filesystem::path Content() {
    return Base::Files::ShareFolder() / "content";
}

HullLibrary ReadLibrary() {
    ContentReader reader(Content());
    HullLibrary library;
    library.Read(reader, *Catalogue::Load(Content()));
    return library;
}

void BuildLargestHull(benchmark::State& state) {
    const HullLibrary unbuilt = ReadLibrary();
    for (auto _ : state) {
        // Each round copies the untouched library, because a hull found in a shared one could be
        // there already in the next round. The copy counts towards the time.
        benchmark::DoNotOptimize(HullLibrary(unbuilt).Find("Hulls/Leviathan"));
    }
}

void DrawHullIcon(benchmark::State& state) {
    HullLibrary library = ReadLibrary();
    // Asked for ahead of the loop, so that the first icon does not carry the cost of this lookup.
    library.Find("Hulls/Leviathan");
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.DrawPicture("HullIcons/Leviathan"));
    }
}

void LoadDrawing(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Picture::Load(Content() / "pictures/Icons/FusionReactor.svg"));
    }
}

BENCHMARK(BuildLargestHull)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawHullIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDrawing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvex
