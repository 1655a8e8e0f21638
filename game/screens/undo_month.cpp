// SPDX-License-Identifier: GPL-3.0-or-later
/** @file undo_month.cpp Undo last month on the next-month screen: back to the autosave of the
 *  month before, after a question that names it. */
#include "game/screens/undo_month.h"

#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "game/saves/autosave.h"
#include "game/screens/autosave_sheet.h"
#include "game/ui/hotspots.h"
#include "game/ui/hover_help.h"
#include "game/ui/message_popup.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/labels.h"

namespace {

// The button sits in the left panel's free band under the record; the question's two
// buttons at the foot of the popup's frame.
constexpr int UNDO_X = 133, UNDO_Y = 412;
constexpr int CONFIRM_X = 250, CANCEL_X = 430, ANSWER_Y = 358;
constexpr int HINT_BAND_TOP = 532; // the hover help's lines lie below

struct UndoMonth {
    int first = 0;        // the undo button's hotspot; the question's are the two after it
    bool offered = false; // the autosave of the month before can be loaded
    bool asking = false;
    AutosaveSummary target;
    int16_t groups[HOTSPOT_COUNT] = {}; // the screen's hotspots while the question covers them
};
UndoMonth undo;

void DrawHelp(const std::string& first, const std::string& second) {
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    font->SetColor(0.66f, 0.69f, 0.74f, 1.0f);
    font->DrawTextCentered(first.c_str(), 0, 800, HelpLineY(0, 2));
    font->DrawTextCentered(second.c_str(), 0, 800, HelpLineY(1, 2));
    font->SetColor(1, 1, 1, 1);
}

void OpenQuestion() {
    undo.asking = true;
    for (int i = 0; i < HOTSPOT_COUNT; ++i) {
        undo.groups[i] = hotspots.records[i].group;
        if (i != undo.first + 1 && i != undo.first + 2)
            hotspots.records[i].group = HOTSPOT_DISABLED;
    }
    hotspots.records[undo.first + 1].group = 1;
    hotspots.records[undo.first + 2].group = 1;
}

void CloseQuestion() {
    undo.asking = false;
    for (int i = 0; i < HOTSPOT_COUNT; ++i) hotspots.records[i].group = undo.groups[i];
}

} // namespace

int EnterUndoMonth(int first) {
    undo.first = first;
    undo.asking = false;
    undo.offered =
        FindUndoTarget(undo.target) && LoadPicture(AUTOSAVE_PICTURE_SLOT, AUTOSAVE_SHEET_FILE, 0);
    if (!undo.offered) return first;
    DefineHotspot(first, UNDO_LIT.x, UNDO_LIT.y, UNDO_LIT.w, UNDO_LIT.h, UNDO_X, UNDO_Y, 1,
                  HOTSPOT_DRAW_BLENDED, AUTOSAVE_PICTURE_SLOT);
    // The question's buttons wait, disabled, until it opens.
    DefineHotspot(first + 1, CONFIRM_LIT.x, CONFIRM_LIT.y, CONFIRM_LIT.w, CONFIRM_LIT.h, CONFIRM_X,
                  ANSWER_Y, HOTSPOT_DISABLED, HOTSPOT_DRAW_BLENDED, AUTOSAVE_PICTURE_SLOT);
    DefineHotspot(first + 2, CANCEL_LIT.x, CANCEL_LIT.y, CANCEL_LIT.w, CANCEL_LIT.h, CANCEL_X,
                  ANSWER_Y, HOTSPOT_DISABLED, HOTSPOT_DRAW_BLENDED, AUTOSAVE_PICTURE_SLOT);
    return first + 3;
}

void DrawUndoMonth() {
    if (!undo.offered) return;
    const std::string month = DateLabel(undo.target.month, undo.target.year);
    if (!undo.asking) {
        DrawAutosaveFace(UNDO_FACE, UNDO_X, UNDO_Y);
        if (shell.hovered == undo.first)
            DrawHelp("Undo last month: back to the start of " + month + ", as it was autosaved.",
                     "Everything since is undone. The month plays the same if you do the same.");
        return;
    }
    KGraphicBase* painter = pictureSlots[AUTOSAVE_PICTURE_SLOT].picture;
    DimScreenBehindOverlay(painter);
    // The screen's own hover help stays under the dimming: the question's band is its own.
    if (painter != nullptr)
        painter->FillRectangle(0, HINT_BAND_TOP, 800, 600, 0.04f, 0.045f, 0.06f, 1);
    DrawPopupFrame();
    KBitmapFont* font = shellObjects.smallFont;
    if (font != nullptr) {
        font->SetColor(0.95f, 0.8f, 0.4f, 1);
        font->DrawTextCentered("Undo last month?", POPUP_LEFT, POPUP_RIGHT, 262);
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(("Back to the start of " + month + ".").c_str(), POPUP_LEFT,
                               POPUP_RIGHT, 294);
        font->DrawTextCentered("Everything done since then is undone.", POPUP_LEFT, POPUP_RIGHT,
                               314);
        font->SetColor(1, 1, 1, 1);
    }
    DrawAutosaveFace(CONFIRM_FACE, CONFIRM_X, ANSWER_Y);
    DrawAutosaveFace(CANCEL_FACE, CANCEL_X, ANSWER_Y);
    if (shell.hovered == undo.first + 1)
        DrawHelp("Go back to the start of " + month + ".", "Your save slots are not touched.");
    else if (shell.hovered == undo.first + 2)
        DrawHelp("Keep this month and go on from here.", "");
}

bool UndoQuestionInput() {
    if (!undo.asking) return false;
    switch (PressedHotspot(undo.first + 1, undo.first + 2) - undo.first) {
        case 1:
            CloseQuestion();
            // A refused load has said why; the month in play stays.
            if (UndoLastMonth()) RequestScreen(SCREEN_NEXT_MONTH);
            break;
        case 2: CloseQuestion(); break;
        default: break;
    }
    return true;
}

bool UndoButtonInput(int pressed) {
    if (!undo.offered || pressed != undo.first) return false;
    OpenQuestion();
    return true;
}

int UndoMonthOffered() {
    return undo.offered ? 1 : 0;
}

int UndoQuestionOpen() {
    return undo.asking ? 1 : 0;
}
