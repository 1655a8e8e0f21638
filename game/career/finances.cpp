// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances.cpp Money in and out, month by month. */
#include "game/career/finances.h"

#include <algorithm>

#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

// Clamping keeps every book access inside the rows: a month index out of range reads and writes
// the nearest row.
int CurrentMonth() {
    return std::clamp(world.month, 0, BOOK_MONTHS - 1);
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < STABLE_SLOTS;
}

} // namespace

// Every price is multiplied by the stable count, so an empty stable prices every level at 0.
void DrawRunningCostPrices() {
    for (int level = 0; level < EQUIPMENT_LEVELS; ++level) {
        // Level 2 with three boxers costs (8 + R(13) + 3) * 3.
        world.equipmentPrices[level] =
            static_cast<int16_t>((2 * level * level + R(5 * level + 3) + 3) * world.stableCount);
    }
    // The extra 5 on level 3 is added after the multiplication, so it does not grow with the
    // stable.
    world.equipmentPrices[3] = static_cast<int16_t>(world.equipmentPrices[3] + 5);
    for (int level = 0; level < STAFF_LEVELS; ++level) {
        // Staff prices have no random part: the factors are 4, 13 and 24 for levels 0, 1 and 2,
        // each times the stable count.
        world.staffPrices[level] =
            static_cast<int16_t>((level * (level + 3) + 5 * level + 4) * world.stableCount);
    }
}

// The month pays the expense rows that OpenMonthBooks and the Choose functions wrote. New prices
// are drawn only after paying, so the month is charged at the prices it was opened with.
void CloseMonthBooks() {
    const int month = CurrentMonth();
    world.money -= world.expense[month][EXPENSE_EQUIPMENT];
    world.money -= world.expense[month][EXPENSE_STAFF];
    DrawRunningCostPrices();
    // The counter stops growing at RED_MONTHS_TO_RUIN. This code never resets it when the bank is
    // in the black.
    if (world.money < 0 && world.redMonths < RED_MONTHS_TO_RUIN) {
        RaiseMessage(MESSAGE_MONTH_IN_THE_RED);
        ++world.redMonths;
    }
    // This check runs in the same call as the increment: a fifth red month followed by a sixth
    // with money still below 0 ends the career at once, and the counter is reset to 0.
    if (world.money < 0 && world.redMonths == RED_MONTHS_TO_RUIN) {
        RaiseMessage(MESSAGE_BANKRUPT);
        world.careerOver = 1;
        world.redMonths = 0;
    }
}

void CloseSlotMonth(int slot) {
    if (!IsSlot(slot)) return;
    world.talked[slot] = 0;
    // Only an accepted deal counts down. A pending offer keeps its months until it is accepted or
    // replaced.
    if (world.sponsorAccepted[slot] && world.sponsorMonths[slot] > 0) --world.sponsorMonths[slot];
}

void OfferSponsor(int slot) {
    if (!IsSlot(slot) || !IsBoxerIndex(world.manager.stable[slot])) return;
    const BoxerRecord& b = world.boxers[world.manager.stable[slot]];
    // An offer comes only to a slot with no months left on record, and only when the draw R((18 -
    // category) * 5) falls below the boxer's charisma. Category 8, for example, draws R(50).
    if (world.sponsorMonths[slot] != 0 || R((18 - b.category) * 5) >= b.skill[CHARISMA]) return;

    // The amount is built in three steps: a base from the category, an optional rank multiplier,
    // then a multiplication by the months. The result is the whole deal, which AcceptSponsorOffer
    // pays in one sum.
    int r = R(99);
    int amount = R(2);
    amount += (17 - b.category) * (R(2) + 1) + 1;
    int kind = R(2) + 1;
    int months = R(12) + 1;
    // Sponsors pay more for the boxers near the top.
    if (r < 25 && b.rank < 30) {
        amount *= R(7) + 1;
        kind = R(3) + 2;
    }
    if (r >= 25 && r <= 49 && b.rank < 50) {
        amount *= R(4) + 1;
        kind = R(3) + 4;
    }
    amount *= months;
    // Clearing the accepted flag makes the new offer PENDING in SponsorOfferStateOf.
    world.sponsorAccepted[slot] = 0;
    world.sponsorAmount[slot] = static_cast<int16_t>(amount);
    world.sponsorKind[slot] = static_cast<int16_t>(kind);
    world.sponsorMonths[slot] = static_cast<int16_t>(months);
}

void OpenMonthBooks() {
    const int month = CurrentMonth();
    // The fourth item of each row is a world's invented past: a month played never fills it.
    for (int item = 0; item < BOOK_ITEMS - 1; ++item) {
        world.income[month][item] = 0;
        world.expense[month][item] = 0;
    }
    int equipment = std::clamp<int>(world.equipmentLevel, 0, EQUIPMENT_LEVELS - 1);
    int staff = std::clamp<int>(world.staffLevel, 0, STAFF_LEVELS - 1);
    world.expense[month][EXPENSE_EQUIPMENT] = world.equipmentPrices[equipment];
    world.expense[month][EXPENSE_STAFF] = world.staffPrices[staff];

    // x is 1 plus a charisma part for each boxer in the stable. Charismas of 50 and 75 give 1 + 2
    // + 3 = 6, and the income is R(6).
    int x = 1;
    for (int16_t boxer : world.manager.stable) {
        if (IsBoxerIndex(boxer)) x = static_cast<int>(x + world.boxers[boxer].skill[CHARISMA] / 25);
    }
    // Negative charisma could bring x to 0 or below; it is raised back to 1 before the draw.
    if (x <= 0) x = 1;
    // What the books show as earned reaches the bank: the income page never shows money
    // the manager did not get.
    const int charisma = R(x);
    world.income[month][INCOME_CHARISMA] = static_cast<int16_t>(charisma);
    world.money += charisma;
}

void ChooseEquipmentLevel(int level) {
    if (level < 0 || level >= EQUIPMENT_LEVELS) return;
    world.equipmentLevel = static_cast<int16_t>(level);
    // This month's expense row is overwritten, so the month-end payment charges the newly chosen
    // level.
    world.expense[CurrentMonth()][EXPENSE_EQUIPMENT] = world.equipmentPrices[level];
}

void ChooseStaffLevel(int level) {
    if (level < 0 || level >= STAFF_LEVELS) return;
    world.staffLevel = static_cast<int16_t>(level);
    world.expense[CurrentMonth()][EXPENSE_STAFF] = world.staffPrices[level];
}

SponsorOfferState SponsorOfferStateOf(int slot) {
    if (!IsSlot(slot) || !IsBoxerIndex(world.manager.stable[slot])) return SponsorOfferState::NONE;
    if (world.sponsorAccepted[slot]) {
        // A deal whose months have run out is over: nothing runs and nothing is on offer.
        return world.sponsorMonths[slot] > 0 ? SponsorOfferState::RUNNING : SponsorOfferState::NONE;
    }
    return world.sponsorAmount[slot] > 0 && world.sponsorMonths[slot] > 0
               ? SponsorOfferState::PENDING
               : SponsorOfferState::NONE;
}

bool AcceptSponsorOffer(int slot) {
    // Only a PENDING offer can be taken; a running deal or a slot without an offer leaves
    // everything unchanged.
    if (SponsorOfferStateOf(slot) != SponsorOfferState::PENDING) return false;
    world.sponsorAccepted[slot] = 1;
    // The whole amount reaches the bank at once and is also added to this month's sponsor income
    // row.
    world.money += world.sponsorAmount[slot];
    int16_t& sponsorIncome = world.income[CurrentMonth()][INCOME_SPONSORS];
    sponsorIncome = static_cast<int16_t>(sponsorIncome + world.sponsorAmount[slot]);
    return true;
}
