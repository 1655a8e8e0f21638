// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_checks.cpp The range checks a loaded save must pass. */
#include "game/saves/save_checks.h"

#include <cstring>

#include "game/world/world.h"

namespace {

constexpr int PORTRAIT_COUNT = 38;
constexpr int OVERVIEW_TABS = 4;

class Checker {
public:
    std::string problem;

    // Records the first value outside lo..hi.
    bool InRange(const char* what, int value, int lo, int hi) {
        if (problem.empty() && (value < lo || value > hi)) {
            problem = std::string(what) + " is " + std::to_string(value) + ", outside " +
                      std::to_string(lo) + ".." + std::to_string(hi);
        }
        return problem.empty();
    }
    bool BoxerOrNone(const char* what, int value) {
        return InRange(what, value, -1, BOXER_COUNT - 1);
    }
    void Fail(const std::string& why) {
        if (problem.empty()) problem = why;
    }
};

void CheckBoxers(const World& w, Checker& c) {
    for (int i = 0; i < BOXER_COUNT && c.problem.empty(); ++i) {
        const BoxerRecord& b = w.boxers[i];
        std::string who = "boxer " + std::to_string(i) + "'s ";
        c.InRange((who + "category").c_str(), b.category, 1, CATEGORY_COUNT);
        c.InRange((who + "nation").c_str(), b.nation, 1, NATION_COUNT);
        c.InRange((who + "first name").c_str(), b.firstName, 0, w.firstNameCount);
        c.InRange((who + "surname").c_str(), b.lastName, 0, w.surnameCount);
        c.InRange((who + "portrait").c_str(), b.portrait, 1, PORTRAIT_COUNT);
        c.InRange((who + "rank").c_str(), b.rank, 0, BOXER_COUNT);
        for (int16_t r : b.rankHistory) c.InRange((who + "past rank").c_str(), r, 0, BOXER_COUNT);
        if (b.owner != OWNER_FREE && b.owner != OWNER_PLAYER && b.owner != OWNER_RETIRED) {
            c.Fail(who + "owner is " + std::to_string(b.owner));
        }
        for (int s = 0; s < SKILL_COUNT; ++s) {
            // NaN fails both comparisons and is caught here too.
            if (!(b.skill[s] >= -1000.0f && b.skill[s] <= 1000.0f))
                c.Fail(who + "skill is not a number");
        }
    }
}

void CheckStable(const World& w, Checker& c) {
    int occupied = 0;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        int boxer = w.manager.stable[slot];
        if (!c.BoxerOrNone("a stable boxer", boxer) || boxer < 0) continue;
        ++occupied;
        for (int other = 0; other < slot; ++other) {
            if (w.manager.stable[other] == boxer) c.Fail("a boxer stands in two stable slots");
        }
        if (w.boxers[boxer].owner != OWNER_PLAYER) c.Fail("a stable boxer is not under contract");
    }
    c.InRange("the stable count", w.stableCount, 0, STABLE_SLOTS);
    if (occupied > w.stableCount) c.Fail("the stable holds more boxers than its count");
    for (uint8_t flag : w.booked) c.InRange("a booked flag", flag, 0, 1);
    for (uint8_t flag : w.talked) c.InRange("a talked flag", flag, 0, 1);
    c.InRange("the manager's nation", w.manager.nation, 1, NATION_COUNT);
    c.InRange("the months in the red", w.redMonths, 0, 6);
    c.InRange("the manager-age notice", w.managerAgeNoticeShown, 0, 1);
    c.InRange("the contract warning", w.contractWarningShown, 0, 1);
}

void CheckFights(const World& w, Checker& c) {
    for (int i = 0; i < FIGHT_COUNT && c.problem.empty(); ++i) {
        const FightRecord& f = w.fights[i];
        if (f.boxerA == -1) continue;
        std::string which = "fight " + std::to_string(i) + "'s ";
        c.InRange((which + "first boxer").c_str(), f.boxerA, 0, BOXER_COUNT - 1);
        c.InRange((which + "second boxer").c_str(), f.boxerB, 0, BOXER_COUNT - 1);
        c.InRange((which + "month").c_str(), f.month, 0, BOOK_MONTHS - 1);
        if (f.winner != WINNER_NOT_FOUGHT && f.winner != WINNER_DRAW) {
            c.InRange((which + "winner").c_str(), f.winner, 0, BOXER_COUNT - 1);
        }
    }
}

void CheckSelections(const World& w, Checker& c) {
    c.InRange("the month", w.month, 0, BOOK_MONTHS - 1);
    c.BoxerOrNone("the selected boxer", w.selectedBoxer);
    c.InRange("the overview tab", w.overviewTab, 0, OVERVIEW_TABS);
    c.InRange("the selected slot", w.selectedSlot, -1, STABLE_SLOTS - 1);
    c.InRange("the rankings category", w.viewCategory, 0, CATEGORY_COUNT);
    c.InRange("the shown booking", w.shownBooking, -1, FIGHT_COUNT - 1);
    c.BoxerOrNone("the chosen opponent", w.opponent);
    c.BoxerOrNone("the boxer under negotiation", w.negotiatingBoxer);
    c.InRange("the equipment level", w.equipmentLevel, 0, EQUIPMENT_LEVELS - 1);
    c.InRange("the browsed equipment level", w.browsedEquipmentLevel, 0, EQUIPMENT_LEVELS - 1);
    c.InRange("the staff level", w.staffLevel, 0, STAFF_LEVELS - 1);
    c.InRange("the browsed staff level", w.browsedStaffLevel, 0, STAFF_LEVELS - 1);
    c.InRange("the search result count", w.searchResultCount, 0, BOXER_COUNT);
    for (int i = 0; i < w.searchResultCount && c.problem.empty(); ++i) {
        c.InRange("a search result", w.searchResults[i], 0, BOXER_COUNT - 1);
    }
    for (int16_t row : w.rankingRows) c.BoxerOrNone("a ranking row", row);
    for (int16_t r : w.recentResults) c.InRange("a recent result", r, 0, 3);
    if (!std::memchr(w.managerName, '\0', sizeof w.managerName))
        c.Fail("the manager's name has no end");
}

} // namespace

bool CheckLoadedWorld(const World& w, std::string& problem) {
    Checker c;
    CheckSelections(w, c);
    CheckStable(w, c);
    CheckBoxers(w, c);
    CheckFights(w, c);
    problem = c.problem;
    return problem.empty();
}
