// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rankings_probes.cpp The rankings screen's probes: the category and page shown, the
 *  chosen opponent, the date a new fight would get, the booking shown with its purse, and
 *  which stable slots have a fight to come. */
#include "game/career/booking.h"
#include "game/screens/rankings_screen.h"
#include "game/shell/script_probes.h"
#include "game/world/world.h"

namespace {

long long ShownPurse() {
    const int fight = world.shownBooking;
    return fight >= 0 && fight < FIGHT_COUNT ? world.fights[fight].purse : 0;
}

constexpr Probe probes[] = {
    {"view-category", false, [] { return ProbeNumber(world.viewCategory); }},
    {"page-start", false, [] { return ProbeNumber(RankingsPageStart()); }},
    {"opponent", false, [] { return ProbeNumber(world.opponent); }},
    {"fight-month", false, [] { return ProbeNumber(RankingsFightMonth()); }},
    {"fight-year", false, [] { return ProbeNumber(RankingsFightYear()); }},
    {"shown-booking", false, [] { return ProbeNumber(world.shownBooking); }},
    {"shown-purse", false, [] { return ProbeNumber(ShownPurse()); }},
    {"booked-0", false, [] { return ProbeNumber(SlotBooked(0)); }},
    {"booked-1", false, [] { return ProbeNumber(SlotBooked(1)); }},
    {"booked-2", false, [] { return ProbeNumber(SlotBooked(2)); }},
    {"booked-3", false, [] { return ProbeNumber(SlotBooked(3)); }},
    {"booked-4", false, [] { return ProbeNumber(SlotBooked(4)); }},
    {"booked-5", false, [] { return ProbeNumber(SlotBooked(5)); }},
};

} // namespace

const std::span<const Probe> rankingsProbes = probes;
