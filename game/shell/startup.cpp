// SPDX-License-Identifier: GPL-3.0-or-later
/** @file startup.cpp Start-up and shut-down in their fixed order, and the window event hook. */
#include "game/shell/startup.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/clock.h"
#include "engine/display_check.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/mesh.h"
#include "engine/tools.h"
#include "engine/window.h"
#include "game/saves/prefs.h"
#include "game/saves/save_slot.h"
#include "game/saves/settings.h"
#include "game/shell/data_check.h"
#include "game/shell/main_loop.h"
#include "game/shell/screen_table.h"
#include "game/shell/script_player.h"
#include "game/ui/boxer_model.h"
#include "game/ui/keyboard_focus.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"

namespace {

constexpr int LAUNCHER_WIDTH = 400, LAUNCHER_HEIGHT = 300;
constexpr int GAME_DEPTH = 32;
constexpr int SMALL_FONT_GAP = 10, BIG_FONT_GAP = 5;
constexpr uint32_t BETWEEN_WINDOWS_MS = 100;
constexpr size_t MAX_STARTUP_STAGES = 64;
std::vector<StartupStage> startupStages;
// The boxer model's lamp: ambient and diffuse strengths (Begin3D's own are 1 and 1).
constexpr float BOXER_LIGHT_AMBIENT = 0.55f, BOXER_LIGHT_DIFFUSE = 0.75f;

KBitmapFont* MakeFont(const char* file, const KGlyph* table, float gap) {
    auto* font = new KBitmapFont(file, table);
    font->SetLineGap(gap);
    return font;
}

void DeleteFonts() {
    delete shellObjects.smallFont;
    delete shellObjects.bigFont;
    shellObjects.smallFont = shellObjects.bigFont = nullptr;
}

void DeleteWindow() {
    if (shellObjects.window == nullptr) return;
    // No quit request on the way out: it would stay queued and close the next window.
    shellObjects.window->SetEventHook(nullptr);
    delete shellObjects.window;
    shellObjects.window = nullptr;
    // The window's own pump went with it; a scripted run keeps ticking through the pause.
    InstallScriptPump();
}

KDisplayWindow* OpenWindow(bool openGL, bool depth, int width, int height, int bits,
                           bool windowed) {
    KDisplayWindow* window = CreateDisplayWindow(openGL, depth);
    if (window == nullptr) return nullptr;
    if (!window->OpenGameWindow(width, height, bits, windowed, WindowTitle())) {
        delete window;
        return nullptr;
    }
    if (ScriptActive()) {
        // A scripted run waits for no display: the frame clock is the script's.
        window->SetFrameRateLimit(-1);
        InstallScriptPump();
    }
    return window;
}

// Screen 4 until its start button, ESC or the window's close box. False when the launcher
// window cannot be opened at all.
bool RunLauncher() {
    KDisplayWindow* window = OpenWindow(false, false, LAUNCHER_WIDTH, LAUNCHER_HEIGHT, -1, true);
    if (window == nullptr) return false;
    shellObjects.window = window;
    shell.screen = SCREEN_LAUNCHER;
    EnterScreen();
    shellObjects.smallFont = MakeFont("data/gfx/tinyfont.png", smallGlyphs, SMALL_FONT_GAP);
    window->SetEventHook(ShellEventHook);
    LoadPointers();
    BeginScript();
    for (;;) {
        UpdateSystemCursor(LAUNCHER_WIDTH, LAUNCHER_HEIGHT);
        if (IsKeyDown(KEY_ESCAPE)) {
            WaitKeyRelease(KEY_ESCAPE);
            break;
        }
        if (shell.launcherDone) break;
        KeyboardFocusKeys();
        DrawShellFrame(window);
        PresentShellFrame();
        if (window->QuitRequested()) break;
    }
    if (!prefs.firstRunDone) {
        prefs.firstRunDone = 1;
        shell.tutorialOn = 1;
    }
    WritePrefs();
    FreePointers();
    DeleteFonts();
    FreePicture(0); // the launcher picture was made for the launcher's renderer
    DeleteWindow();
    WaitMilliseconds(BETWEEN_WINDOWS_MS, true);
    return true;
}

// The window as the player left it last time: its scaling, and its windowed place and size
// when they still fit a display of this desktop.
void ApplyWindowSettings(KDisplayWindow* window) {
    window->SetFrameScaling(settings.integerScaling ? FRAME_SCALING_INTEGER : FRAME_SCALING_SMOOTH);
    if (!SettingsKeepWindow(settings)) return;
    WindowGeometry kept;
    kept.x = settings.windowX;
    kept.y = settings.windowY;
    kept.width = settings.windowWidth;
    kept.height = settings.windowHeight;
    if (window->RestoreWindowedGeometry(kept)) return;
    // A place no display shows any more is forgotten, not written back with the next change.
    const Settings defaults;
    settings.windowX = defaults.windowX;
    settings.windowY = defaults.windowY;
    settings.windowWidth = defaults.windowWidth;
    settings.windowHeight = defaults.windowHeight;
}

// On the way out: the windowed place and size for the next start.
void KeepWindowSettings(KDisplayWindow* window) {
    WindowGeometry now;
    if (window == nullptr || !window->WindowedGeometry(&now)) return;
    settings.windowX = now.x;
    settings.windowY = now.y;
    settings.windowWidth = now.width;
    settings.windowHeight = now.height;
    WriteSettings(); // quiet: a folder that cannot be written keeps nothing, as for the keys
}

void TearDown() {
    StopArtDecoding();
    DeleteFonts();
    if (shellObjects.window != nullptr) shellObjects.window->SetEventHook(nullptr);
    FreePointers();
    FreeSounds();
    FreePictures();
    delete shellObjects.portrait;
    shellObjects.portrait = nullptr;
    delete shellObjects.boxerModel;
    shellObjects.boxerModel = nullptr;
    DeleteWindow();
}

} // namespace

const char* WindowTitle() {
    static std::string title;
    title = "Korvanta " + std::to_string(CurrentYear());
    return title.c_str();
}

bool ShellEventHook(const KEvent& event) {
    const ScreenRoutines* routines = RoutinesOfScreen(shell.screen);
    if (routines != nullptr && routines->event != nullptr && !routines->event(event)) return false;
    if (event.type == EVENT_MOUSE_MOVE) {
        shell.eventX = static_cast<int16_t>(event.mouseX);
        shell.eventY = static_cast<int16_t>(event.mouseY);
        TurnBoxerModelByDrag(event);
        return true;
    }
    if (event.type == EVENT_CHARACTER) {
        // Return ends an entry through its key, not as a character.
        shell.typedCharacter = event.character == '\r' ? 0 : event.character;
        return false;
    }
    return true;
}

void MarkStartupStage(const char* name) {
    if (startupStages.size() >= MAX_STARTUP_STAGES) return;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const double wall = std::chrono::duration<double, std::milli>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    startupStages.push_back({name, wall, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6});
}

const std::vector<StartupStage>& StartupStages() {
    return startupStages;
}

void ClearStartupStages() {
    startupStages.clear();
}

bool PrepareGameWindow(KDisplayWindow* window, std::string& damaged) {
    shellObjects.window = window;
    ApplyWindowSettings(window);
    shellObjects.smallFont = MakeFont("data/gfx/tinyfont.png", smallGlyphs, SMALL_FONT_GAP);
    shellObjects.bigFont = MakeFont("data/gfx/font2.png", digitGlyphs, BIG_FONT_GAP);
    MarkStartupStage("fonts");
    // The files were whole when the game started; one that fails now was damaged since.
    if (!LoadArt(&damaged)) return false;
    MarkStartupStage("art");
    if (!GenerateWorldOnScreen()) return false;
    MarkStartupStage("world");
    LoadTexts(prefs.language);
    shell.screen = SCREEN_TITLE;
    EnterScreen();
    MarkStartupStage("title entered");
    LoadPointers();
    HideSystemCursor();
    shellObjects.boxerModel = CreateMesh3D();
    if (shellObjects.boxerModel != nullptr) {
        if (!shellObjects.boxerModel->LoadMesh("data/boxer01.k3d", false))
            ReportSkippedFile("data/boxer01.k3d", "it is missing or damaged; no boxer is shown");
        // A softer lamp than the full white one: the figure keeps its shading and the
        // texture's colours instead of washing out toward white.
        shellObjects.boxerModel->SetLight(BOXER_LIGHT_AMBIENT, BOXER_LIGHT_DIFFUSE);
    }
    shellObjects.portrait = CreateGraphic();
    MarkStartupStage("pointers and model");
    window->SetEventHook(ShellEventHook);
    // The title's first frame goes out as soon as it is drawn; the pace starts from it.
    window->ForgetFramePace();
    return true;
}

int RunGame(const StartOptions& options) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "korvanta: no display: no window can be opened here\n");
        return RUN_NO_DISPLAY;
    }
    std::string damaged;
    if (!CheckGameData(damaged)) {
        ShowStartMessage("Korvanta cannot start",
                         damaged + "\n\nPlease reinstall the game's data.");
        return RUN_NO_DATA;
    }
    if (*UserDataFolder() == '\0') {
        const std::string why = std::string(UserDataFolderProblem()) +
                                ". The game runs, but keeps no preferences and cannot save.";
        ShowStartMessage("Korvanta will not save", why);
    }
    ReadPrefs();
    ReadSettings();
    RemoveUnfinishedSaves();

    // Decoded while the sounds load and the launcher waits for the player.
    StartArtDecoding();
    HideSystemCursor();
    LoadSounds();
    ApplySettingsVolumes();
    Srand(options.seedGiven ? options.seed : Milliseconds());

    shell.quit = 1;
    shell.launcherDone = 0;
    if (!RunLauncher()) {
        std::fprintf(stderr, "korvanta: the launcher window could not be opened\n");
        StopArtDecoding();
        FreeSounds();
        return RUN_NO_DISPLAY;
    }
    if (shell.quit) {
        StopArtDecoding();
        FreeSounds();
        return ScriptExitStatus();
    }

    bool openGL = options.renderer >= 0 ? options.renderer == 0 : prefs.useSoftwareRenderer == 0;
    bool windowed = options.windowed >= 0 ? options.windowed == 1 : prefs.windowed != 0;
    KDisplayWindow* window =
        OpenWindow(openGL, true, GAME_WIDTH, GAME_HEIGHT, GAME_DEPTH, windowed);
    if (window == nullptr) {
        std::fprintf(stderr, "korvanta: the game window could not be opened with the %s\n",
                     openGL ? "OpenGL renderer" : "software renderer");
        StopScript();
        StopArtDecoding();
        FreeSounds();
        return RUN_NO_GAME_WINDOW;
    }
    if (!PrepareGameWindow(window, damaged)) {
        if (!damaged.empty()) ShowMessage("Korvanta cannot go on", damaged.c_str());
        StopScript();
        TearDown();
        return RUN_NO_DATA;
    }

    RunMainLoop();
    KeepWindowSettings(shellObjects.window);

    StopScript();
    TearDown();
    return ScriptExitStatus();
}
