// SPDX-License-Identifier: GPL-3.0-or-later
/** @file title_screen.cpp Screen 1, the title: new career, load, quick start and quit. */
#include <cstdio>
#include <string>

#include "engine/audio_clip.h"
#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "game/career/new_manager.h"
#include "game/saves/autosave.h"
#include "game/screens/autosave_sheet.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"

#ifndef KORVANTA_VERSION
#define KORVANTA_VERSION "0"
#endif

namespace {
enum TitleButton : int {
    TITLE_NEW_CAREER = 1,
    TITLE_LOAD = 2,
    TITLE_QUICK_START = 3,
    TITLE_QUIT = 4,
    TITLE_CONTINUE = 5, // shown while an autosave can be continued
};
constexpr int TITLE_HOTSPOT_COUNT = 5;
constexpr int TITLE_BUTTONS = 4;
constexpr int MUSIC_VOLUME = 99;
constexpr int EFFECTS_VOLUME = 80;

// The hint under the buttons, by hovered hotspot; text 407 is not one of them.
constexpr int titleHints[TITLE_BUTTONS + 1] = {0, 406, 408, 409, 410};
static_assert(sizeof titleHints / sizeof titleHints[0] == TITLE_BUTTONS + 1);

// The continue button, above the four in the title's art.
constexpr int CONTINUE_X = 520, CONTINUE_Y = 184;

struct TitleScreen {
    uint32_t enteredAt = 0;
    bool canContinue = false;
    AutosaveSummary latest; // what continue loads
};
TitleScreen title;
} // namespace

void EnterTitleScreen() {
    shell.gameInProgress = 0;
    PlayMusic("data/snd/theme.ogg", false);
    KAudioClip::SetMasterVolumes(MUSIC_VOLUME, EFFECTS_VOLUME);
    title.enteredAt = Milliseconds();
    LoadLayout(SCREEN_TITLE, TITLE_HOTSPOT_COUNT);
    AutosaveSummary newest[AUTOSAVE_COUNT];
    title.canContinue =
        ListAutosaves(newest) > 0 && LoadPicture(AUTOSAVE_PICTURE_SLOT, AUTOSAVE_SHEET_FILE, 0);
    if (!title.canContinue) return;
    title.latest = newest[0];
    DefineHotspot(TITLE_CONTINUE, CONTINUE_LIT.x, CONTINUE_LIT.y, CONTINUE_LIT.w, CONTINUE_LIT.h,
                  CONTINUE_X, CONTINUE_Y, 1, HOTSPOT_DRAW_BLENDED, AUTOSAVE_PICTURE_SLOT);
    hotspots.count = TITLE_HOTSPOT_COUNT + 1;
}

int TitleCanContinue() {
    return title.canContinue ? 1 : 0;
}

void DrawTitleScreen() {
    DrawPicture(PICTURE_SLOT_TITLE, 0, 0, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font != nullptr) {
        if (shell.hovered >= 1 && shell.hovered <= TITLE_BUTTONS)
            font->DrawTextCentered(Text(titleHints[shell.hovered]), 0, GAME_WIDTH, 570);
        if (shell.hovered == TITLE_CONTINUE && title.canContinue) {
            const std::string hint = "Continue " + title.latest.manager + "'s career in " +
                                     DateLabel(title.latest.month, title.latest.year) +
                                     ", as autosaved.";
            font->DrawTextCentered(hint.c_str(), 0, GAME_WIDTH, 570);
        }
        font->DrawTextLeft(Text(411), 5, 545);
        char version[64];
        std::snprintf(version, sizeof version, "Version %s", KORVANTA_VERSION);
        font->DrawTextRight(version, 790, 545);
    }
    DrawPicture(PICTURE_SLOT_ENGINE_LOGO, 735, 10, PICTURE_BLENDED);
    if (title.canContinue) DrawAutosaveFace(CONTINUE_FACE, CONTINUE_X, CONTINUE_Y);
    DrawHoveredHotspot();
}

void TitleScreenInput() {
    switch (PressedHotspot(TITLE_NEW_CAREER, TITLE_CONTINUE)) {
        case TITLE_NEW_CAREER: RequestScreen(SCREEN_NEW_MANAGER); break;
        case TITLE_LOAD:
            // The options screen returns to the title; its toggle flag is not this
            // screen's business.
            shell.previousScreen = SCREEN_TITLE;
            RequestScreen(SCREEN_OPTIONS);
            break;
        case TITLE_QUICK_START:
            QuickStart();
            AutosaveCareer(); // the career's first month can be undone too
            RequestScreen(SCREEN_OVERVIEW);
            break;
        case TITLE_CONTINUE:
            // A refused autosave has said why; the title is shown again without it.
            RequestScreen(ContinueAutosave(title.latest) ? SCREEN_OVERVIEW : SCREEN_TITLE);
            break;
        case TITLE_QUIT: shell.quit = 1; break;
        default: break;
    }
}
