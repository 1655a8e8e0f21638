// SPDX-License-Identifier: GPL-3.0-or-later
/** @file booking.cpp Challenges and the fight schedule. */
#include "game/career/booking.h"

#include "game/career/ranking_view.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

// A boxer whose fitness is below this is refused with MESSAGE_UNFIT.
constexpr int MIN_FITNESS_TO_BOOK = 3;
// Ranks count down toward the top, so own rank minus opponent rank is how many places above him
// the opponent stands.
constexpr int MAX_PLACES_ABOVE = 5;
constexpr int MAX_PLACES_BELOW = 9;
constexpr int MIN_PURSE = 5;

// -1 for a slot out of range or one holding no boxer. PendingFight then answers -1 for it.
int BoxerOfSlot(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS) return -1;
    return IsBoxerIndex(world.manager.stable[slot]) ? world.manager.stable[slot] : -1;
}

// Before or after: the year first, then the month.
bool EarlierDate(const FightRecord& a, const FightRecord& b) {
    return a.year != b.year ? a.year < b.year : a.month < b.month;
}

bool Pending(const FightRecord& f) {
    // A freed record has boxerA -1, so it is never pending.
    return f.boxerA != -1 && f.winner == WINNER_NOT_FOUGHT && MonthsAhead(f.month, f.year) > 0;
}

void FreeRecord(FightRecord& f) {
    // boxerA -1 is what BookFight looks for when it reuses a record. Purse, rounds and the KO
    // rounds are left as they were, because BookFight resets the whole record anyway.
    f.boxerA = -1;
    f.boxerB = -1;
    f.month = 0;
    f.year = 0;
    f.winner = WINNER_NOT_FOUGHT;
}

// A fought fight dated next month means the boxer has already fought for that month.
bool FoughtNextMonth(int boxer) {
    for (const FightRecord& f : world.fights) {
        if (f.boxerA == boxer && f.winner != WINNER_NOT_FOUGHT && DatedNextMonth(f.month, f.year))
            return true;
    }
    return false;
}

} // namespace

void NextMonth(int& month, int& year) {
    // Month 11 of year 5 gives month 0 of year 6.
    month = world.month + 1;
    year = world.year;
    if (month > 11) {
        month = 0;
        ++year;
    }
}

bool DatedNextMonth(int month, int year) {
    // Both tests are needed: one month ahead, and a month within 0..11.
    return MonthsAhead(month, year) == 1 && month >= 0 && month < BOOK_MONTHS;
}

int PendingFight(int boxer) {
    if (!IsBoxerIndex(boxer)) return -1;
    int earliest = -1;
    for (int i = 0; i < FIGHT_COUNT; ++i) {
        const FightRecord& f = world.fights[i];
        if (f.boxerA != boxer || !Pending(f)) continue;
        // EarlierDate is strict, so of two pending fights in the same month the lower index wins.
        if (earliest < 0 || EarlierDate(f, world.fights[earliest])) earliest = i;
    }
    return earliest;
}

bool SlotBooked(int slot) {
    return PendingFight(BoxerOfSlot(slot)) >= 0;
}

void RefreshBookedFlags() {
    // One pass over the fight table for the whole stable (it runs at every save and load).
    int boxers[STABLE_SLOTS];
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        boxers[slot] = BoxerOfSlot(slot);
        world.booked[slot] = 0;
    }
    for (const FightRecord& f : world.fights) {
        // Freed records are skipped, so an empty slot's -1 never matches one of them.
        if (f.boxerA < 0) continue;
        for (int slot = 0; slot < STABLE_SLOTS; ++slot)
            if (boxers[slot] == f.boxerA && Pending(f)) world.booked[slot] = 1;
    }
}

void FreePendingFights(int boxer) {
    if (!IsBoxerIndex(boxer)) return;
    for (FightRecord& f : world.fights) {
        if (f.boxerA == boxer && Pending(f)) FreeRecord(f);
    }
    // Flags are refreshed so the slot no longer shows as booked.
    RefreshBookedFlags();
}

bool WithinChallengeReach(int ownRank, int opponentRank) {
    // From rank 12, ranks 7 up to 21 are within reach, and rank 22 is not.
    return ownRank - opponentRank <= MAX_PLACES_ABOVE && opponentRank - ownRank <= MAX_PLACES_BELOW;
}

bool RestingAfterTopTenFight(int slot) {
    int boxer = BoxerOfSlot(slot);
    // Only a boxer ranked 10 or better rests.
    if (boxer < 0 || world.boxers[boxer].rank > 10) return false;
    for (const FightRecord& f : world.fights) {
        // Only fights of the current calendar year count. In month 5, a fight fought in month 2
        // still rests the boxer, because 5 - 2 < 4.
        if (f.boxerA == boxer && f.winner != WINNER_NOT_FOUGHT && f.year == world.year &&
            world.month - f.month < 4)
            return true;
    }
    return false;
}

int ChooseOpponent(int slot, int row) {
    int boxer = BoxerOfSlot(slot);
    if (boxer < 0) return -1;
    // A row nobody holds chooses nobody; the screen answers it with the refusal sound.
    if (row < 0 || row >= RANKING_ROWS || !IsBoxerIndex(world.rankingRows[row])) return -1;
    // The refusals come in this order, and each one raises its message and leaves world.opponent
    // untouched.
    if (SlotBooked(slot)) {
        RaiseMessage(MESSAGE_ALREADY_BOOKED);
        return -1;
    }
    if (world.boxers[boxer].fitness < MIN_FITNESS_TO_BOOK) {
        RaiseMessage(MESSAGE_UNFIT);
        return -1;
    }
    if (FoughtNextMonth(boxer)) {
        RaiseMessage(MESSAGE_FOUGHT_THIS_MONTH);
        return -1;
    }
    if (RestingAfterTopTenFight(slot)) {
        RaiseMessage(MESSAGE_TOP_TEN_REST);
        return -1;
    }
    int opponent = world.rankingRows[row];
    if (world.boxers[opponent].owner == OWNER_PLAYER) {
        RaiseMessage(MESSAGE_OWN_BOXER_CHOSEN);
        // Choosing one's own boxer also drops any earlier choice.
        world.opponent = -1;
        return -1;
    }
    world.opponent = static_cast<int16_t>(opponent);
    return opponent;
}

int ScheduledRounds(int a, int b) {
    int d = R(10);
    int rounds;
    // d of 7 or more gives 8 rounds between two boxers ranked 26 or lower, and 10 otherwise.
    if (d >= 7) {
        rounds = a < 26 || b < 26 ? 10 : 8;
    } else if (d <= 2) {
        rounds = 12;
    } else {
        rounds = 10;
    }
    // The rank rules override the draw. The over-74 rule comes last, so ranks 5 and 80 get 8 or 10
    // rounds, not 12.
    if (a < 11 || b < 11) rounds = 12;
    if (a > 74 || b > 74) rounds = 8 + 2 * R(2);
    return rounds;
}

int FightPurse(int a, int b, int ownCategory, float ownCharisma, float opponentCharisma) {
    // Ranks 10 and 20 give 30 + 27 = 57. With charisma 50 on both sides and category 3 this is (57
    // + 10 + 10) * 2 + 5 = 159, rounded to 151, then times 1.5 for rank 10, giving 226.
    int p = (101 - a) / 3 + (101 - b) / 3;
    p = static_cast<int>(
        (p + ownCharisma / 5.0 + opponentCharisma / 5.0) * ((18 - ownCategory) / 15.0 + 1) + 5);
    p = p / 10 * 10 + 1; // purses end in 1
    // Rounding can leave as little as 1, which is raised to 5.
    if (p < MIN_PURSE) p = MIN_PURSE;
    if (a < 11 || b < 11) p = static_cast<int>(p * 1.5);
    return p;
}

int BookFight(int slot, int opponent, int month, int year) {
    int boxer = BoxerOfSlot(slot);
    if (boxer < 0) return -1;
    // One fight at a time: the next is booked once this one is fought or cancelled.
    if (SlotBooked(slot)) {
        RaiseMessage(MESSAGE_ALREADY_BOOKED);
        return -1;
    }
    if (!IsBoxerIndex(opponent)) {
        RaiseMessage(MESSAGE_NO_OPPONENT);
        return -1;
    }
    const BoxerRecord& own = world.boxers[boxer];
    const BoxerRecord& other = world.boxers[opponent];
    if (own.category != other.category) {
        RaiseMessage(MESSAGE_OTHER_CATEGORY);
        return -1;
    }
    if (own.rank - other.rank > MAX_PLACES_ABOVE) {
        RaiseMessage(MESSAGE_OPPONENT_RANKED_TOO_HIGH);
        return -1;
    }
    if (other.rank - own.rank > MAX_PLACES_BELOW) {
        RaiseMessage(MESSAGE_OPPONENT_RANKED_TOO_LOW);
        return -1;
    }
    for (int i = 0; i < FIGHT_COUNT; ++i) {
        const FightRecord& f = world.fights[i];
        // Any boxer's booking of this opponent, as the booked side, in the same month blocks this
        // one.
        if (f.boxerA != -1 && f.boxerB == opponent && f.month == month && f.year == year) {
            world.eventBoxer = f.boxerA; // the popup names the boxer who booked him
            RaiseMessage(MESSAGE_OPPONENT_BOOKED_THAT_MONTH);
            return -1;
        }
    }
    // A date the screen's arrows cannot reach would make a fight nobody ever plays.
    const int ahead = MonthsAhead(month, year);
    // This refusal raises no message.
    if (month < 0 || month >= BOOK_MONTHS || ahead < 1 || ahead > LATEST_BOOKING_MONTHS) return -1;

    for (int i = 0; i < FIGHT_COUNT; ++i) {
        FightRecord& f = world.fights[i];
        if (f.boxerA != -1) continue;
        // Starting from a blank record means nothing left over from a freed fight carries into the
        // new one.
        f = FightRecord{};
        f.boxerA = static_cast<int16_t>(boxer);
        f.boxerB = static_cast<int16_t>(opponent);
        f.month = static_cast<int16_t>(month);
        f.year = static_cast<int16_t>(year);
        f.winner = WINNER_NOT_FOUGHT;
        f.koRound = -1;
        f.tkoRound = -1;
        f.rounds = static_cast<int16_t>(ScheduledRounds(own.rank, other.rank));
        f.purse = static_cast<int16_t>(FightPurse(own.rank, other.rank, own.category,
                                                  own.skill[CHARISMA], other.skill[CHARISMA]));
        // Flags are refreshed so that SlotBooked and the screen see the new fight.
        RefreshBookedFlags();
        return i;
    }
    return -1; // ten thousand fights booked: the schedule is full
}

int ShownBooking(int slot) {
    return PendingFight(BoxerOfSlot(slot));
}

int CancellationCost(int fight) {
    // Integer halving: a purse of 151 costs 75.
    return fight >= 0 && fight < FIGHT_COUNT ? world.fights[fight].purse / 2 : 0;
}

bool CancelFight(int slot, int fight) {
    int boxer = BoxerOfSlot(slot);
    if (boxer < 0 || fight < 0 || fight >= FIGHT_COUNT) return false;
    FightRecord& f = world.fights[fight];
    // Only a fight still to come: a fought one is the boxer's history.
    if (f.boxerA != boxer || !Pending(f)) return false;
    // No check of the balance is made before the cost is taken.
    world.money -= CancellationCost(fight);
    FreeRecord(f);
    RefreshBookedFlags();
    return true;
}
