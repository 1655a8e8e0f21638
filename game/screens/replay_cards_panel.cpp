// SPDX-License-Identifier: GPL-3.0-or-later
/** @file replay_cards_panel.cpp The replay screen's cards: each round's three judges beside
 *  what the judges weighed (hits, damage dealt, knockdowns suffered), the player's boxer first
 *  in every pair; and the card of a fight decided at once, with the two skill sums. Drawn
 *  while the replay's record and boxers are lent to the world. */
#include <cstdio>
#include <string>

#include "engine/font.h"
#include "engine/graphic.h"
#include "game/career/boxer_overview.h"
#include "game/screens/fight_screen_parts.h"
#include "game/screens/replay_screen.h"
#include "game/ui/picture_slots.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// The panel spans x 8 to 496 and y 8 to 504. Every centred line in this file is centred between
// PANEL_X and PANEL_X + PANEL_W, so moving or resizing the panel moves all of them together.
constexpr int PANEL_X = 8, PANEL_Y = 8, PANEL_W = 488, PANEL_H = 496;
constexpr int TITLE_Y = 22, NAMES_Y = 40, HEADER_Y = 64, FIRST_ROW_Y = 80, ROW_STEP = 15;
// Judge j's column starts at 64 + 52·j: j = 1 at x 116, j = 2 at x 168. The hits column at 230
// leaves room after the third judge.
constexpr int COLUMN_ROUND = 22, COLUMN_JUDGE = 64, JUDGE_STEP = 52, COLUMN_HITS = 230,
              COLUMN_DAMAGE = 300, COLUMN_DOWNS = 380;
// Colour triples without alpha; Colour always draws them fully opaque.
constexpr float WHITE[3] = {0.95f, 0.95f, 0.95f};
constexpr float MUTED[3] = {0.66f, 0.69f, 0.74f};
constexpr float GOLD[3] = {0.94f, 0.81f, 0.42f};

void Colour(KBitmapFont* font, const float (&c)[3]) {
    font->SetColor(c[0], c[1], c[2], 1);
}

// Pair(3, 1) gives "3-1". Callers always pass the player's side first, which is how the legend
// says to read every pair.
std::string Pair(int player, int opponent) {
    return std::to_string(player) + "-" + std::to_string(opponent);
}

// The dark fill is inset 8 pixels inside the frame and is drawn first. Without a picture in the
// slot, the fill is skipped and only the frame is drawn.
void DrawPanel() {
    // The window's picture lets a little through; the ring under the cards must not show.
    if (KGraphicBase* painter = pictureSlots[PICTURE_SLOT_WINDOW_2].picture)
        painter->FillRectangle(PANEL_X + 8, PANEL_Y + 8, PANEL_X + PANEL_W - 8,
                               PANEL_Y + PANEL_H - 8, 0.07f, 0.08f, 0.1f, 1);
    // The frame goes on after the fill, so its 0.94 alpha face lies over the opaque fill rather
    // than over the ring.
    DrawFramePanel(PICTURE_SLOT_WINDOW_2, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 0.18f, 0.2f, 0.26f,
                   0.94f);
}

// The names, the player's boxer first, from the record lent to the world.
void DrawNames(KBitmapFont* font) {
    // fight.fightIndex picks the record lent to the world. Its boxerA is the side named first and
    // treated as the player's.
    const FightRecord& record = world.fights[fight.fightIndex];
    Colour(font, WHITE);
    const std::string names =
        BoxerDisplayName(record.boxerA) + "  vs.  " + BoxerDisplayName(record.boxerB);
    font->DrawTextCentered(names.c_str(), PANEL_X, PANEL_X + PANEL_W, NAMES_Y);
}

// How the fight ended, as the overview's history says it.
void DrawEnding(KBitmapFont* font, int y) {
    const FightRecord& record = world.fights[fight.fightIndex];
    // A record marked not fought gets no ending line.
    if (record.winner == WINNER_NOT_FOUGHT) return;
    HistoryEntry entry{};
    entry.fight = fight.fightIndex;
    entry.opponent = record.boxerB;
    // The outcome is read from boxerA's side: a winner equal to boxerA is a win, WINNER_DRAW is a
    // draw, and any other winner is a loss.
    entry.outcome = record.winner == record.boxerA ? HISTORY_WIN
                    : record.winner == WINNER_DRAW ? HISTORY_DRAW
                                                   : HISTORY_LOSS;
    Colour(font, GOLD);
    // HistoryResult is given boxerA, so the ending reads from the player's side, as the overview's
    // history does.
    font->DrawTextCentered(HistoryResult(record.boxerA, entry).c_str(), PANEL_X, PANEL_X + PANEL_W,
                           y);
}

} // namespace

// Rows 0..count-1 are drawn top down, 15 pixels apart. When over is true, the ending line is added
// at the foot of the panel.
void DrawReplayCards(KBitmapFont* font, const CardRow* rows, int count, bool over) {
    DrawPanel();
    Colour(font, GOLD);
    font->DrawTextCentered("THE JUDGES' CARDS", PANEL_X, PANEL_X + PANEL_W, TITLE_Y);
    DrawNames(font);
    Colour(font, MUTED);
    font->DrawTextLeft("Rnd", COLUMN_ROUND, HEADER_Y);
    for (int j = 0; j < JUDGE_COUNT; ++j)
        font->DrawTextLeft(("Judge " + std::to_string(j + 1)).c_str(),
                           COLUMN_JUDGE + JUDGE_STEP * j, HEADER_Y);
    font->DrawTextLeft("Hits", COLUMN_HITS, HEADER_Y);
    font->DrawTextLeft("Damage", COLUMN_DAMAGE, HEADER_Y);
    font->DrawTextLeft("Down", COLUMN_DOWNS, HEADER_Y);
    for (int r = 0; r < count; ++r) {
        const CardRow& row = rows[r];
        const int y = FIRST_ROW_Y + ROW_STEP * r;
        Colour(font, WHITE);
        font->DrawNumberLeft(row.round, COLUMN_ROUND + 6, y);
        for (int j = 0; j < JUDGE_COUNT; ++j) {
            // An unscored row shows "-" under every judge. Its hits, damage and knockdowns are
            // still drawn.
            const std::string score =
                row.scored ? Pair(row.judges[j][PLAYER_SIDE], row.judges[j][OPPONENT_SIDE]) : "-";
            font->DrawTextLeft(score.c_str(), COLUMN_JUDGE + JUDGE_STEP * j, y);
        }
        Colour(font, MUTED);
        font->DrawTextLeft(Pair(row.hits[PLAYER_SIDE], row.hits[OPPONENT_SIDE]).c_str(),
                           COLUMN_HITS, y);
        font->DrawTextLeft(Pair(row.damage[PLAYER_SIDE], row.damage[OPPONENT_SIDE]).c_str(),
                           COLUMN_DAMAGE, y);
        font->DrawTextLeft(Pair(row.knockdowns[PLAYER_SIDE], row.knockdowns[OPPONENT_SIDE]).c_str(),
                           COLUMN_DOWNS, y);
    }
    int totals[JUDGE_COUNT][FIGHTER_COUNT];
    // CardTotals fills totals from the same rows and count that were drawn above.
    CardTotals(rows, count, totals);
    // The totals line sits below the room kept for MAX_ROUNDS rows, not below the last drawn row,
    // so its place does not depend on count.
    const int totalY = FIRST_ROW_Y + ROW_STEP * MAX_ROUNDS + 6;
    Colour(font, GOLD);
    font->DrawTextLeft("Total", COLUMN_ROUND, totalY);
    for (int j = 0; j < JUDGE_COUNT; ++j)
        font->DrawTextLeft(Pair(totals[j][PLAYER_SIDE], totals[j][OPPONENT_SIDE]).c_str(),
                           COLUMN_JUDGE + JUDGE_STEP * j, totalY);
    Colour(font, MUTED);
    // The legend is wrapped 14 pixels inside each side of the panel and starts 24 pixels under the
    // totals.
    font->DrawTextWrapped(
        "Each pair reads your boxer first. A judge weighs the damage each dealt (give or take a "
        "quarter) and 100 for every knockdown; a clear margin wins the round 10-9, a wide one "
        "10-8, two knockdowns 10-7, and a close round may fall either way. Down: knockdowns "
        "suffered. '-': the fight ended inside the round.",
        PANEL_X + 14, PANEL_X + PANEL_W - 14, totalY + 24, 0);
    // PANEL_Y + PANEL_H - 24 puts the ending at y 480, near the panel's lower edge.
    if (over) DrawEnding(font, PANEL_Y + PANEL_H - 24);
    font->SetColor(1, 1, 1, 1);
}

void DrawInstantCard(KBitmapFont* font, const ArchivedFight& entry) {
    DrawPanel();
    Colour(font, GOLD);
    font->DrawTextCentered("DECIDED AT ONCE BY THE MONITOR", PANEL_X, PANEL_X + PANEL_W, TITLE_Y);
    DrawNames(font);
    // The summary supplies both sums, their difference and the flags that choose the lines below.
    const InstantSummary s = SummaryOfInstant(entry);
    Colour(font, WHITE);
    char line[160];
    std::snprintf(line, sizeof line, "Skill sums: your boxer %d, his opponent %d (%d apart)",
                  s.sumA, s.sumB, s.difference);
    font->DrawTextCentered(line, PANEL_X, PANEL_X + PANEL_W, 90);
    // A toss-up replaces the percentage line with the draw-chance line.
    if (s.tossUp)
        std::snprintf(line, sizeof line,
                      "Under 20 apart: either could win, and one time in 30 it is a draw.");
    else
        std::snprintf(line, sizeof line, "The stronger boxer wins %d times in 100 at this margin.",
                      s.strongerPercent);
    font->DrawTextCentered(line, PANEL_X, PANEL_X + PANEL_W, 112);
    Colour(font, MUTED);
    font->DrawTextCentered(s.insideDistanceLikely
                               ? "Over 40 apart the fight ends inside the distance."
                               : "Within 40 it goes the distance, but for a 3 in 70 chance.",
                           PANEL_X, PANEL_X + PANEL_W, 134);
    const FightRecord& record = entry.after;
    // The judges' totals are shown only when neither koRound nor tkoRound is positive, that is,
    // when no stoppage round is recorded.
    if (record.koRound <= 0 && record.tkoRound <= 0) {
        std::snprintf(line, sizeof line, "The three judges' totals: %d-%d", int(record.scoreA),
                      int(record.scoreB));
        Colour(font, WHITE);
        font->DrawTextCentered(line, PANEL_X, PANEL_X + PANEL_W, 170);
    }
    // At y 200 the ending sits under the totals line whether or not that line was drawn.
    DrawEnding(font, 200);
    // The colour is set back to plain white so later text drawn with this font is not tinted.
    font->SetColor(1, 1, 1, 1);
}
