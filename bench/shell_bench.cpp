// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_bench.cpp The game's start-up from the launcher's start button to the first
 *  title frame (the shared art, a new world, the texts, the title entered and drawn), one
 *  title-screen frame, one boxer-overview frame in each of its left views (the 3D boxer, the
 *  fight history, the ranking graph), one rankings frame and one fight frame in each view (the
 *  ring, the play-by-play), with each renderer on a headless window; the rankings' rows of a
 *  category built in one pass beside a scan of the table per row; a click on the next-month
 *  button as the player sees it (the frame of the click with its month advance, then the
 *  frame of the new month's notice) beside the month advance alone; one finances frame of
 *  each page; and every screen's software frame, bare and under a message popup:
 *    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release-all/bin/korvanta_shell_bench \
 *        --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
 *        --benchmark_report_aggregates_only=true
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/mesh.h"
#include "engine/window.h"
#include "game/career/month_advance.h"
#include "game/career/new_manager.h"
#include "game/career/ranking_view.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/finances_screen.h"
#include "game/shell/main_loop.h"
#include "game/shell/screen_table.h"
#include "game/shell/startup.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// A game window of the renderer with the fonts, as the start-up has them before its art,
// which `decodeThreads` threads decode (0: the main thread alone).
struct GameWindow {
    explicit GameWindow(bool openGL, unsigned decodeThreads = 3) {
        SetArtDecodeThreads(decodeThreads);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The next-month click autosaves: into a folder of the bench's own, never the player's.
        static const std::string home = (std::filesystem::temp_directory_path() /
                                         ("korvanta-shell-bench-" + std::to_string(::getpid())))
                                            .string();
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        // The data folder as the game finds it, wherever the bench is started from: without
        // it, "data/..." would be looked for in the current folder and the art left out.
        SetDataFolder(FirstDataFolder(DataFolderPlaces()));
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
    GameWindow game(openGL, decodeThreads);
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

// The player lets go of the button while a click waits for its release.
void LetGo() {
    SetMouseButton(1, false);
}

// One frame of the overview with its left view `view` (0 the 3D boxer or his portrait, 1 the
// fight history, 2 the ranking graph), after a quick start; the pointer rests off every
// button. OpenGL's frame is read back, so its time is the drawing's.
void OverviewFrame(benchmark::State& state, bool openGL, int view) {
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    GenerateWorldOnScreen();
    LoadTexts(0);
    shellObjects.boxerModel = CreateMesh3D();
    shellObjects.boxerModel->LoadMesh("data/boxer01.k3d", false);
    shellObjects.portrait = CreateGraphic();
    QuickStart();
    shell.screen = SCREEN_OVERVIEW;
    EnterScreen();
    // The view button, clicked as the player would.
    const int viewButtonY[3] = {150, 176, 201};
    SetMessagePump(&LetGo);
    SetMousePosition(360, viewButtonY[view]);
    SetMouseButton(1, true);
    DrawShellFrame(game.window.get());
    SetMouseButton(1, false);
    SetMousePosition(600, 400);
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        DrawShellFrame(game.window.get());
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    SetMessagePump(nullptr);
    StopMusic();
    delete shellObjects.boxerModel; // its texture, the portrait, goes after it
    delete shellObjects.portrait;
    shellObjects.boxerModel = nullptr;
    shellObjects.portrait = nullptr;
}

// A frame of the rankings: the first boxer of a quick-started stable on his page, an
// opponent chosen so the scouts' blur is drawn too, the pointer over the list.
void RankingsFrame(benchmark::State& state, bool openGL) {
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    GenerateWorldOnScreen();
    QuickStart();
    shell.screen = SCREEN_RANKINGS;
    EnterScreen();
    const int boxer = world.manager.stable[0];
    const int rank = boxer >= 0 ? world.boxers[boxer].rank : 1;
    world.opponent = world.rankingRows[rank > 1 ? rank - 2 : rank];
    LoadPointers();
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        DrawShellFrame(game.window.get());
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// The fight screen's clock in the bench: a frame of the game every 16 ms.
uint64_t benchNow = 0;
uint64_t BenchClock() {
    return benchNow;
}

// A fight of the first quick-started boxer against the next in his category, in the last
// record of the fight table, as the eye icon finds it.
void BookBenchFight() {
    const int boxer = world.manager.stable[0];
    FightRecord& record = world.fights[FIGHT_COUNT - 1];
    record = FightRecord{};
    record.boxerA = static_cast<int16_t>(boxer);
    BuildRankingRows(world.boxers[boxer].category);
    record.boxerB = world.rankingRows[world.boxers[boxer].rank > 1 ? 0 : 1];
    record.winner = WINNER_NOT_FOUGHT;
    record.koRound = record.tkoRound = -1;
    record.rounds = 12;
}

// A round of the first quick-started boxer against the next in his category, begun from the
// corner in `view` (0 the ring, 1 the play-by-play) as the start button does.
void StartBenchRound(int view) {
    fight.view = static_cast<int16_t>(view);
    StartRound(fight, Milliseconds());
    shell.screen = SCREEN_FIGHT;
    EnterScreen();
}

// One frame of the fight screen in the view, paced on a clock that moves 16 ms a frame; a
// round that ends is begun again while the timing is paused. OpenGL's frame is read back.
void FightFrame(benchmark::State& state, bool openGL, int view, bool popup = false) {
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    GenerateWorldOnScreen();
    QuickStart();
    BookBenchFight();
    benchNow = 1000;
    SetRawClockSource(&BenchClock);
    WatchFight(FIGHT_COUNT - 1);
    ApplyScreenRequest();
    StartBenchRound(view);
    LoadPointers();
    SetMousePosition(300, 560);
    world.message = popup ? 17 : 0;
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        benchNow += 16;
        DrawShellFrame(game.window.get());
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
        if (shell.screen != SCREEN_FIGHT) {
            state.PauseTiming();
            StartBenchRound(view);
            state.ResumeTiming();
        }
    }
    world.message = 0;
    SetRawClockSource(nullptr);
}

// The rows as a scan of the whole table for each rank would build them.
void RowsByScanPerRow(int category) {
    for (int row = 0; row < RANKING_ROWS; ++row) {
        world.rankingRows[row] = -1;
        for (int i = 0; i < BOXER_COUNT; ++i) {
            if (world.boxers[i].rank == row + 1 && world.boxers[i].category == category) {
                world.rankingRows[row] = static_cast<int16_t>(i);
                break;
            }
        }
    }
}

void RankingRows(benchmark::State& state, bool onePass) {
    static const bool made = GenerateWorld(); // the data beside the program
    if (!made) {
        state.SkipWithError("no data folder here");
        return;
    }
    int category = 1;
    for (auto _ : state) {
        if (onePass)
            BuildRankingRows(category);
        else
            RowsByScanPerRow(category);
        benchmark::DoNotOptimize(world.rankingRows);
        category = category % CATEGORY_COUNT + 1;
    }
}

// The world after a quick start, which every next-month click starts from again.
World startOfMonth;

// The next-month button clicked with nothing left to play, from the world of a quick start:
// the frame of the click (the screen drawn, the click, the month advance, the rows of the new
// month) and the next frame, the new month's notice over the screen. OpenGL's frame is read
// back, so its time is the drawing's.
// With `click` false the same two frames with the pointer resting on the button: what the
// click and its month advance add to them.
void NextMonthClick(benchmark::State& state, bool openGL, bool click) {
    GameWindow game(openGL);
    if (!game.window) {
        state.SkipWithError("no window of that renderer here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    GenerateWorldOnScreen();
    QuickStart();
    startOfMonth = world;
    shell.screen = SCREEN_NEXT_MONTH;
    EnterScreen();
    LoadPointers();
    SetMessagePump(&LetGo);
    std::vector<uint32_t> pixels;
    long advanced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world = startOfMonth;
        shell.noticePage = 0;
        EnterScreen();
        state.ResumeTiming();
        SetMousePosition(380, 478);
        SetMouseButton(1, click);
        DrawShellFrame(game.window.get());
        DrawShellFrame(game.window.get());
        if (openGL) game.window->ReadFrame(&pixels);
        benchmark::DoNotOptimize(pixels.data());
        advanced += world.month != startOfMonth.month;
    }
    // Every click moved the month on and showed its notice; no resting pointer did.
    const long expected = click ? static_cast<long>(state.iterations()) : 0;
    if (advanced != expected || (shell.noticePage != 0) != click)
        state.SkipWithError("the month did not move as the button was used");
    SetMessagePump(nullptr);
    StopMusic();
}

// The month advance alone, from the same world: what the click adds to it is the screen's.
void MonthAdvanceAlone(benchmark::State& state) {
    if (!GenerateWorld()) {
        state.SkipWithError("no data folder here");
        return;
    }
    QuickStart();
    startOfMonth = world;
    for (auto _ : state) {
        state.PauseTiming();
        world = startOfMonth;
        state.ResumeTiming();
        AdvanceMonth();
        benchmark::DoNotOptimize(world.month);
    }
}

// A career just started by the quick start, on the finances screen at `page` (1..3), chosen
// by a press on its button as a player would.
void FinancesFrame(benchmark::State& state, bool openGL, int page) {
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
    SetMessagePump(&LetGo);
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

// Every screen's software frame, bare and under a message popup: one frame of `screen` after
// a quick start, the pointer resting off every button. The corner is reached as the eye icon
// reaches it, before the first round.
void ScreenFrame(benchmark::State& state, int screen, bool popup) {
    GameWindow game(false);
    if (!game.window) {
        state.SkipWithError("no software window here");
        return;
    }
    LoadArt();
    LoadTexts(0);
    GenerateWorldOnScreen();
    shellObjects.boxerModel = CreateMesh3D();
    shellObjects.boxerModel->LoadMesh("data/boxer01.k3d", false);
    shellObjects.portrait = CreateGraphic();
    QuickStart();
    if (screen == SCREEN_CORNER) {
        BookBenchFight();
        WatchFight(FIGHT_COUNT - 1);
        ApplyScreenRequest();
    } else {
        shell.screen = static_cast<int16_t>(screen);
        EnterScreen();
    }
    LoadPointers();
    SetMousePosition(790, 595);
    world.message = popup ? 17 : 0;
    for (auto _ : state) DrawShellFrame(game.window.get());
    world.message = 0;
    StopMusic();
    delete shellObjects.boxerModel;
    delete shellObjects.portrait;
    shellObjects.boxerModel = nullptr;
    shellObjects.portrait = nullptr;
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
BENCHMARK_CAPTURE(OverviewFrame, software_boxer, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverviewFrame, software_history, false, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverviewFrame, software_graph, false, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverviewFrame, opengl_boxer, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverviewFrame, opengl_history, true, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverviewFrame, opengl_graph, true, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RankingsFrame, software, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankingsFrame, opengl, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FightFrame, software_ring, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightFrame, software_commentary, false, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightFrame, software_ring_popup, false, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightFrame, software_commentary_popup, false, 1, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightFrame, opengl_ring, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightFrame, opengl_commentary, true, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RankingRows, one_pass, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RankingRows, scan_per_row, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NextMonthClick, software, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextMonthClick, software_no_click, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextMonthClick, opengl, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextMonthClick, opengl_no_click, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthAdvanceAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_income, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_expenses, false, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, software_balance, false, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_income, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_expenses, true, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinancesFrame, opengl_balance, true, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, title, SCREEN_TITLE, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, title_popup, SCREEN_TITLE, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, new_manager, SCREEN_NEW_MANAGER, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, new_manager_popup, SCREEN_NEW_MANAGER, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, overview, SCREEN_OVERVIEW, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, overview_popup, SCREEN_OVERVIEW, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, finances, SCREEN_FINANCES, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, finances_popup, SCREEN_FINANCES, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, rankings, SCREEN_RANKINGS, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, rankings_popup, SCREEN_RANKINGS, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, market, SCREEN_SEARCH, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, market_popup, SCREEN_SEARCH, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, next_month, SCREEN_NEXT_MONTH, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, next_month_popup, SCREEN_NEXT_MONTH, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, options, SCREEN_OPTIONS, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, options_popup, SCREEN_OPTIONS, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, corner, SCREEN_CORNER, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, corner_popup, SCREEN_CORNER, true)->Unit(benchmark::kMicrosecond);
