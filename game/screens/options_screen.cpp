// SPDX-License-Identifier: GPL-3.0-or-later
/** @file options_screen.cpp Screen 12: the ten save slots by their titles, a selection,
 *  and the load, save and new-game buttons; beside them the sound and picture panel: the
 *  music and effects volumes, mute and sharp pixels. */
#include "game/screens/options_screen.h"

#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/saves/settings.h"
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
    HOTSPOT_MUSIC_DOWN = 10,
    HOTSPOT_MUSIC_UP = 11,
    HOTSPOT_EFFECTS_DOWN = 12,
    HOTSPOT_EFFECTS_UP = 13,
    HOTSPOT_MUTE = 14,
    HOTSPOT_SHARP_PIXELS = 15,
    OPTIONS_HOTSPOT_COUNT = 16,
};
constexpr int BUTTON_SOURCE_X = 318, BUTTON_STEP = 33;
constexpr int BUTTON_WIDTH = 158, BUTTON_HEIGHT = 32;
constexpr int BUTTON_X = 375, BUTTON_Y = 360;
constexpr float RESTING_SHADE = 0.35f; // how much darker a resting face is than the lit one

// The slot list: rows of 20 pixels from y 149.
constexpr int LIST_TOP = 149, ROW_HEIGHT = 20;
constexpr int PICK_X1 = 260, PICK_X2 = 530, PICK_Y2 = 345;
constexpr int HOVER_X1 = 262, HOVER_X2 = 532, HOVER_Y2 = 343;
constexpr int HOVER_BAR_X1 = 264, HOVER_BAR_X2 = 535, HOVER_BAR_HEIGHT = 18;
constexpr int SELECTION_SOURCE_Y = 405, SELECTION_WIDTH = 271, SELECTION_X = 264;
constexpr int TITLE_Y = 153;

// The sound and picture panel (tools/art/regions.tsv, LOADSAVE.jpg sound_panel).
constexpr int SOUND_PANEL_SOURCE_Y = 432, SOUND_PANEL_WIDTH = 220, SOUND_PANEL_HEIGHT = 250;
constexpr int SOUND_PANEL_X = 566, SOUND_PANEL_Y = 100;
struct PanelButton {
    int hotspot;
    int sourceX, sourceY; // its lit face in the sheet
    int x, y, width, height;
};
constexpr int PANEL_BUTTON_COUNT = 6;
constexpr PanelButton panelButtons[PANEL_BUTTON_COUNT] = {
    {HOTSPOT_MUSIC_DOWN, 232, 432, 578, 170, 26, 24},    // music -
    {HOTSPOT_MUSIC_UP, 264, 432, 748, 170, 26, 24},      // music +
    {HOTSPOT_EFFECTS_DOWN, 232, 432, 578, 228, 26, 24},  // effects -
    {HOTSPOT_EFFECTS_UP, 264, 432, 748, 228, 26, 24},    // effects +
    {HOTSPOT_MUTE, 232, 462, 578, 272, 196, 28},         // mute
    {HOTSPOT_SHARP_PIXELS, 232, 496, 578, 308, 196, 28}, // sharp pixels
};
static_assert(sizeof panelButtons / sizeof panelButtons[0] == PANEL_BUTTON_COUNT);
constexpr int MUTE_BUTTON = 4, SHARP_PIXELS_BUTTON = 5; // rows of panelButtons
// A volume's bar: ten segments in its well, the number after them.
constexpr int BAR_X = 614, MUSIC_BAR_Y = 176, EFFECTS_BAR_Y = 234;
constexpr int SEGMENT_STEP = 10, SEGMENT_WIDTH = 8, SEGMENT_HEIGHT = 12, SEGMENTS = 10;
constexpr int VOLUME_TEXT_X1 = 712, VOLUME_TEXT_X2 = 742;
// A switch's box, filled while the setting is on.
constexpr int BOX_INSET_X = 173, BOX_INSET_Y = 9, BOX_SIDE = 10;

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

void SwitchSharpPixels() {
    settings.integerScaling = settings.integerScaling ? 0 : 1;
    if (shellObjects.window != nullptr)
        shellObjects.window->SetFrameScaling(settings.integerScaling ? FRAME_SCALING_INTEGER
                                                                     : FRAME_SCALING_SMOOTH);
    WriteSettings(); // quiet: a folder that cannot be written keeps the change for this run
}

void PressButton(int button) {
    switch (button) {
        case HOTSPOT_MUSIC_DOWN: ChangeSoundSetting(SOUND_MUSIC_QUIETER); break;
        case HOTSPOT_MUSIC_UP: ChangeSoundSetting(SOUND_MUSIC_LOUDER); break;
        case HOTSPOT_EFFECTS_DOWN: ChangeSoundSetting(SOUND_EFFECTS_QUIETER); break;
        case HOTSPOT_EFFECTS_UP: ChangeSoundSetting(SOUND_EFFECTS_LOUDER); break;
        case HOTSPOT_MUTE: ChangeSoundSetting(SOUND_MUTE_SWITCH); break;
        case HOTSPOT_SHARP_PIXELS: SwitchSharpPixels(); break;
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

// A volume as ten segments and its number; dimmed while nothing is heard.
void DrawVolume(KGraphicBase* board, int volume, int y) {
    const float alpha = settings.muted ? 0.35f : 1.0f;
    for (int k = 0; k < SEGMENTS; ++k) {
        const int x = BAR_X + SEGMENT_STEP * k;
        if (volume > k * (100 / SEGMENTS))
            board->FillRectangle(x, y, x + SEGMENT_WIDTH, y + SEGMENT_HEIGHT, 0.94f, 0.81f, 0.42f,
                                 alpha);
        else
            board->FillRectangle(x, y, x + SEGMENT_WIDTH, y + SEGMENT_HEIGHT, 0.25f, 0.27f, 0.32f,
                                 1.0f);
    }
    if (KBitmapFont* font = shellObjects.smallFont) {
        font->SetColor(0.95f, 0.95f, 0.95f, alpha);
        font->DrawTextCentered(std::to_string(volume).c_str(), VOLUME_TEXT_X1, VOLUME_TEXT_X2, y);
        font->SetColor(1, 1, 1, 1);
    }
}

// A switch that is on shows its box filled, lit or not.
void DrawSwitchBox(KGraphicBase* board, const PanelButton& b, bool on) {
    if (!on) return;
    const int x = b.x + BOX_INSET_X, y = b.y + BOX_INSET_Y;
    board->FillRectangle(x, y, x + BOX_SIDE, y + BOX_SIDE, 0.94f, 0.81f, 0.42f, 1.0f);
    board->FillRectangle(x + 2, y + 2, x + BOX_SIDE - 2, y + BOX_SIDE - 2, 0.99f, 0.93f, 0.70f,
                         1.0f);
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
    for (const PanelButton& b : panelButtons)
        DefineHotspot(b.hotspot, b.sourceX, b.sourceY, b.width, b.height, b.x, b.y, 1,
                      HOTSPOT_DRAW_OPAQUE, LOADSAVE_PICTURE_SLOT);
    ReadSlotTitles();
    // Opened from the title there is no career screen to go to.
    if (shell.previousScreen != SCREEN_TITLE) DefineNavigationBar();
    hotspots.count = OPTIONS_HOTSPOT_COUNT;
}

void DrawOptionsScreen() {
    DrawPicture(MENU_PICTURE_SLOT, 0, 0, PICTURE_OPAQUE);
    DrawSprite(LOADSAVE_PICTURE_SLOT, 0, 0, 300, 400, 250, 100, PICTURE_OPAQUE);
    KGraphicBase* board = pictureSlots[LOADSAVE_PICTURE_SLOT].picture;
    for (int k = 0; k < 3; ++k) {
        DrawSprite(LOADSAVE_PICTURE_SLOT, BUTTON_SOURCE_X, BUTTON_STEP * k, BUTTON_WIDTH,
                   BUTTON_HEIGHT, BUTTON_X, BUTTON_Y + BUTTON_STEP * k, PICTURE_TRANSFORMED, 0, 1,
                   0.8f);
        // The resting face dimmed further, so the lit one, drawn whole over it, stands out.
        const int top = BUTTON_Y + BUTTON_STEP * k;
        if (board != nullptr)
            board->FillRectangle(BUTTON_X, top, BUTTON_X + BUTTON_WIDTH, top + BUTTON_HEIGHT, 0, 0,
                                 0, RESTING_SHADE);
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
    if (board != nullptr && InRect(mouseX, mouseY, HOVER_X1, LIST_TOP, HOVER_X2, HOVER_Y2)) {
        const int top = LIST_TOP + 1 + ROW_HEIGHT * SlotAtHeight(mouseY);
        board->FillRectangle(HOVER_BAR_X1, top, HOVER_BAR_X2, top + HOVER_BAR_HEIGHT, 1, 0, 0,
                             0.2f);
    }
    DrawSprite(LOADSAVE_PICTURE_SLOT, 0, SOUND_PANEL_SOURCE_Y, SOUND_PANEL_WIDTH,
               SOUND_PANEL_HEIGHT, SOUND_PANEL_X, SOUND_PANEL_Y, PICTURE_OPAQUE);
    if (board != nullptr) {
        DrawVolume(board, settings.musicVolume, MUSIC_BAR_Y);
        DrawVolume(board, settings.effectsVolume, EFFECTS_BAR_Y);
    }
    DrawStatusBar();
    DrawHoveredHotspot();
    if (board != nullptr) {
        DrawSwitchBox(board, panelButtons[MUTE_BUTTON], settings.muted != 0);
        DrawSwitchBox(board, panelButtons[SHARP_PIXELS_BUTTON], settings.integerScaling != 0);
    }
}

void OptionsScreenInput() {
    if (const int button = PressedHotspot(HOTSPOT_LOAD, HOTSPOT_SHARP_PIXELS)) {
        PressButton(button);
        return;
    }
    if (!LeftButtonDown()) return;
    const int mouseX = MouseX(), mouseY = MouseY();
    if (InRect(mouseX, mouseY, PICK_X1, LIST_TOP, PICK_X2, PICK_Y2))
        options.selected = SlotAtHeight(mouseY);
}
