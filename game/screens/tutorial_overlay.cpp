// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_overlay.cpp The quick-start tour's panel, drawn over the screen its step
 *  belongs to. The panel only tells; the click under it still reaches the screen. */
#include "engine/font.h"
#include "game/screens/screens.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/tutorial_progress.h"

namespace {

struct PanelPlace {
    int pictureX, pictureY;
    int titleX, titleY;
    int textX1, textX2, textY;
};
constexpr PanelPlace RIGHT_PANEL = {470, 235, 525, 257, 485, 705, 290};
// Steps 4 and 5 point at the ranking list on the right, so their panel stands on the left.
constexpr PanelPlace LEFT_PANEL = {70, 235, 125, 257, 85, 305, 290};
constexpr int WAY_OUT_GAP = 8; // between the step's text and the way out below it

} // namespace

void DrawTutorialOverlay() {
    const int shown = ShownTutorialPanel();
    if (shown < 0) return;
    const TutorialStep& step = tutorialSteps[shown];
    const PanelPlace& place = step.side == TUTORIAL_LEFT ? LEFT_PANEL : RIGHT_PANEL;
    DrawPicture(PICTURE_SLOT_TUTORIAL, place.pictureX, place.pictureY, PICTURE_OPAQUE);
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextLeft(step.title, place.titleX, place.titleY);
    font->SetColor(0.92f, 0.92f, 0.9f, 1);
    const int below =
        font->DrawTextWrapped(step.text, place.textX1, place.textX2, place.textY, WRAP_LEFT);
    if (step.showsWayOut) {
        font->SetColor(0.94f, 0.81f, 0.42f, 1);
        font->DrawTextWrapped(TUTORIAL_WAY_OUT, place.textX1, place.textX2, below + WAY_OUT_GAP,
                              WRAP_LEFT);
    }
    font->SetColor(1, 1, 1, 1);
}
