// SPDX-License-Identifier: GPL-3.0-or-later
/** @file options_screen.cpp Screen 12: the ten save slots by their titles, a selection,
 *  and the load, save and new-game buttons. */
#include "game/screens/options_screen.h"

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/status_bar.h"

namespace {

constexpr int MENU_PICTURE_SLOT = PICTURE_SLOT_MENU;
constexpr int LOADSAVE_PICTURE_SLOT = PICTURE_SLOT_LOAD_SAVE;

enum OptionsHotspot {
    HOTSPOT_LOAD = 7,
    HOTSPOT_SAVE = 8,
    HOTSPOT_NEW_GAME = 9,
    OPTIONS_HOTSPOT_COUNT = 10,
};
constexpr int BUTTON_SOURCE_X = 318, BUTTON_STEP = 33;
constexpr int BUTTON_WIDTH = 158, BUTTON_HEIGHT = 32;
constexpr int BUTTON_X = 375, BUTTON_Y = 360;

// The slot list: rows of 20 pixels from y 149.
constexpr int LIST_TOP = 149, ROW_HEIGHT = 20;
constexpr int PICK_X1 = 260, PICK_X2 = 530, PICK_Y2 = 345;
constexpr int HOVER_X1 = 262, HOVER_X2 = 532, HOVER_Y2 = 343;
constexpr int HOVER_BAR_X1 = 264, HOVER_BAR_X2 = 535, HOVER_BAR_HEIGHT = 18;
constexpr int SELECTION_SOURCE_Y = 405, SELECTION_WIDTH = 271, SELECTION_X = 264;
constexpr int TITLE_Y = 153;

struct OptionsScreen {
    char titles[SAVE_SLOT_COUNT][SAVE_TITLE_BYTES] = {};
    int selected = 0; // kept between visits
};
OptionsScreen options;

void ReadSlotTitles() {
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) ReadSlotTitle(slot, options.titles[slot]);
}

// The slot row under a pointer height inside the list; a press and the hover bar both use
// it, so the bar always marks the slot a press would pick.
int SlotAtHeight(int y) {
    int slot = (y - LIST_TOP) / ROW_HEIGHT;
    return slot < 0 ? 0 : (slot >= SAVE_SLOT_COUNT ? SAVE_SLOT_COUNT - 1 : slot);
}

// A load or a save leads to the overview and closes the options: ESC there opens them anew,
// as after leaving them by a navigation button.
void LeaveForTheOverview() {
    shell.optionsOpen = 0;
    RequestScreen(SCREEN_OVERVIEW);
}

void PressButton(int button) {
    switch (button) {
        case HOTSPOT_LOAD:
            // A refused load has said why and left the game as it was.
            if (LoadSlot(options.selected)) LeaveForTheOverview();
            break;
        case HOTSPOT_SAVE:
            if (!shell.gameInProgress) break; // nothing to save before a career is under way
            if (SaveSlot(options.selected)) {
                ReadSlotTitles(); // the row shows the new title should the overview refuse
                LeaveForTheOverview();
            }
            break;
        case HOTSPOT_NEW_GAME:
            // The new career starts from the title, no longer over a career screen.
            shell.optionsOpen = 0;
            RequestNewWorld(SCREEN_TITLE);
            break;
        default: break;
    }
}

} // namespace

int SelectedSaveSlot() {
    return options.selected;
}

const char* ShownSlotTitle(int slot) {
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) return "";
    return options.titles[slot];
}

void EnterOptionsScreen() {
    for (int k = 0; k < 3; ++k) {
        DefineHotspot(HOTSPOT_LOAD + k, BUTTON_SOURCE_X, BUTTON_STEP * k, BUTTON_WIDTH,
                      BUTTON_HEIGHT, BUTTON_X, BUTTON_Y + BUTTON_STEP * k, 1, HOTSPOT_DRAW_OPAQUE,
                      LOADSAVE_PICTURE_SLOT);
    }
    ReadSlotTitles();
    // Opened from the title there is no career screen to go to.
    if (shell.previousScreen != SCREEN_TITLE) DefineNavigationBar();
    hotspots.count = OPTIONS_HOTSPOT_COUNT;
}

void DrawOptionsScreen() {
    DrawPicture(MENU_PICTURE_SLOT, 0, 0, PICTURE_OPAQUE);
    DrawSprite(LOADSAVE_PICTURE_SLOT, 0, 0, 300, 400, 250, 100, PICTURE_OPAQUE);
    for (int k = 0; k < 3; ++k) {
        DrawSprite(LOADSAVE_PICTURE_SLOT, BUTTON_SOURCE_X, BUTTON_STEP * k, BUTTON_WIDTH,
                   BUTTON_HEIGHT, BUTTON_X, BUTTON_Y + BUTTON_STEP * k, PICTURE_TRANSFORMED, 0, 1,
                   0.8f);
    }
    DrawSprite(LOADSAVE_PICTURE_SLOT, 0, SELECTION_SOURCE_Y, SELECTION_WIDTH, ROW_HEIGHT,
               SELECTION_X, LIST_TOP + ROW_HEIGHT * options.selected, PICTURE_TRANSFORMED, 0, 1,
               0.8f);
    KBitmapFont* font = shellObjects.smallFont;
    if (font != nullptr) {
        font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
        for (int k = 0; k < SAVE_SLOT_COUNT; ++k)
            font->DrawTextCentered(options.titles[k], 0, GAME_WIDTH, TITLE_Y + ROW_HEIGHT * k);
        font->SetColor(1, 1, 1, 1);
    }
    const int mouseX = MouseX(), mouseY = MouseY();
    KGraphicBase* board = pictureSlots[LOADSAVE_PICTURE_SLOT].picture;
    if (board != nullptr && InRect(mouseX, mouseY, HOVER_X1, LIST_TOP, HOVER_X2, HOVER_Y2)) {
        const int top = LIST_TOP + 1 + ROW_HEIGHT * SlotAtHeight(mouseY);
        board->FillRectangle(HOVER_BAR_X1, top, HOVER_BAR_X2, top + HOVER_BAR_HEIGHT, 1, 0, 0,
                             0.2f);
    }
    DrawStatusBar();
    DrawHoveredHotspot();
}

void OptionsScreenInput() {
    if (const int button = PressedHotspot(HOTSPOT_LOAD, HOTSPOT_NEW_GAME)) {
        PressButton(button);
        return;
    }
    if (!LeftButtonDown()) return;
    const int mouseX = MouseX(), mouseY = MouseY();
    if (InRect(mouseX, mouseY, PICK_X1, LIST_TOP, PICK_X2, PICK_Y2))
        options.selected = SlotAtHeight(mouseY);
}
