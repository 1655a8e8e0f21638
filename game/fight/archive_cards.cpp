// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_cards.cpp The cards of an archived fight, round by round. */
#include "game/fight/archive_cards.h"

#include <cmath>
#include <cstdlib>

namespace {

// lround rounds halves away from zero (2.5 gives 3, -2.5 gives -3), and NaN or infinite damage
// shows as 0.
int Rounded(float value) {
    return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

void FillStatistics(CardRow& row, const RoundStatistics (&stats)[FIGHTER_COUNT]) {
    for (int side = 0; side < FIGHTER_COUNT; ++side) {
        row.hits[side] = stats[side].hits;
        row.damage[side] = Rounded(stats[side].damage);
        // A side's knockdowns are the falls it suffered.
        row.knockdowns[side] = stats[side].knockdowns;
    }
}

// Only judge 0's card is checked, so a round he left at 0-0 counts as unscored whatever the other
// judges hold.
bool Scored(const int (&judges)[JUDGE_COUNT][FIGHTER_COUNT]) {
    return judges[0][0] > 0 || judges[0][1] > 0;
}

} // namespace

int CardRowsOfState(const FightState& state, int rounds, CardRow (&rows)[MAX_ROUNDS]) {
    // The count is held to 0..MAX_ROUNDS so rows is never overrun; rows past the returned count
    // keep whatever they held.
    rounds = rounds < 0 ? 0 : (rounds > MAX_ROUNDS ? MAX_ROUNDS : rounds);
    for (int r = 0; r < rounds; ++r) {
        CardRow& row = rows[r];
        // Each row is reset first, so no field from a previous fight's row survives.
        row = CardRow{};
        row.round = r + 1;
        for (int j = 0; j < JUDGE_COUNT; ++j)
            for (int side = 0; side < FIGHTER_COUNT; ++side)
                row.judges[j][side] = state.cards[j][r][side];
        row.scored = Scored(row.judges);
        // The two sides' statistics for round r are gathered into one pair, so FillStatistics
        // serves both the state and the archive.
        RoundStatistics stats[FIGHTER_COUNT] = {state.rounds[0][r], state.rounds[1][r]};
        FillStatistics(row, stats);
    }
    return rounds;
}

int CardRowsOfArchive(const ArchivedFight& entry, CardRow (&rows)[MAX_ROUNDS]) {
    const int rounds =
        entry.roundCount < 0 ? 0 : (entry.roundCount > MAX_ROUNDS ? MAX_ROUNDS : entry.roundCount);
    for (int r = 0; r < rounds; ++r) {
        CardRow& row = rows[r];
        row = CardRow{};
        row.round = r + 1;
        for (int j = 0; j < JUDGE_COUNT; ++j)
            for (int side = 0; side < FIGHTER_COUNT; ++side)
                row.judges[j][side] = entry.rounds[r].cards[j][side];
        row.scored = Scored(row.judges);
        FillStatistics(row, entry.rounds[r].stats);
    }
    return rounds;
}

// The totals are zeroed first and then summed over every row passed, whether scored or not.
void CardTotals(const CardRow* rows, int count, int (&totals)[JUDGE_COUNT][FIGHTER_COUNT]) {
    for (auto& judge : totals)
        for (int& total : judge) total = 0;
    for (int r = 0; r < count; ++r)
        for (int j = 0; j < JUDGE_COUNT; ++j)
            for (int side = 0; side < FIGHTER_COUNT; ++side)
                totals[j][side] += rows[r].judges[j][side];
}

InstantSummary SummaryOfInstant(const ArchivedFight& entry) {
    InstantSummary s;
    s.sumA = ArchivedSkillSum(entry.boxerA);
    s.sumB = ArchivedSkillSum(entry.boxerB);
    s.difference = std::abs(s.sumA - s.sumB);
    s.tossUp = s.difference < 20;
    // The stronger wins when a draw of 0..79 falls under the difference.
    s.strongerPercent = s.tossUp ? 50 : (s.difference >= 80 ? 100 : s.difference * 100 / 80);
    // Worked: sums of 150 and 90 differ by 60, which is no toss-up. The stronger wins 60 * 100 /
    // 80 = 75 percent, and since 60 is over 40 a finish inside the distance is likely.
    s.insideDistanceLikely = s.difference > 40;
    return s;
}
