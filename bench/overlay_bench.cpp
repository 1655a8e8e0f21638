// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overlay_bench.cpp One options-screen frame through the software renderer, beside
 *  the bare background it is drawn over and the same frame under a random-event popup.
 *  Compare the three in one run:
 *    korvanta_overlay_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/screens/screens.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// The window, fonts and pictures the options screen draws with, made once.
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
        ready = LoadPicture(6, KORVANTA_SOURCE_DIR "/data/gfx/menu.jpg", 0) &&
                LoadPicture(16, KORVANTA_SOURCE_DIR "/data/gfx/LOADSAVE.jpg", 0) &&
                LoadPicture(25, KORVANTA_SOURCE_DIR "/data/gfx/window1.png", 0);
        shell.screen = SCREEN_OPTIONS;
        shell.previousScreen = SCREEN_FINANCES;
        EnterOptionsScreen();
        SetMousePosition(400, 240); // over a slot row: the hover bar is drawn too
    }
    ~Scene() {
        FreePictures();
        shellObjects.smallFont = nullptr;
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Run(benchmark::State& state, void (*draw)()) {
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError("no software window or pictures");
        return;
    }
    for (auto _ : state) {
        scene.window->SetView(0, 0, 0, 1, true);
        draw();
        // The software renderer may still be rasterising: the frame counts once it is done.
        pictureSlots[6].picture->WaitForRenderer();
    }
}

void BM_BackgroundOnly(benchmark::State& state) {
    Run(state, [] { DrawPicture(6, 0, 0, PICTURE_OPAQUE); });
}
void BM_OptionsFrame(benchmark::State& state) {
    Run(state, [] {
        world.message = 0;
        DrawOptionsScreen();
    });
}
void BM_OptionsFrameWithPopup(benchmark::State& state) {
    Run(state, [] {
        world.message = 17;
        DrawOptionsScreen();
        DrawMessagePopup();
    });
}
BENCHMARK(BM_BackgroundOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionsFrameWithPopup)->Unit(benchmark::kMicrosecond);

} // namespace
