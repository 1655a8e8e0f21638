// SPDX-License-Identifier: GPL-3.0-or-later
/** @file instant_result.cpp The monitor icon: a fight decided at once from the two boxers'
 *  skill sums, without the simulation. */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

int SkillSum(const BoxerRecord& b) {
    double sum = 0;
    for (float skill : b.skill) sum += skill;
    return static_cast<int>(std::lround(sum));
}

} // namespace

bool DecideFightInstantly(int fightIndex) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return false;
    FightRecord& f = world.fights[fightIndex];
    if (!IsBoxerIndex(f.boxerA) || !IsBoxerIndex(f.boxerB) || f.winner != WINNER_NOT_FOUGHT)
        return false;
    BoxerRecord& a = world.boxers[f.boxerA];
    BoxerRecord& b = world.boxers[f.boxerB];
    for (int slot = 0; slot < STABLE_SLOTS; ++slot)
        if (world.manager.stable[slot] == f.boxerA) world.booked[slot] = 0;
    a.fitness = static_cast<int16_t>(R(2) + 1);
    b.fitness = static_cast<int16_t>(R(2) + 1);

    int sa = SkillSum(a), sb = SkillSum(b);
    int d = std::abs(sa - sb);
    int16_t winner;
    if (d < 20) {
        winner = R(50) > 24 ? f.boxerB : f.boxerA;
        if (R(30) == 17) winner = WINNER_DRAW;
    } else {
        int16_t stronger = sa > sb ? f.boxerA : f.boxerB;
        int16_t weaker = sa > sb ? f.boxerB : f.boxerA;
        // From a gap of 20 the stronger boxer wins d in 80, but never less often than the
        // even chance of two close boxers: a wider gap must not favour the weaker one.
        winner = R(80) < std::max(d, 40) ? stronger : weaker;
    }

    int rounds = f.rounds < 1 ? 1 : (f.rounds > MAX_ROUNDS ? MAX_ROUNDS : f.rounds);
    f.koRound = f.tkoRound = -1;
    // A draw is always on the cards: nobody wins a draw inside the distance.
    bool insideDistance = d > 40 || R(70) < 3;
    if (insideDistance && winner != WINNER_DRAW) {
        if (R(9) < 7)
            f.tkoRound = static_cast<int16_t>(R(rounds - 1) + 1);
        else
            f.koRound = static_cast<int16_t>(R(rounds - 1) + 1);
    } else {
        f.unanimous = R(9) < 2 ? 1 : 0;
        int winnerScore = rounds * 9, loserScore = rounds * 8;
        if (winner == WINNER_DRAW) winnerScore = loserScore = rounds * 10;
        bool aWon = winner == f.boxerA;
        f.scoreA = static_cast<int16_t>(3 * (aWon ? winnerScore : loserScore));
        f.scoreB = static_cast<int16_t>(3 * (aWon ? loserScore : winnerScore));
        if (winner == WINNER_DRAW) f.scoreA = f.scoreB = static_cast<int16_t>(3 * winnerScore);
    }
    f.winner = winner;

    fight.fightIndex = static_cast<int16_t>(fightIndex);
    fight.seriousInjury = MARKER_NONE; // no boxer is hurt by a fight decided on paper
    return true;
}
