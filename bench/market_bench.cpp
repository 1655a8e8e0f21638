// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market_bench.cpp The boxer market: a search of the whole world and its sort by each
 *  column of both views, by the fast sort beside the exchange sort of every pair it replaces;
 *  and one market frame through the software renderer. Compare them in one run:
 *    korvanta_market_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/market.h"
#include "game/saves/prefs.h"
#include "game/screens/screens.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

void NewWorld() {
    static bool made = false;
    if (made) return;
    Srand(1);
    world.month = 4;
    made = GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data");
    DrawStartingStable(2);
}

// Every free boxer found (the filters cleared, the ages 16 to 40), then sorted: range(0) the
// view, range(1) the column.
void SearchAndSort(benchmark::State& state, void (*sort)(int, int)) {
    NewWorld();
    const int mode = static_cast<int>(state.range(0)), column = static_cast<int>(state.range(1));
    for (int16_t& f : world.searchFilters) f = 0;
    world.searchFilters[FILTER_AGE_MAX] = 40;
    world.searchSwitchOne = world.searchSwitchTwo = 0;
    for (auto _ : state) {
        SearchBoxers(mode);
        sort(mode, column);
        benchmark::DoNotOptimize(world.searchResults[0]);
    }
    state.counters["boxers"] = world.searchResultCount;
}
void BM_SearchAndSort(benchmark::State& state) {
    SearchAndSort(state, SortResults);
}
void BM_SearchAndExchangeSort(benchmark::State& state) {
    SearchAndSort(state, ExchangeSortResults);
}
void EveryColumn(benchmark::internal::Benchmark* b) {
    for (int mode : {SEARCH_BY_SKILLS, SEARCH_BY_STATISTICS})
        for (int column = 1; column <= 8; ++column) b->Args({mode, column});
}
BENCHMARK(BM_SearchAndSort)->Apply(EveryColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchAndExchangeSort)->Apply(EveryColumn)->Unit(benchmark::kMillisecond);

void LetGo() {
    SetMouseButton(1, false);
}

// The window, font and pictures a market frame is drawn with, made once: the skills view, a
// chosen boxer, twenty rows of figures, the pointer over a row.
struct Scene {
    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    bool ready = false;

    Scene() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        if (!window || !window->OpenGameWindow(800, 600, 32, true, "bench")) return;
        window->SetFrameRateLimit(-1);
        font = std::make_unique<KBitmapFont>(KORVANTA_SOURCE_DIR "/data/gfx/tinyfont.png",
                                             smallGlyphs);
        shellObjects.smallFont = font.get();
        LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini");
        NewWorld();
        world.manager.attributes[ATTRIBUTE_SCOUTING] = 8;
        prefs.searchView = SEARCH_BY_SKILLS;
        shell.screen = SCREEN_SEARCH;
        EnterMarketScreen();
        SetMousePosition(600, 150);
        SetMessagePump(&LetGo); // the press is let go of as soon as it is waited for
        SetMouseButton(1, true);
        MarketScreenInput(); // the boxer of the second row is chosen
        SetMessagePump(nullptr);
        ready = PictureLoaded(30);
    }
    ~Scene() {
        FreePictures();
        shellObjects.smallFont = nullptr;
    }
};

void BM_MarketFrame(benchmark::State& state) {
    static Scene scene;
    if (!scene.ready) {
        state.SkipWithError("no software window or pictures");
        return;
    }
    for (auto _ : state) {
        scene.window->SetView(0, 0, 0, 1, true);
        DrawMarketScreen();
        // The software renderer may still be rasterising: the frame counts once it is done.
        pictureSlots[30].picture->WaitForRenderer();
    }
}
BENCHMARK(BM_MarketFrame)->Unit(benchmark::kMicrosecond);

} // namespace
