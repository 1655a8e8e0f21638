// SPDX-License-Identifier: GPL-3.0-or-later
/** @file result_booking.cpp Booking a fought fight: both boxers' records, the player's
 *  boxer's charisma and potentials, ranks and titles, the manager's counters and last
 *  results, and the purse. */
#include "game/fight/fight_result.h"
#include "game/world/random.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

// Codes pushed into world.recentResults by PushResult, one for each booked fight.
constexpr int16_t RESULT_WIN = 1;
constexpr int16_t RESULT_LOSS = 2;
constexpr int16_t RESULT_DRAW = 3;
constexpr int LOWEST_RANK_MOVED_TO = 99;

// Shifts the list one place towards index 0, dropping the entry there, and writes the newest
// result into the last slot.
void PushResult(int16_t result) {
    for (int i = 0; i + 1 < RECENT_RESULTS; ++i)
        world.recentResults[i] = world.recentResults[i + 1];
    world.recentResults[RECENT_RESULTS - 1] = result;
}

// Null unless the index is in range, both boxers are valid and distinct, and the winner is a draw
// or one of the two. An unfought record therefore books nothing.
const FightRecord* FoughtRecord(int fightIndex) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return nullptr;
    const FightRecord& f = world.fights[fightIndex];
    if (!IsBoxerIndex(f.boxerA) || !IsBoxerIndex(f.boxerB) || f.boxerA == f.boxerB) return nullptr;
    if (f.winner != WINNER_DRAW && f.winner != f.boxerA && f.winner != f.boxerB) return nullptr;
    return &f;
}

} // namespace

FightOutcome OutcomeOf(int fightIndex) {
    const FightRecord* f = FoughtRecord(fightIndex);
    if (!f) return OUTCOME_NONE;
    if (f->winner == WINNER_DRAW) return OUTCOME_DRAW;
    return f->winner == f->boxerA ? OUTCOME_A_WON : OUTCOME_B_WON;
}

// Null for OUTCOME_NONE, so callers must check before showing a picture.
const char* ResultPicture(FightOutcome outcome) {
    switch (outcome) {
        case OUTCOME_DRAW: return "data/gfx/DRAW.jpg";
        case OUTCOME_A_WON: return "data/gfx/VICTORY.jpg";
        case OUTCOME_B_WON: return "data/gfx/LOST.jpg";
        case OUTCOME_NONE: break;
    }
    return nullptr;
}

// Swaps ranks with the first other boxer of the same category who holds `rank`. If nobody holds
// it, or the boxer already does, nothing changes.
void SwapToRank(int boxer, int rank) {
    if (!IsBoxerIndex(boxer)) return;
    BoxerRecord& moving = world.boxers[boxer];
    if (moving.rank == rank) return;
    for (int i = 0; i < BOXER_COUNT; ++i) {
        BoxerRecord& other = world.boxers[i];
        if (i == boxer || other.category != moving.category || other.rank != rank) continue;
        other.rank = moving.rank;
        moving.rank = static_cast<int16_t>(rank);
        return;
    }
}

// A record FoughtRecord rejects returns the default BookedResult, and the world stays untouched.
BookedResult BookFightResult(int fightIndex) {
    BookedResult booked;
    const FightRecord* f = FoughtRecord(fightIndex);
    if (!f) return booked;
    BoxerRecord& a = world.boxers[f->boxerA];
    BoxerRecord& b = world.boxers[f->boxerB];
    int16_t* counters = world.manager.counters;
    // Any positive knockout or stoppage round counts. Rounds of -1 or 0 mean the fight went the
    // distance.
    booked.insideDistance = f->koRound > 0 || f->tkoRound > 0;

    ClearSelection();
    // A draw only adds to the draw tallies and the recent results. No skills, ranks or titles
    // move.
    if (f->winner == WINNER_DRAW) {
        booked.outcome = OUTCOME_DRAW;
        booked.picture = ResultPicture(booked.outcome);
        ++a.draws;
        ++b.draws;
        ++counters[COUNTER_DRAWS];
        PushResult(RESULT_DRAW);
        return booked;
    }

    if (f->winner == f->boxerA) {
        booked.outcome = OUTCOME_A_WON;
        booked.picture = ResultPicture(booked.outcome);
        a.skill[CHARISMA] += R(2);
        if (a.skill[CHARISMA] > 99) a.skill[CHARISMA] = 99;
        // Each potential may gain a little, and every potential is capped at 99 whether it rose or
        // not.
        for (int16_t& potential : a.potential) {
            if (R(10) < 3) potential = static_cast<int16_t>(potential + R(2));
            if (potential > 99) potential = 99;
        }
        ++a.wins;
        ++b.losses;
        ++counters[COUNTER_WINS];
        PushResult(RESULT_WIN);
        if (booked.insideDistance) ++a.koWins;
        // The ordinary move stops short of the title: rank 1 is won only from the champion.
        if (a.rank > 1) {
            // For example, rank 4 with a draw of 1 targets rank 2. Rank 2 can never reach a target
            // above 1, so it stays put.
            int target = a.rank - R(3) - 1;
            if (target > 1) SwapToRank(f->boxerA, target);
        }
        // Runs after the ordinary move. That move never touches rank 1, so a beaten champion still
        // holds it here.
        if (b.rank == 1) {
            SwapToRank(f->boxerA, 1);
            ++counters[COUNTER_TITLES_WON];
        } else if (a.rank == 1) {
            ++counters[COUNTER_TITLES_WON]; // a defence
        }
        booked.winnerHoldsTitle = a.rank == 1;
        return booked;
    }

    booked.outcome = OUTCOME_B_WON;
    booked.picture = ResultPicture(booked.outcome);
    a.skill[CHARISMA] -= R(2);
    if (a.skill[CHARISMA] < 1) a.skill[CHARISMA] = 1;
    ++b.wins;
    ++a.losses;
    ++counters[COUNTER_LOSSES];
    PushResult(RESULT_LOSS);
    if (booked.insideDistance) ++b.koWins;
    // A champion beaten by a lower-ranked boxer has swapped rank 1 away by the time the
    // title is looked at; the title still goes to the man who beat him.
    bool championBeaten = a.rank == 1 && b.rank > 1 && a.category == b.category;
    if (b.rank > 1) {
        int target = b.rank - R(3) - 1;
        if (target > 1) SwapToRank(f->boxerB, target);
        // The loser sinks by the same kind of draw but never below rank 99. For example, rank 97
        // with a draw of 2 would reach 100 and stays put.
        int down = a.rank + R(3) + 1;
        if (down <= LOWEST_RANK_MOVED_TO) SwapToRank(f->boxerA, down);
    }
    if (a.rank == 1 || b.rank == 1 || championBeaten) {
        SwapToRank(f->boxerB, 1);
        ++counters[COUNTER_TITLES_LOST];
    }
    booked.winnerHoldsTitle = b.rank == 1;
    return booked;
}

// Never below 1, even for a bad index or a boxer without a contract. For example, a purse of 5000
// at 20 percent gives a cut of 1000.
int PurseCut(int fightIndex) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return 1;
    const FightRecord& f = world.fights[fightIndex];
    int percent = IsBoxerIndex(f.boxerA) ? world.boxers[f.boxerA].contractPercent : 0;
    int cut = f.purse * percent / 100;
    return cut < 1 ? 1 : cut;
}

// Credits the purse less the cut, so 4000 in the example above.
void CreditPurse(int fightIndex) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return;
    int amount = world.fights[fightIndex].purse - PurseCut(fightIndex);
    world.money += amount;
    world.careerEarnings += amount;
    // The monthly income book is written only for a month inside its range. Money and career
    // earnings are credited regardless.
    if (world.month >= 0 && world.month < BOOK_MONTHS) {
        int16_t& income = world.income[world.month][INCOME_PURSES];
        income = static_cast<int16_t>(income + amount);
    }
}
