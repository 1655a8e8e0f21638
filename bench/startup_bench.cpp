// SPDX-License-Identifier: GPL-3.0-or-later
/** @file startup_bench.cpp The game window's start-up as the player waits for it: from asking
 *  for the window to the first title frame presented, with each renderer, after the launcher's
 *  window has come and gone as it does in the game. Wall time is what counts here (most of it
 *  is waiting, not working); the counters give each stage's wall and main-thread processor
 *  time in ms, in the order the stages pass.
 *  Each renderer in a process of its own, so the first window of a renderer pays what a
 *  player's does:
 *    for r in software opengl; do
 *      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release-all/bin/korvanta_startup_bench
 * \
 *          --benchmark_filter=/$r --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
 *    done
 *  (under xvfb-run without SDL_VIDEODRIVER for a real X server).
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/data_folder.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/mesh.h"
#include "engine/window.h"
#include "game/shell/main_loop.h"
#include "game/shell/startup.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/sound_effects.h"

namespace {

// What the game has before its window: the sounds loaded and the launcher's window shown
// once and closed, so the video and audio are up as they are for a player.
void LikeAfterTheLauncher() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static const std::string home = (std::filesystem::temp_directory_path() /
                                     ("korvanta-startup-bench-" + std::to_string(::getpid())))
                                        .string();
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    SetDataFolder(FirstDataFolder(DataFolderPlaces())); // as the game finds it
    LoadSounds();
    std::unique_ptr<KDisplayWindow> launcher(CreateDisplayWindow(false, false));
    if (launcher && launcher->OpenGameWindow(400, 300, -1, true, "bench")) {
        launcher->SetView(0, 0, 0, 1, true);
        launcher->PresentFrame(true, true);
    }
}

void CloseGameWindow() {
    FreePointers();
    FreePictures();
    StopMusic();
    delete shellObjects.smallFont;
    delete shellObjects.bigFont;
    delete shellObjects.boxerModel;
    delete shellObjects.portrait;
    shellObjects.smallFont = shellObjects.bigFont = nullptr;
    shellObjects.boxerModel = nullptr;
    shellObjects.portrait = nullptr;
    if (shellObjects.window != nullptr) shellObjects.window->SetEventHook(nullptr);
    delete shellObjects.window;
    shellObjects.window = nullptr;
}

// The player's time on the launcher (state.range(0) ms, untimed): the game decodes its art
// meanwhile. 0 stands for a click at once, so the game window waits for the decoding.
void GameWindowToTitle(benchmark::State& state, bool openGL) {
    LikeAfterTheLauncher();
    std::map<std::string, double> stageSums;
    for (auto _ : state) {
        state.PauseTiming();
        StartArtDecoding();
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        state.ResumeTiming();
        ClearStartupStages();
        MarkStartupStage("request");
        const double start = StartupStages().back().ms;
        const double startCpu = StartupStages().back().cpuMs;
        KDisplayWindow* window = CreateDisplayWindow(openGL, true);
        if (window == nullptr || !window->OpenGameWindow(800, 600, 32, true, WindowTitle())) {
            delete window;
            state.SkipWithError("no window of that renderer here");
            return;
        }
        MarkStartupStage("window");
        std::string damaged;
        if (!PrepareGameWindow(window, damaged)) {
            CloseGameWindow();
            state.SkipWithError(damaged.c_str());
            return;
        }
        // The main loop's first frame.
        window->ResetView();
        DrawShellFrame(window);
        PresentShellFrame();
        MarkStartupStage("first title frame");
        // Each stage's own wall and processor time, in the order they passed.
        double wall = start, cpu = startCpu;
        for (size_t i = 1; i < StartupStages().size(); ++i) {
            const StartupStage& stage = StartupStages()[i];
            const std::string name = (i < 10 ? "0" : "") + std::to_string(i) + " " + stage.name;
            stageSums[name + " wall"] += stage.ms - wall;
            stageSums[name + " cpu"] += stage.cpuMs - cpu;
            wall = stage.ms;
            cpu = stage.cpuMs;
        }
        state.PauseTiming();
        CloseGameWindow();
        state.ResumeTiming();
    }
    for (const auto& [name, sum] : stageSums)
        state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(GameWindowToTitle, software, false)
    ->Arg(500)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(GameWindowToTitle, opengl, true)
    ->Arg(500)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
