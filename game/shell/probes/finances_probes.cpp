// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances_probes.cpp The finances screen's probes: its page and panel, the chosen and
 *  browsed levels, the sponsor offer on show, the panel's lines, the button and marker, and
 *  the current month's rows of the books. */
#include <algorithm>

#include "game/screens/finances_screen.h"
#include "game/shell/script_probes.h"
#include "game/ui/hotspots.h"
#include "game/world/world.h"

namespace {

// Indexes into hotspots.records that Shown() checks for the choose button and the chosen marker.
constexpr int CHOOSE_HOTSPOT = 14, CHOSEN_HOTSPOT = 15;

int CurrentMonth() {
    // Keeps the row inside the books, so world.month -1 reads row 0 and world.month BOOK_MONTHS
    // reads row BOOK_MONTHS-1.
    return std::clamp(world.month, 0, BOOK_MONTHS - 1);
}

// The column is a template argument, so each income entry in the table is a plain function with no
// captures; ExpenseItem does the same.
template <int item>
std::string IncomeItem() {
    return ProbeNumber(world.income[CurrentMonth()][item]);
}

template <int item>
std::string ExpenseItem() {
    return ProbeNumber(world.expense[CurrentMonth()][item]);
}

template <int line>
std::string PanelLine() {
    return FinancesPanelLine(line);
}

// A hotspot counts as shown when its group is 0 or more, giving "1", and as hidden when its group
// is negative, giving "0". The index must lie inside hotspots.records.
std::string Shown(int hotspot) {
    return ProbeNumber(hotspots.records[hotspot].group >= 0 ? 1 : 0);
}

// The income and expense probes are numbered by their place in this table, not by the values of
// the INCOME_ and EXPENSE_ constants, so expense-0 is EXPENSE_OTHER.
constexpr Probe probes[] = {
    {"finances-page", false, [] { return ProbeNumber(FinancesPage()); }},
    {"finances-panel", false, [] { return ProbeNumber(FinancesPanel()); }},
    {"equipment-level", false, [] { return ProbeNumber(world.equipmentLevel); }},
    {"browsed-equipment-level", false, [] { return ProbeNumber(world.browsedEquipmentLevel); }},
    {"staff-level", false, [] { return ProbeNumber(world.staffLevel); }},
    {"browsed-staff-level", false, [] { return ProbeNumber(world.browsedStaffLevel); }},
    {"sponsor-slot", false, [] { return ProbeNumber(FinancesSponsorSlot()); }},
    {"sponsor-amount", false,
     [] { return ProbeNumber(world.sponsorAmount[FinancesSponsorSlot()]); }},
    {"sponsor-months", false,
     [] { return ProbeNumber(world.sponsorMonths[FinancesSponsorSlot()]); }},
    {"sponsor-accepted", false,
     [] { return ProbeNumber(world.sponsorAccepted[FinancesSponsorSlot()]); }},
    {"panel-line-0", true, PanelLine<0>},
    {"panel-line-1", true, PanelLine<1>},
    {"panel-line-2", true, PanelLine<2>},
    {"panel-line-3", true, PanelLine<3>},
    {"choose-button", false, [] { return Shown(CHOOSE_HOTSPOT); }},
    {"chosen-marker", false, [] { return Shown(CHOSEN_HOTSPOT); }},
    {"income-0", false, IncomeItem<INCOME_PURSES>},
    {"income-1", false, IncomeItem<INCOME_SPONSORS>},
    {"income-2", false, IncomeItem<INCOME_CHARISMA>},
    {"income-3", false, IncomeItem<INCOME_OTHER>},
    {"expense-0", false, ExpenseItem<EXPENSE_OTHER>},
    {"expense-1", false, ExpenseItem<EXPENSE_EQUIPMENT>},
    {"expense-2", false, ExpenseItem<EXPENSE_STAFF>},
    {"expense-3", false, ExpenseItem<EXPENSE_SUNDRY>},
};

} // namespace

// The span views the static array, which all the probe tables are collected through.
const std::span<const Probe> financesProbes = probes;
