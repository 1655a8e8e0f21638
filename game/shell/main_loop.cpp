// SPDX-License-Identifier: GPL-3.0-or-later
/** @file main_loop.cpp The frame loop of the game window, its global keys and the pointer. */
#include "game/shell/main_loop.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_state.h"
#include "game/saves/prefs.h"
#include "game/shell/screen_table.h"
#include "game/shell/screenshot_notice.h"
#include "game/shell/script_player.h"
#include "game/ui/keyboard_focus.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/generate.h"
#include "game/world/world.h"

namespace {

constexpr int POINTER_SIDE = 32;
constexpr int SHADOW_OFFSET = 2;
constexpr float SHADOW_ALPHA = 0.5f;
constexpr int SPACE_INJURY = 10;

// F11 flips the window once per press, however long the key is held.
bool fullScreenKeyHeld = false;

KGraphicBase* LoadPointerPicture(const char* file) {
    KGraphicBase* picture = CreateGraphic();
    if (picture != nullptr && picture->LoadImageFile(file, true, true)) return picture;
    delete picture;
    return nullptr;
}

} // namespace

void UpdateSystemCursor(int width, int height) {
    int x = MouseX(), y = MouseY();
    if (x < 1 || x > width - 1 || y < 1 || y > height - 1)
        ShowSystemCursor();
    else
        HideSystemCursor();
}

void LoadPointers() {
    FreePointers();
    shellObjects.pointer = LoadPointerPicture("data/gfx/pointer.tga");
    shellObjects.hoverPointer = LoadPointerPicture("data/gfx/Pointer2.tga");
    shellObjects.pointerShadow = LoadPointerPicture("data/gfx/Pointer_s.tga");
}

void FreePointers() {
    delete shellObjects.pointer;
    delete shellObjects.hoverPointer;
    delete shellObjects.pointerShadow;
    shellObjects.pointer = shellObjects.hoverPointer = shellObjects.pointerShadow = nullptr;
}

void DrawPointer() {
    // While the keyboard leads, the focus frame marks the place and the pointer would only
    // cover its word.
    if (KeyboardFocusActive()) return;
    int x = MouseX(), y = MouseY();
    if (KGraphicBase* shadow = shellObjects.pointerShadow) {
        shadow->SetTint(1, 1, 1, SHADOW_ALPHA);
        shadow->DrawRegionBlended(0, 0, POINTER_SIDE, POINTER_SIDE, x + SHADOW_OFFSET,
                                  y + SHADOW_OFFSET);
        shadow->SetTint(1, 1, 1, 1);
    }
    KGraphicBase* pointer = shell.hovered != 0 ? shellObjects.hoverPointer : shellObjects.pointer;
    if (pointer != nullptr) pointer->DrawRegionBlended(0, 0, POINTER_SIDE, POINTER_SIDE, x, y);
}

void DrawShellFrame(KDisplayWindow* window) {
    window->SetView(0, 0, 0, 1, true);
    DrawScreen();
    DrawKeyboardFocus();
    HandleInput(); // and, at its end, the screen asked for
    DrawScreenshotNotice(window);
    DrawPointer();
}

void PresentShellFrame() {
    KDisplayWindow* window = shellObjects.window;
    if (window == nullptr) return;
    ScriptBeforePresent(window);
    window->PresentFrame(true, true);
    ScriptTick();
}

bool GenerateWorldOnScreen() {
    bool made = GenerateWorld();
    fightArchive = FightArchive{}; // a new world's career has fought nothing yet
    if (KDisplayWindow* window = shellObjects.window) {
        window->SetBackgroundColor(0, 0, 0, 1);
        window->SetView(0, 0, 0, 1, true);
        window->SetBackgroundColor(0, 0, 0, 0);
        window->ForgetFramePace(); // the new world's black frame waits for no frame before it
        PresentShellFrame();
    }
    return made;
}

bool EscapeTogglesOptions(int screen) {
    return IsCareerScreen(screen);
}

void ToggleOptions() {
    // A message that ends the career is answered by its click, which makes the new world;
    // ESC must not slip past it into a career that is over.
    if (world.message > 0 && world.careerOver) return;
    // ESC on the options always closes them, back to where they were opened from (also
    // when the title's load button opened them without the flag).
    bool closing = shell.screen == SCREEN_OPTIONS || shell.optionsOpen;
    int target = closing ? int{shell.previousScreen} : int{SCREEN_OPTIONS};
    if (closing && target == SCREEN_OPTIONS) target = SCREEN_TITLE; // nowhere else to go
    if (RoutinesOfScreen(target) == nullptr) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return;
    }
    world.message = 0;
    shell.noticePage = 0;
    world.managerPanelOpen = 0;
    if (!closing) shell.previousScreen = shell.screen;
    shell.optionsOpen = closing ? 0 : 1;
    shell.screen = static_cast<int16_t>(target);
    EnterScreen();
}

void HandleGlobalKeys() {
    KDisplayWindow* window = shellObjects.window;
    if (IsKeyDown(KEY_F4)) {
        EnterScreen();
        WaitKeyRelease(KEY_F4);
    }
    if (IsKeyDown(KEY_F1)) {
        WaitKeyRelease(KEY_F1);
        SwitchTutorial();
    }
    const bool fullScreenKey = IsKeyDown(KEY_F11);
    if (fullScreenKey && !fullScreenKeyHeld && window != nullptr) {
        // Not waited for, so the frames go on while the key is held. The new state is the
        // opposite of the window's, whatever the command line asked for at the start.
        prefs.windowed = window->FullScreen() ? 1 : 0;
        window->SwitchFullScreen(!prefs.windowed);
    }
    fullScreenKeyHeld = fullScreenKey;
    if (IsKeyDown(KEY_ESCAPE) && EscapeTogglesOptions(shell.screen)) {
        WaitKeyRelease(KEY_ESCAPE);
        ToggleOptions();
    }
    if (IsKeyDown(KEY_SPACE)) {
        WaitKeyRelease(KEY_SPACE);
        HurtPlayerFighter(fight, SPACE_INJURY);
        NoteFightInput(fight, INPUT_HURT, SPACE_INJURY);
    }
    KeyboardFocusKeys();
    SoundSettingsKeys();
}

void RunMainLoop() {
    KDisplayWindow* window = shellObjects.window;
    if (window == nullptr) return;
    for (;;) {
        window->ResetView();
        UpdateSystemCursor(GAME_WIDTH, GAME_HEIGHT);
        HandleGlobalKeys();
        if (shell.quit || window->QuitRequested()) break;
        DrawShellFrame(window);
        PresentShellFrame();
        if (window->QuitRequested()) break;
    }
    shell.quit = 1;
}
