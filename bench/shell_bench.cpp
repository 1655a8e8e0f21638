/** @file shell_bench.cpp The game's start-up from the launcher's start button to the first
 *  title frame (the shared art, a new world, the texts, the title entered and drawn), one
 *  title-screen frame, and one finances frame of each page, with each renderer on a headless
 *  window:
 *    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release-all/bin/korvanta_shell_bench \
 *        --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
 *        --benchmark_report_aggregates_only=true
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/new_manager.h"
#include "game/screens/finances_screen.h"
#include "game/shell/main_loop.h"
#include "game/shell/screen_table.h"
#include "game/shell/startup.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"

namespace {

// A game window of the renderer with the fonts, as the start-up has them before its art.
struct GameWindow {
    explicit GameWindow(bool openGL) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        window.reset(CreateDisplayWindow(openGL, true));
        if (!window->OpenGameWindow(800, 600, 32, true, "bench")) {
            window.reset();
            return;
        }
        window->SetFrameRateLimit(-1);
        shellObjects.window = window.get();
        shellObjects.smallFont = new KBitmapFont("data/gfx/tinyfont.png", smallGlyphs);
        shellObjects.smallFont->SetLineGap(10);
        shellObjects.bigFont = new KBitmapFont("data/gfx/font2.png", digitGlyphs);
        LoadSounds();
    }
    ~GameWindow() {
        FreeSounds();
        FreePictures();
        FreePointers();
        delete shellObjects.smallFont;
        delete shellObjects.bigFont;
        shellObjects.smallFont = shellObjects.bigFont = nullptr;
        shellObjects.window = nullptr;
    }
    std::unique_ptr<KDisplayWindow> window;
};

void StartToTitle(benchmark::State& state, bool openGL, unsigned decodeThreads) {
    SetArtDecodeThreads(decodeThreads);
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    for (auto _ : state) {
        LoadArt();
        GenerateWorldOnScreen();
        LoadTexts(0);
        shell.screen = SCREEN_TITLE;
        EnterScreen();
        LoadPointers();
        DrawShellFrame(game.window.get());
        std::vector<uint32_t> pixels;
        game.window->ReadFrame(&pixels); // the frame drawn to its last pixel
        PresentShellFrame();
        state.PauseTiming();
        FreePictures();
        StopMusic();
        state.ResumeTiming();
    }
}

void TitleFrame(benchmark::State& state, bool openGL) {
    SetArtDecodeThreads(3);
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    shell.screen = SCREEN_TITLE;
    EnterScreen();
    LoadPointers();
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        DrawShellFrame(game.window.get());
        // OpenGL draws later: reading the frame back waits for it. The software renderer
        // has drawn every pixel by now.
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    StopMusic();
}

void LetGo() {
    SetMouseButton(1, false);
}

// A career just started by the quick start, on the finances screen at `page` (1..3), chosen
// by a press on its button as a player would.
void FinancesFrame(benchmark::State& state, bool openGL, int page) {
    SetArtDecodeThreads(3);
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    GenerateWorldOnScreen();
    QuickStart();
    shell.screen = SCREEN_FINANCES;
    EnterScreen();
    LoadPointers();
    SetMessagePump(LetGo);
    SetMousePosition(353 + 147 * (page - 1), 461);
    SetMouseButton(1, true);
    HandleInput();
    SetMessagePump(nullptr);
    if (FinancesPage() != page) {
        state.SkipWithError("the page button was not pressed");
        return;
    }
    SetMousePosition(150, 250); // over the left panel: its three-line hint shows too
    HandleInput();
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        DrawShellFrame(game.window.get());
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

} // namespace

// The art decoded by three threads, and on the main thread alone for comparison.
BENCHMARK_CAPTURE(StartToTitle, software, false, 3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartToTitle, software_one_thread, false, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartToTitle, opengl, true, 3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartToTitle, opengl_one_thread, true, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(TitleFrame, software, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TitleFrame, opengl, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_income, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_expenses, false, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_balance, false, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_income, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_expenses, true, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_balance, true, 3)->Unit(benchmark::kMillisecond);
