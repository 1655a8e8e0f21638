// SPDX-License-Identifier: GPL-3.0-or-later
/** @file manager_panel.cpp The panel of the manager's five attributes, drawn over a career
 *  screen until the next click closes it. */
#include <iterator>

#include "engine/font.h"
#include "engine/input.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

constexpr int MENU_PICTURE_SLOT = 6;
constexpr int POINT_PICTURE_SLOT = 3;
// The frame, shading and row backgrounds as one region of the menu picture.
constexpr int PANEL_SOURCE_X = 0, PANEL_SOURCE_Y = 690, PANEL_WIDTH = 390, PANEL_HEIGHT = 130;
constexpr int PANEL_X = 222, PANEL_Y = 203;
constexpr int TITLE_TEXT = 34, FIRST_LABEL_TEXT = 35;
constexpr int rowY[] = {229, 247, 266, 284, 302}; // training, scouting, psychology, ...
static_assert(std::size(rowY) == ATTRIBUTE_COUNT);
constexpr int POINTS_X = 337, POINT_STEP = 12, POINT_SIZE = 16;
constexpr int PANEL_RIGHT = 610;
// As many points as fit before the panel's right edge; a larger value shows them all full.
constexpr int MOST_POINTS_SHOWN = (PANEL_RIGHT - POINT_SIZE - POINTS_X) / POINT_STEP + 1;
constexpr int FIELD_X1 = 490, FIELD_Y1 = 64, FIELD_X2 = 760, FIELD_Y2 = 85;

} // namespace

void DrawManagerPanel() {
    if (!world.managerPanelOpen) return;
    DrawSprite(MENU_PICTURE_SLOT, PANEL_SOURCE_X, PANEL_SOURCE_Y, PANEL_WIDTH, PANEL_HEIGHT,
               PANEL_X, PANEL_Y, PICTURE_OPAQUE);
    for (int r = 0; r < ATTRIBUTE_COUNT; ++r) {
        int points = world.manager.attributes[r];
        if (points > MOST_POINTS_SHOWN) points = MOST_POINTS_SHOWN;
        for (int i = 0; i < points; ++i)
            DrawPicture(POINT_PICTURE_SLOT, POINTS_X + POINT_STEP * i, rowY[r], PICTURE_BLENDED);
    }
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->SetColor(0.83f, 0.65f, 0.23f, 1.0f);
    font->DrawTextCentered(Text(TITLE_TEXT), 235, 585, 209);
    font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
    for (int r = 0; r < ATTRIBUTE_COUNT; ++r)
        font->DrawTextCentered(Text(FIRST_LABEL_TEXT + r), 235, 330, 231 + 18 * r);
    font->SetColor(1, 1, 1, 1);
}

bool InManagerField(float x, float y) {
    return InRect(x, y, FIELD_X1, FIELD_Y1, FIELD_X2, FIELD_Y2);
}

bool OpenManagerPanelByClick(int screen) {
    if (!IsCareerScreen(screen) || screen == SCREEN_OPTIONS || world.managerPanelOpen) return false;
    if (!shell.buttonDown || !InManagerField(MouseX(), MouseY())) return false;
    PlaySound(SOUND_EFFECT_CLICK);
    WaitButtonRelease();
    shell.buttonDown = 0; // this press opened the panel; the next one closes it
    world.managerPanelOpen = 1;
    return true;
}
