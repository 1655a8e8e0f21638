// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_training_tab.cpp The overview's training tab: the 25 points of the shown
 *  boxer over the six training types, with held + and - buttons and a reset. The rules are
 *  in game/career/training.cpp. */
#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "game/career/training.h"
#include "game/screens/overview_parts.h"
#include "game/ui/hotspots.h"
#include "game/ui/repeat_button.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

namespace regions = overview_regions;

// A held button steps at once, then after 200 ms, each repeat 25 ms sooner down to 100;
// a refusal is heard at most every 750 ms.
constexpr RepeatDelays TRAINING_REPEAT = {200, 25, 100, 750};

// Types 0..2 in the left column, 3..5 in the right; rows 23 pixels apart.
struct TrainingColumn {
    int lowerX, raiseX;
    int nameX1, nameX2;
    int pointsX1, pointsX2;
};
constexpr TrainingColumn columns[2] = {
    {163, 212, 80, 130, 180, 214},
    {347, 396, 260, 320, 364, 398},
};
constexpr int TYPES_PER_COLUMN = 3;
constexpr int BUTTON_Y = 399, ROW_Y = 403, ROW_STEP = 23;
constexpr int RESET_X = 327, RESET_Y = 468;
constexpr int POOL_X = 60, POOL_Y = 472;

struct TrainingTab {
    RepeatButton repeat{TRAINING_REPEAT};
};
TrainingTab training;

const TrainingColumn& ColumnOf(int type) {
    return columns[type / TYPES_PER_COLUMN];
}
int RowOf(int type) {
    return type % TYPES_PER_COLUMN;
}
int LowerHotspot(int type) {
    return type < TYPES_PER_COLUMN ? HOTSPOT_LOWER_FIRST + type
                                   : HOTSPOT_RAISE_FIRST + TYPES_PER_COLUMN + RowOf(type);
}
int RaiseHotspot(int type) {
    return LowerHotspot(type) + TYPES_PER_COLUMN;
}

} // namespace

void DefineTrainingButtons() {
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        const int y = BUTTON_Y + ROW_STEP * RowOf(type);
        DefineOverviewButton(LowerHotspot(type), regions::minusLit, ColumnOf(type).lowerX, y);
        DefineOverviewButton(RaiseHotspot(type), regions::plusLit, ColumnOf(type).raiseX, y);
    }
    DefineOverviewButton(HOTSPOT_RESET, regions::resetLit, RESET_X, RESET_Y);
}

void ResetTrainingRepeat(uint32_t now) {
    training.repeat.Reset(now);
}

void DrawTrainingTab(KBitmapFont* font) {
    const int slot = ShownSlot();
    if (slot < 0) return;
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        const int y = BUTTON_Y + ROW_STEP * RowOf(type);
        DrawOverviewRegion(regions::minus, ColumnOf(type).lowerX, y);
        DrawOverviewRegion(regions::plus, ColumnOf(type).raiseX, y);
    }
    DrawOverviewRegion(regions::reset, RESET_X, RESET_Y);
    if (font == nullptr) return;
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        const TrainingColumn& c = ColumnOf(type);
        const int y = ROW_Y + ROW_STEP * RowOf(type);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(interfaceTexts.trainingNames[type], c.nameX1, c.nameX2, y);
        font->SetColor(0.94f, 0.81f, 0.42f, 1);
        font->DrawNumberCentered(world.trainingAllocation[slot][type], c.pointsX1, c.pointsX2, y);
    }
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    font->DrawTextLeft(FormatInterfaceText(429, int(world.trainingPool[slot])).c_str(), POOL_X,
                       POOL_Y);
}

void ResetTrainingOfShownBoxer() {
    ResetTraining(ShownSlot());
}

bool TrainingButtonsInput() {
    const int hovered = shell.hovered;
    const bool onButton = hovered >= HOTSPOT_LOWER_FIRST && hovered <= HOTSPOT_TRAINING_LAST;
    const int button = LeftButtonDown() && onButton ? hovered : -1;
    const uint32_t now = Milliseconds();
    // Called every frame, so letting go brings the first delay back.
    if (!training.repeat.Due(button, now)) return button >= 0;
    int type = 0;
    bool raise = false;
    for (int t = 0; t < TRAINING_TYPES; ++t) {
        if (button == LowerHotspot(t)) type = t;
        if (button == RaiseHotspot(t)) type = t, raise = true;
    }
    const int slot = ShownSlot();
    const bool stepped = raise ? RaiseTraining(slot, type) : LowerTraining(slot, type);
    if (!stepped) {
        // Every refused step is heard, whichever column it is in.
        training.repeat.Refused(now);
        return true;
    }
    PlaySound(SOUND_EFFECT_CLICK);
    training.repeat.Acted(now);
    return true;
}
