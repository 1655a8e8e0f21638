// SPDX-License-Identifier: GPL-3.0-or-later
/** @file corner_screen.cpp Screen 8: the player's corner before the first round and between
 *  rounds. His four injuries, fitness and morale, the three settings for the coming round,
 *  the first judge's card once a round is done, and the two buttons that start the round in
 *  the ring or by commentary. The corner's rules ran on the move here (the eye icon, the end
 *  of a round); this screen only shows them and starts the next round. */
#include <algorithm>
#include <string>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/commentary.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_display.h"
#include "game/fight/fight_state.h"
#include "game/screens/screens.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/status_bar.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// Sets up and draws the corner screen: EnterCornerScreen defines five buttons (three setting
// buttons and two start buttons), DrawCornerScreen draws the whole screen each frame, and
// CornerScreenInput handles presses. The state shared by all three is the global fight: its
// settings pick each setting button's face and label, its injuries feed the meters, and its
// fightIndex leads to the two boxers in world.fights. A setting press changes fight.settings and
// then defines that button again, so its face matches the new option. A start press sets the view,
// starts the round and asks for the fight screen.
constexpr int SHEET = PICTURE_SLOT_STARLET;

// Hotspot numbers; CORNER_HOTSPOT_COUNT is written to hotspots.count and also bounds the hover
// test, so a new button must stay below it.
enum CornerHotspot : int {
    SETTING_BUTTON_FIRST = 1, // 1..3, one a setting
    START_RING = 4,
    START_COMMENTARY = 5,
    CORNER_HOTSPOT_COUNT = 6,
};

// The setting buttons: option v of setting s is the face at (312 + 155 v, 600 + 99 s).
constexpr int SETTING_SOURCE_X = 312, SETTING_SOURCE_STEP_X = 155;
// Example: setting 2 holding option 1 takes its face from (312 + 155, 600 + 198) = (467, 798) on
// the sheet.
constexpr int SETTING_SOURCE_Y = 600, SETTING_SOURCE_STEP_Y = 99;
constexpr int SETTING_WIDTH = 152, SETTING_HEIGHT = 97;
// On screen the three buttons stand at y 146, 278 and 410, each 132 below the last.
constexpr int SETTING_X = 603, SETTING_Y = 146, SETTING_STEP_Y = 132;
// The option's label goes under each button: 256 is 146 + 97 + 13.
constexpr int SETTING_LABEL_Y[CORNER_SETTING_COUNT] = {256, 389, 520};
constexpr int START_WIDTH = 148, START_HEIGHT = 18, START_Y = 510;
// Both start buttons come from the same 998 row of the sheet, 310 apart in x, and sit 160 apart on
// screen at y 510.
constexpr int START_RING_SOURCE_X = 2, START_COMMENTARY_SOURCE_X = 312, START_SOURCE_Y = 998;
constexpr int START_RING_X = 245, START_COMMENTARY_X = 405;
constexpr float FACE_ALPHA = 0.8f;
// A hovered button shines: its face once more, added at this strength.
constexpr float LIT_ADDED = 0.35f;

// The injury meters and their overlays, one row of 130 pixels a part of the body.
constexpr int METER_SOURCE_X = 157, METER_SOURCE_Y = 1003, METER_HEIGHT = 10;
// Row k of the meters and overlays lies 130 × k lower; for example, injury 2 has its meter at y
// 385.
constexpr int METER_X = 43, METER_Y = 125, ROW_STEP = 130;
constexpr int OVERLAY_X = 42, OVERLAY_Y = 21, OVERLAY_WIDTH = 151, OVERLAY_HEIGHT = 97;
// The severe overlay sits 156 to the right of the moderate one and is one pixel wider.
constexpr int MODERATE_SOURCE_X = 0, SEVERE_SOURCE_X = 156, OVERLAY_SOURCE_Y = 600;
constexpr int OVERLAY_SOURCE_STEP = 100, SEVERE_WIDTH = 152;

constexpr int BAR_X = 608;
// At most 10 points are drawn, so a full bar is 142 pixels wide.
constexpr float BAR_PIXELS_PER_POINT = 14.2f;
constexpr int ROUND_MARKER_X = 380, ROUND_MARKER_Y = 340;
constexpr int ROUND_STRIP_X = 811, ROUND_STRIP_Y = 9, ROUND_STRIP_STEP = 59;
constexpr int ROUND_MARKER_WIDTH = 80, ROUND_MARKER_HEIGHT = 59;

// Interface text numbers; TEXT_BEFORE_FIRST + 1 (94) and TEXT_CARD_HEADS + 1 and + 2 (97, 98) are
// used as well.
constexpr int TEXT_FITNESS = 89, TEXT_MORALE = 90, TEXT_TITLE = 91, TEXT_SUBTITLE = 92;
constexpr int TEXT_BEFORE_FIRST = 93, TEXT_CARD_TITLE = 95, TEXT_CARD_HEADS = 96;

// The option a setting holds, 0..2 whatever the state says.
int OptionOf(int setting) {
    // Any value outside 0..2, such as -1 or 3, is read as option 0, so faces, labels and the cycle
    // never index past the three options.
    const int option = fight.settings[setting];
    return option >= 0 && option <= 2 ? option : 0;
}

// The face follows the option held now, so this must be called again whenever
// fight.settings[setting] changes.
void DefineSettingButton(int setting) {
    const int option = OptionOf(setting);
    DefineHotspot(SETTING_BUTTON_FIRST + setting, SETTING_SOURCE_X + SETTING_SOURCE_STEP_X * option,
                  SETTING_SOURCE_Y + SETTING_SOURCE_STEP_Y * setting, SETTING_WIDTH, SETTING_HEIGHT,
                  SETTING_X, SETTING_Y + SETTING_STEP_Y * setting, 1, HOTSPOT_DRAW_OPAQUE, SHEET);
}

// boxerA is the player's side. Null when fightIndex is outside the table or the boxer index is not
// valid.
BoxerRecord* BoxerOf(bool playerSide) {
    if (fight.fightIndex < 0 || fight.fightIndex >= FIGHT_COUNT) return nullptr;
    const FightRecord& record = world.fights[fight.fightIndex];
    const int boxer = playerSide ? record.boxerA : record.boxerB;
    return IsBoxerIndex(boxer) ? &world.boxers[boxer] : nullptr;
}

// Draws the hotspot's face from the position and sheet area stored when it was defined.
void DrawHotspotFace(int number, float alpha) {
    const Hotspot& h = hotspots.records[number];
    DrawSprite(h.pictureSlot, h.sourceX, h.sourceY, h.width, h.height, h.x, h.y,
               PICTURE_TRANSFORMED, 0, 1, alpha);
}

// The hovered button's face added over itself, so it clearly lights up.
void LightHoveredButton() {
    const int hovered = shell.hovered;
    // Only the five corner buttons light up; any other hovered number is ignored.
    if (hovered < SETTING_BUTTON_FIRST || hovered >= CORNER_HOTSPOT_COUNT) return;
    KGraphicBase* sheet = pictureSlots[SHEET].picture;
    if (sheet == nullptr) return;
    // Preset 1 is put back afterwards so later draws from the sheet are not additive.
    sheet->SetBlendPreset(4); // additive
    DrawHotspotFace(hovered, LIT_ADDED);
    sheet->SetBlendPreset(1);
}

void DrawInjuries() {
    const Fighter& f = fight.fighters[PLAYER_SIDE];
    for (int k = 0; k < INJURY_COUNT; ++k) {
        const int injury = f.injuries[k];
        // A length of 0 or less draws no meter, but the overlay is still checked.
        const int length = InjuryMeterLength(injury);
        if (length > 0)
            DrawSprite(SHEET, METER_SOURCE_X, METER_SOURCE_Y, length, METER_HEIGHT, METER_X,
                       METER_Y + ROW_STEP * k, PICTURE_OPAQUE);
        const InjuryOverlay overlay = InjuryOverlayOf(injury);
        if (overlay == OVERLAY_NONE) continue;
        const bool severe = overlay == OVERLAY_SEVERE;
        DrawSprite(SHEET, severe ? SEVERE_SOURCE_X : MODERATE_SOURCE_X,
                   OVERLAY_SOURCE_Y + OVERLAY_SOURCE_STEP * k,
                   severe ? SEVERE_WIDTH : OVERLAY_WIDTH, OVERLAY_HEIGHT, OVERLAY_X,
                   OVERLAY_Y + ROW_STEP * k, PICTURE_OPAQUE);
    }
}

// Both bars are filled red on the sheet's picture; with no picture or no player boxer nothing is
// drawn.
void DrawBars(KGraphicBase* painter, const BoxerRecord* player) {
    if (painter == nullptr || player == nullptr) return;
    const auto bar = [&](int value, float top, float bottom) {
        if (value <= 0) return;
        painter->FillRectangle(BAR_X, top, BAR_X + BAR_PIXELS_PER_POINT * std::min(value, 10),
                               bottom, 1, 0, 0, 1);
    };
    bar(player->fitness, 69, 85);
    bar(player->morale, 99, 115);
}

void DrawCard(KBitmapFont* font, KGraphicBase* painter) {
    // Callers must have checked fightIndex first, because the card reads
    // world.fights[fight.fightIndex] directly.
    const JudgeSummary card = FirstJudgeSummary(fight);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    // Before the first round is scored, two lines of text take the card's place.
    if (!card.shown) {
        font->DrawTextCentered(Text(TEXT_BEFORE_FIRST), 0, 800, 440);
        font->DrawTextCentered(Text(TEXT_BEFORE_FIRST + 1), 0, 800, 470);
        return;
    }
    if (painter != nullptr) {
        // A blue band behind row 0 (the player) and a red band behind row 1 (the opponent).
        painter->FillRectangle(240, 473, 555, 488, 0, 0, 0.6f, 1);
        painter->FillRectangle(240, 488, 555, 503, 0.6f, 0, 0, 1);
    }
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered(Text(TEXT_CARD_TITLE), 0, 800, 440);
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    font->DrawTextCentered(Text(TEXT_CARD_HEADS), 240, 350, 460);
    font->DrawTextCentered(Text(TEXT_CARD_HEADS + 1), 375, 475, 460);
    font->DrawTextCentered(Text(TEXT_CARD_HEADS + 2), 475, 575, 460);
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    const FightRecord& record = world.fights[fight.fightIndex];
    // Row 0 is the player (boxerA) and row 1 the opponent (boxerB); sides maps each row to its
    // scores.
    const int sides[2] = {PLAYER_SIDE, OPPONENT_SIDE};
    const int boxers[2] = {record.boxerA, record.boxerB};
    for (int row = 0; row < 2; ++row) {
        const int y = 475 + 15 * row;
        font->DrawTextCentered(CommentarySurname(boxers[row]).c_str(), 240, 350, y);
        font->DrawNumberCentered(card.roundScore[sides[row]], 375, 475, y);
        font->DrawNumberCentered(card.total[sides[row]], 475, 575, y);
    }
    const int r = card.round;
    // The round marker is row card.round of a strip on the sheet, 59 pixels a round.
    DrawSprite(SHEET, ROUND_STRIP_X, ROUND_STRIP_Y + ROUND_STRIP_STEP * r, ROUND_MARKER_WIDTH,
               ROUND_MARKER_HEIGHT, ROUND_MARKER_X, ROUND_MARKER_Y, PICTURE_OPAQUE);
}

void DrawLabels(KBitmapFont* font) {
    font->SetColor(0.95f, 0.95f, 0.95f, 1);
    for (int s = 0; s < CORNER_SETTING_COUNT; ++s) {
        // Each setting has three labels in a row, so, for example, setting 1 at option 2 uses
        // label 5.
        font->DrawTextCentered(interfaceTexts.cornerSettingLabels[3 * s + OptionOf(s)], 600, 755,
                               SETTING_LABEL_Y[s]);
    }
    font->DrawTextCentered(Text(TEXT_FITNESS), 600, 755, 72);
    font->DrawTextCentered(Text(TEXT_MORALE), 600, 755, 102);
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered(Text(TEXT_TITLE), 600, 755, 30);
    font->SetColor(0.66f, 0.69f, 0.74f, 1);
    font->DrawTextCentered(Text(TEXT_SUBTITLE), 600, 755, 45);
}

// The round the buttons start: the fight screen in the view asked for, the round begun on
// this move (the bell, the punches handed out, the fighters in their corners).
void StartRoundIn(int view) {
    fight.view = static_cast<int16_t>(view);
    // One timestamp serves both calls, so the noted start and the started round agree.
    const uint32_t now = Milliseconds();
    NoteRoundStart(fight, now);
    StartRound(fight, now);
    RequestScreen(SCREEN_FIGHT);
}

} // namespace

void EnterCornerScreen() {
    for (int s = 0; s < CORNER_SETTING_COUNT; ++s) DefineSettingButton(s);
    DefineHotspot(START_RING, START_RING_SOURCE_X, START_SOURCE_Y, START_WIDTH, START_HEIGHT,
                  START_RING_X, START_Y, 1, HOTSPOT_DRAW_OPAQUE, SHEET);
    DefineHotspot(START_COMMENTARY, START_COMMENTARY_SOURCE_X, START_SOURCE_Y, START_WIDTH,
                  START_HEIGHT, START_COMMENTARY_X, START_Y, 1, HOTSPOT_DRAW_OPAQUE, SHEET);
    // Five buttons are defined, numbered 1..5; the count of 6 lets the hotspot tables index up to
    // 5.
    hotspots.count = CORNER_HOTSPOT_COUNT;
}

void DrawCornerScreen() {
    // The full sheet at the game's size is the background; everything else is drawn over it.
    DrawSprite(SHEET, 0, 0, GAME_WIDTH, GAME_HEIGHT, 0, 0, PICTURE_OPAQUE);
    for (int h = SETTING_BUTTON_FIRST; h < CORNER_HOTSPOT_COUNT; ++h)
        DrawHotspotFace(h, FACE_ALPHA);
    const BoxerRecord* player = BoxerOf(true);
    DrawInjuries();
    DrawBars(pictureSlots[SHEET].picture, player);
    if (KBitmapFont* font = shellObjects.smallFont) {
        DrawLabels(font);
        // The card is drawn only for a valid fight index, which DrawCard does not check itself.
        if (fight.fightIndex >= 0 && fight.fightIndex < FIGHT_COUNT)
            DrawCard(font, pictureSlots[SHEET].picture);
        // Restores white for whatever draws text after this screen.
        font->SetColor(1, 1, 1, 1);
    }
    DrawStatusBar();
    DrawHoveredHotspot();
    // Drawn last, so the lit face sits above the status bar and the hover mark.
    LightHoveredButton();
}

void CornerScreenInput() {
    const int pressed = PressedHotspot(SETTING_BUTTON_FIRST, START_COMMENTARY);
    if (pressed == 0) return;
    // Every press sets the ring view first; a start press then sets the view it asked for.
    fight.view = VIEW_RING;
    if (pressed < START_RING) {
        const int s = pressed - SETTING_BUTTON_FIRST;
        // Options cycle 0 → 1 → 2 → 0; a stray stored value starts again from 0, so it moves to 1.
        fight.settings[s] = static_cast<int16_t>((OptionOf(s) + 1) % 3);
        DefineSettingButton(s);
        return;
    }
    StartRoundIn(pressed == START_RING ? VIEW_RING : VIEW_COMMENTARY);
}
