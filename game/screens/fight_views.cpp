// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_views.cpp The left of the fight screen in its two views: the ring seen from
 *  above with both boxers as sprites turned to their headings, the caption under it and the
 *  floating damage numbers; or the play-by-play, framed, with its times and markers, the
 *  header under it and the "continue" picture once the round or the fight is over. */
#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "game/fight/commentary.h"
#include "game/fight/fight_display.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_screen_parts.h"
#include "game/ui/picture_slots.h"
#include "game/world/world.h"

namespace {

// The banners and the count, lower in the commentary view.
constexpr int COMMENTARY_BANNER_DROP = 310;
constexpr int COUNT_SOURCE_X = 6, COUNT_SOURCE_STEP_X = 125, COUNT_SOURCE_Y = 818;
constexpr int COUNT_SOURCE_STEP_Y = 48, COUNT_WIDTH = 118, COUNT_HEIGHT = 48;
constexpr int KNOCKOUT_SOURCE_X = 381, KNOCKOUT_SOURCE_Y = 866, KNOCKOUT_WIDTH = 118,
              KNOCKOUT_HEIGHT = 48;
constexpr int STOPPAGE_SOURCE_X = 385, STOPPAGE_SOURCE_Y = 920, STOPPAGE_WIDTH = 107,
              STOPPAGE_HEIGHT = 36;

constexpr int CAPTION_X1 = 100, CAPTION_X2 = 500;

// The list: 12 rows of 30 pixels in a framed panel over (23, 30)-(455, 410).
constexpr int PANEL_X = 23, PANEL_Y = 30;
constexpr int TEXT_X = 28, FIRST_ROW_Y = 76, ROW_STEP = 30;
constexpr int TEXT_X2 = 325, TIME_X1 = 330, TIME_X2 = 435, MARK_X1 = 440, MARK_X2 = 465;
constexpr int HEADINGS_Y = 42;
constexpr int MARKER_SIDE = 20, MARKER_X = 436, MARKER_Y = 70;
// The markers in the fight sheet by kind: the player's corner, the opponent's, the referee.
constexpr int MARKER_SOURCE_X[3] = {32, 8, 56};
constexpr int MARKER_SOURCE_Y = 700;

// The "continue" pictures, in the place where the click that goes on is made, clear of the
// banners and the count at the left of it.
constexpr int CONTINUE_WIDTH = 190, CONTINUE_HEIGHT = 72;
constexpr int CONTINUE_SOURCE_X = 505, CONTINUE_ROUND_SOURCE_Y = 822, CONTINUE_FIGHT_SOURCE_Y = 896;
constexpr int CONTINUE_X = 255, CONTINUE_Y = 516;

constexpr float DAMAGE_COLOUR[FIGHTER_COUNT][3] = {{0.2f, 0.2f, 1}, {1, 0.2f, 0.2f}};

int CategoryOfPlayer() {
    if (fight.fightIndex < 0 || fight.fightIndex >= FIGHT_COUNT) return 17;
    const int boxer = world.fights[fight.fightIndex].boxerA;
    return IsBoxerIndex(boxer) ? world.boxers[boxer].category : 17;
}

bool DarkOfSide(int side) {
    if (fight.fightIndex < 0 || fight.fightIndex >= FIGHT_COUNT) return false;
    const FightRecord& record = world.fights[fight.fightIndex];
    const int boxer = side == PLAYER_SIDE ? record.boxerA : record.boxerB;
    return IsBoxerIndex(boxer) && DarkSkinned(world.boxers[boxer].portrait);
}

void DrawBoxer(int side, int category) {
    const Fighter& f = fight.fighters[side];
    const SpritePose pose = SpritePoseOf(f, side, category);
    const bool dark = DarkOfSide(side);
    int slot = pose.down ? PICTURE_SLOT_KNOCKDOWN : PICTURE_SLOT_BOXER_SPRITES;
    if (dark) slot = pose.down ? FIGHT_SLOT_DOWN_DARK : FIGHT_SLOT_BOXERS_DARK;
    const PictureSlot& sheet = pictureSlots[slot];
    if (sheet.picture == nullptr || sheet.frameWidth <= 0 || sheet.frameHeight <= 0) return;
    int sx = 0, sy = 0;
    FrameOrigin(sheet, pose.frame, &sx, &sy);
    const ScreenPoint at = RingToScreen(f.x, f.z);
    DrawSprite(slot, sx, sy, sheet.frameWidth, sheet.frameHeight, at.x - sheet.frameWidth / 2.0f,
               at.y - sheet.frameHeight / 2.0f, PICTURE_TRANSFORMED, SpriteAngle(f.heading),
               pose.scale, 1);
}

void DrawCaptionLines(KBitmapFont* font, const Caption& caption) {
    for (int i = 0; i < CAPTION_LINES; ++i) {
        const CaptionLine& line = caption.lines[i];
        if (!line.shown) continue;
        if (i == 0)
            font->SetColor(0.94f, 0.81f, 0.42f, 1);
        else
            font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextCentered(CaptionText(line).c_str(), CAPTION_X1, CAPTION_X2, line.y);
    }
}

// A line cut letter by letter until it fits its column, with "..." where it was cut.
std::string Fitted(KBitmapFont* font, std::string text, float width) {
    if (font->TextWidth(text.c_str()) <= width) return text;
    while (!text.empty() && font->TextWidth((text + "...").c_str()) > width) text.pop_back();
    return text + "...";
}

} // namespace

void DrawRingBoxers() {
    const int category = CategoryOfPlayer();
    // A fallen boxer lies under the one standing over him.
    for (int pass = 0; pass < 2; ++pass)
        for (int side = 0; side < FIGHTER_COUNT; ++side) {
            const int action = fight.fighters[side].action;
            const bool down = action == ACTION_DOWN || action == ACTION_GET_UP;
            if (down == (pass == 0)) DrawBoxer(side, category);
        }
}

void DrawCaption(KBitmapFont* font) {
    DrawCaptionLines(font, WriteCaption(fight));
    font->SetColor(1, 1, 1, 1);
}

void DrawDamageNumbers(KBitmapFont* font) {
    for (const DamageNumber& n : fight.damageNumbers) {
        if (n.life <= 0) continue;
        const float* c = DAMAGE_COLOUR[n.side == PLAYER_SIDE ? PLAYER_SIDE : OPPONENT_SIDE];
        font->SetColor(c[0], c[1], c[2], n.life > 1 ? 1 : n.life);
        const ScreenPoint at = RingToScreen(n.x, n.z);
        // A figure that has drifted to the frame's edge is gone rather than cut in half by it.
        if (at.x < 0 || at.y < 0) continue;
        font->DrawNumberLeft(static_cast<int>(5 * n.strength), static_cast<int>(at.x),
                             static_cast<int>(at.y));
    }
    font->SetColor(1, 1, 1, 1);
}

void DrawCommentaryHeader(KBitmapFont* font, bool offerContinue) {
    DrawCaptionLines(font, CommentaryHeader(fight));
    font->SetColor(1, 1, 1, 1);
    const ContinuePicture shown = offerContinue ? ContinueShown(fight) : CONTINUE_NONE;
    if (shown == CONTINUE_NONE) return;
    DrawSprite(PICTURE_SLOT_FIGHT, CONTINUE_SOURCE_X,
               shown == CONTINUE_FIGHT_OVER ? CONTINUE_FIGHT_SOURCE_Y : CONTINUE_ROUND_SOURCE_Y,
               CONTINUE_WIDTH, CONTINUE_HEIGHT, CONTINUE_X, CONTINUE_Y, PICTURE_OPAQUE);
}

void DrawCommentaryList(KBitmapFont* font) {
    DrawSprite(PICTURE_SLOT_TEXT_ONLY, 0, 0, 432, 380, PANEL_X, PANEL_Y, PICTURE_BLENDED);
    font->SetColor(0.94f, 0.81f, 0.42f, 1);
    font->DrawTextCentered("Description", TEXT_X, TEXT_X2, HEADINGS_Y);
    font->DrawTextCentered("Time", TIME_X1, TIME_X2, HEADINGS_Y);
    font->DrawTextCentered("?", MARK_X1 - 4, MARK_X2 - 10, HEADINGS_Y);
    const CommentaryList& list = fight.commentary;
    for (int row = 0; row < COMMENTARY_VISIBLE_LINES; ++row) {
        const int index = list.firstVisible + row;
        if (index < 0 || index >= list.lineCount || index >= COMMENTARY_LINE_COUNT) break;
        const CommentaryLine& line = list.lines[index];
        if (line.kind == KIND_EMPTY) continue;
        const int y = FIRST_ROW_Y + ROW_STEP * row;
        font->SetColor(0.95f, 0.95f, 0.95f, 1);
        font->DrawTextLeft(Fitted(font, line.text, TEXT_X2 - TEXT_X).c_str(), TEXT_X, y);
        const int time = line.time > 0 ? line.time : 0;
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", time / 60, time % 60);
        font->SetColor(0.66f, 0.69f, 0.74f, 1);
        font->DrawTextCentered(clock, TIME_X1, TIME_X2, y);
        if (line.kind >= KIND_PLAYER_CORNER && line.kind <= KIND_REFEREE)
            DrawSprite(PICTURE_SLOT_FIGHT, MARKER_SOURCE_X[line.kind], MARKER_SOURCE_Y, MARKER_SIDE,
                       MARKER_SIDE, MARKER_X, MARKER_Y + ROW_STEP * row, PICTURE_OPAQUE);
    }
    font->SetColor(1, 1, 1, 1);
}

void DrawBannersAndCount(int view) {
    const int o = view == VIEW_COMMENTARY ? COMMENTARY_BANNER_DROP : 0;
    const int n = fight.count;
    if (n >= COUNT_OUT && n < COUNT_CLOSING)
        DrawSprite(PICTURE_SLOT_FIGHT, KNOCKOUT_SOURCE_X, KNOCKOUT_SOURCE_Y, KNOCKOUT_WIDTH,
                   KNOCKOUT_HEIGHT, 190 - o / 5, o + 220, PICTURE_OPAQUE);
    if (n > 105)
        DrawSprite(PICTURE_SLOT_FIGHT, STOPPAGE_SOURCE_X, STOPPAGE_SOURCE_Y, STOPPAGE_WIDTH,
                   STOPPAGE_HEIGHT, 194 - o / 5, o + 220, PICTURE_OPAQUE);
    if (n >= 0 && n <= 9 && fight.clock > 0)
        DrawSprite(PICTURE_SLOT_FIGHT, COUNT_SOURCE_X + COUNT_SOURCE_STEP_X * (n / 3),
                   COUNT_SOURCE_Y + COUNT_SOURCE_STEP_Y * (n % 3), COUNT_WIDTH, COUNT_HEIGHT, 190,
                   o + 220, PICTURE_OPAQUE);
}
