// SPDX-License-Identifier: GPL-3.0-or-later
/** @file career_driver.cpp The two career policies and the month they play. */
#include "game/sim/career_driver.h"

#include <algorithm>

#include "game/career/booking.h"
#include "game/career/contract_talks.h"
#include "game/career/finances.h"
#include "game/career/market.h"
#include "game/career/new_manager.h"
#include "game/career/next_month.h"
#include "game/career/ranking_view.h"
#include "game/career/training.h"
#include "game/world/messages.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

// The sensible policy renews a contract once four or fewer months are left on it.
constexpr int RENEW_WHEN_MONTHS_LEFT = 4;
// The sensible policy signs more boxers only while the stable holds fewer than four.
constexpr int SENSIBLE_STABLE_SIZE = 4;

// Clicks the popup away, as a player would, and remembers what it said.
CareerEnd Acknowledge(CareerDriver& driver) {
    // Zero or a negative value means no popup is up, and the career goes on.
    if (world.message <= 0) return CareerEnd::PLAYING;
    int message = world.message;
    // The message is recorded before it is dismissed, so career-ending messages appear in
    // driver.messages too.
    driver.messages.push_back(message);
    // A false DismissMessage leaves the career going; a true one means the message ended it, and
    // its number picks the end: 13 bankruptcy, 33 contracts ran out, any other retirement.
    if (!DismissMessage()) return CareerEnd::PLAYING;
    switch (message) {
        case 13: return CareerEnd::BANKRUPT;
        case 33: return CareerEnd::CONTRACTS_RAN_OUT;
        default: return CareerEnd::MANAGER_RETIRED;
    }
}

// Points where the boxer has most to gain, at most nine a type.
void SpreadTraining(int slot) {
    const BoxerRecord& b = world.boxers[world.manager.stable[slot]];
    // Training is reset first, so the spread below starts with no points set.
    ResetTraining(slot);
    int order[TRAINING_TYPES] = {0, 1, 2, 3, 4, 5};
    // Types are ordered by the gap between potential and current skill of the skill each trains,
    // widest first, and stable_sort keeps index order on ties; gaps of 3, 10 and 0 put type 1
    // first.
    std::stable_sort(std::begin(order), std::end(order), [&](int x, int y) {
        int sx = SkillOfTrainingType(x), sy = SkillOfTrainingType(y);
        return b.potential[sx] - b.skill[sx] > b.potential[sy] - b.skill[sy];
    });
    for (int type : order) {
        // Each type is raised until RaiseTraining refuses, so the widest gap fills first and later
        // types get whatever is left.
        while (RaiseTraining(slot, type)) {
        }
    }
}

// Returns the highest level whose price, paid for the given months, fits the money, or 0 when none
// fits; prices 0, 50 and 120 with 900 $ over 8 months give 0, 400 and 960, so level 1.
int HighestAffordable(const int16_t* prices, int levels, int money, int months) {
    int best = 0;
    for (int level = 0; level < levels; ++level) {
        // Every level is checked rather than stopping at the first refusal, so the highest fitting
        // index wins even if prices do not rise with level.
        if (prices[level] * months <= money) best = level;
    }
    return best;
}

void TryBooking(CareerDriver& driver, int slot, bool careful) {
    // Empty or already booked slots get no booking, nor do boxers with fitness below 3 or resting
    // after a top-ten fight.
    if (!IsBoxerIndex(world.manager.stable[slot]) || SlotBooked(slot)) return;
    const int boxer = world.manager.stable[slot];
    const BoxerRecord& own = world.boxers[boxer];
    if (own.fitness < 3 || RestingAfterTopTenFight(slot)) return;
    // Fills world.rankingRows for the boxer's category; row r holds the boxer of rank r + 1.
    BuildRankingRows(own.category);

    int chosenRow = -1;
    if (careful) {
        // The best-ranked opponent in reach whom he outweighs in skill, else the weakest.
        int weakestRow = -1, weakestSum = 1 << 30;
        // Scans from five ranks above to nine below his own, kept within 1..100, so rank 3 scans
        // ranks 1 to 12; he himself and player-owned boxers are skipped.
        for (int rank = std::max(1, own.rank - 5); rank <= std::min(100, own.rank + 9); ++rank) {
            int other = world.rankingRows[rank - 1];
            if (!IsBoxerIndex(other) || other == boxer || world.boxers[other].owner == OWNER_PLAYER)
                continue;
            int sum = FightSkillSum(world.boxers[other]);
            // Only the first, best-ranked opponent whose skill sum is more than 20 below his own
            // is kept, while the weakest is tracked alongside as the fallback.
            if (chosenRow < 0 && sum + 20 < FightSkillSum(own)) chosenRow = rank - 1;
            if (sum < weakestSum) {
                weakestSum = sum;
                weakestRow = rank - 1;
            }
        }
        if (chosenRow < 0) chosenRow = weakestRow;
    } else {
        // Draws a row from own.rank - 6 to own.rank + 10, clamped to the table; rank 10 draws rows
        // 4 to 20, ranks 5 to 21.
        chosenRow = std::clamp(own.rank - 6 + driver.dice.Roll(17), 0, RANKING_ROWS - 1);
    }
    if (chosenRow < 0) return;
    int opponent = ChooseOpponent(slot, chosenRow);
    // ChooseOpponent's popup is cleared before the failure check, so a refused choice still leaves
    // no message up.
    Acknowledge(driver);
    if (opponent < 0) return;
    int month, year;
    NextMonth(month, year);
    if (!careful) {
        // Any month from the next to the same month next year.
        int ahead = driver.dice.Roll(12);
        // Months run 0..11 here: month 10 with 5 ahead gives 15, so the year rises by one and the
        // month becomes 3.
        month += ahead;
        year += month / 12;
        month %= 12;
    }
    BookFight(slot, opponent, month, year);
    Acknowledge(driver);
}

void TrySigning(CareerDriver& driver, int years, int percent) {
    // The switches are set and every filter cleared before the skill search, so no earlier search
    // narrows it.
    world.searchSwitchOne = 0;
    world.searchSwitchTwo = 1;
    for (int16_t& f : world.searchFilters) f = 0;
    SearchBoxers(SEARCH_BY_SKILLS);
    int best = -1, bestPotential = -1;
    for (int i = 0; i < world.searchResultCount; ++i) {
        const BoxerRecord& b = world.boxers[world.searchResults[i]];
        // Only free boxers aged 24 or under qualify; the one with the highest potential sum wins,
        // the earlier result on a tie.
        if (b.age > 24 || b.owner != OWNER_FREE) continue;
        int potential = 0;
        for (int16_t p : b.potential) potential += p;
        if (potential > bestPotential) {
            bestPotential = potential;
            best = world.searchResults[i];
        }
    }
    if (best >= 0) MakeContractOffer(best, years, percent);
    // The popup is cleared even when no offer was made.
    Acknowledge(driver);
}

void SensibleMonth(CareerDriver& driver) {
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (!IsBoxerIndex(world.manager.stable[slot])) continue;
        // Points are spread only while the slot's training pool is positive.
        if (world.trainingPool[slot] > 0) SpreadTraining(slot);
        AcceptSponsorOffer(slot);
        TalkToBoxer(slot);
        // A single click clears whatever popup the sponsor offer and the talk left.
        Acknowledge(driver);
        if (world.boxers[world.manager.stable[slot]].contractMonths <= RENEW_WHEN_MONTHS_LEFT) {
            RenewContract(slot);
            Acknowledge(driver);
        }
    }
    // Equipment is held to a level affordable for eight months, staff for ten.
    ChooseEquipmentLevel(
        HighestAffordable(world.equipmentPrices, EQUIPMENT_LEVELS, world.money, 8));
    ChooseStaffLevel(HighestAffordable(world.staffPrices, STAFF_LEVELS, world.money, 10));
    // Bookings come after training and contracts are settled, one careful attempt per slot.
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) TryBooking(driver, slot, true);
    // Offers a two-year contract at 25 percent, and only with more than 300 $ in the bank.
    if (world.stableCount < SENSIBLE_STABLE_SIZE && world.money > 300) TrySigning(driver, 2, 25);
}

void RandomMonth(CareerDriver& driver) {
    PolicyDice& dice = driver.dice;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (!IsBoxerIndex(world.manager.stable[slot])) continue;
        // Zero to five clicks, each lowering a random type one time in three and raising one
        // otherwise.
        for (int click = dice.Roll(6); click > 0; --click) {
            if (dice.Roll(3) == 0) {
                LowerTraining(slot, dice.Roll(TRAINING_TYPES));
            } else {
                RaiseTraining(slot, dice.Roll(TRAINING_TYPES));
            }
        }
        if (dice.Roll(4) == 0) ResetTraining(slot);
        if (dice.Roll(2) == 0) AcceptSponsorOffer(slot);
        if (dice.Roll(2) == 0) TalkToBoxer(slot);
        Acknowledge(driver);
        if (dice.Roll(4) == 0) RenewContract(slot);
        Acknowledge(driver);
        if (dice.Roll(3) == 0) TryBooking(driver, slot, false);
        if (dice.Roll(20) == 0) {
            int fight = ShownBooking(slot);
            if (fight >= 0) CancelFight(slot, fight);
        }
    }
    // Any level the bank account can carry for a few months; in the red, the cheapest.
    if (dice.Roll(3) == 0) {
        int top = HighestAffordable(world.equipmentPrices, EQUIPMENT_LEVELS, world.money, 4);
        // Roll(top + 1) picks any level from 0 to top.
        ChooseEquipmentLevel(dice.Roll(top + 1));
    }
    if (dice.Roll(3) == 0) {
        int top = HighestAffordable(world.staffPrices, STAFF_LEVELS, world.money, 4);
        ChooseStaffLevel(dice.Roll(top + 1));
    }
    // Years come out as 0..5 and percent as 0..50.
    if (dice.Roll(6) == 0) TrySigning(driver, dice.Roll(6), dice.Roll(51));
    if (dice.Roll(40) == 0 && world.stableCount > 0) {
        // The stable index is drawn below stableCount, which the guard keeps positive.
        ReleaseBoxer(dice.Roll(world.stableCount));
        Acknowledge(driver);
    }
}

} // namespace

// A draw is taken even for n <= 0, so the dice advance one step per call whatever n is.
int PolicyDice::Roll(int n) {
    int value = Next();
    return n > 0 ? value % n : 0;
}

const char* CareerEndName(CareerEnd end) {
    switch (end) {
        case CareerEnd::PLAYING: return "still playing";
        case CareerEnd::BANKRUPT: return "bankrupt: six month-ends in the red";
        case CareerEnd::CONTRACTS_RAN_OUT: return "the last boxer's contract ran out";
        case CareerEnd::MANAGER_RETIRED: return "the manager turned 61";
    }
    // Values outside the enum get an empty name.
    return "";
}

void StartCareer(CareerDriver& driver, int managerAge) {
    // Messages and the world's career flags are cleared first, so nothing from an earlier career
    // carries over.
    driver.messages.clear();
    world.message = 0;
    world.careerOver = 0;
    world.redMonths = 0;
    // The clamped age sets both the starting cash and the stable size before QuickStart runs.
    world.manager.age = static_cast<int16_t>(std::clamp(managerAge, 18, 40));
    world.money = StartingCashForAge(world.manager.age);
    world.stableCount = static_cast<int16_t>(StableSizeForAge(world.manager.age));
    QuickStart();
    // Slot 0 and its boxer are selected once QuickStart has filled the stable.
    world.selectedSlot = 0;
    world.selectedBoxer = world.manager.stable[0];
}

CareerEnd PlayCareerMonth(CareerDriver& driver) {
    // Cleared here so messages hold only this month's.
    driver.messages.clear();
    if (driver.policy == CareerPolicy::SENSIBLE) {
        SensibleMonth(driver);
    } else {
        RandomMonth(driver);
    }

    int rows[FIGHT_ROWS];
    // Negative rows are empty; every row, empty or not, is followed by a click, and a
    // career-ending message returns at once.
    BuildFightRows(rows);
    for (int fight : rows) {
        if (fight >= 0) PlayFightInstantly(fight);
        if (CareerEnd end = Acknowledge(driver); end != CareerEnd::PLAYING) return end;
    }

    // The second press goes on after the contract warning.
    for (int press = 0; press < 3; ++press) {
        int notice = 0;
        NextMonthStep step = NextMonthCommand(notice);
        if (step == NextMonthStep::ADVANCED) {
            // The month advance may raise a chain of news; each click shows the next.
            return Acknowledge(driver);
        }
        if (CareerEnd end = Acknowledge(driver); end != CareerEnd::PLAYING) return end;
    }
    return CareerEnd::PLAYING;
}
