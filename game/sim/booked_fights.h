// SPDX-License-Identifier: GPL-3.0-or-later
/** @file booked_fights.h "korvanta-sim fight --instant --book": fights between two boxers
 *  decided at once as the monitor icon decides them and booked as the result screen books
 *  them, one after another on one world, with what each left behind. */
#pragma once
#include <cstdint>
#include <string>

struct BookedFightsRun {
    uint32_t seed;
    int a, b; // boxer A fights from the player's corner
    int count, rounds;
    bool json;
};

// The most fights one run books: each takes a record of the fight table.
constexpr int MOST_BOOKED_FIGHTS = 10000;

// Plays the run on the world as it is (A already the player's) and returns its report: each
// fight's record, both boxers' records, ranks, charisma and potentials after the booking, and
// the manager's counters, money and earnings.
std::string RunBookedFights(const BookedFightsRun& run);
