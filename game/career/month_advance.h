// SPDX-License-Identifier: GPL-3.0-or-later
/** @file month_advance.h The whole world one month on: free agents drift and challenge for
 *  ranks, retired boxers are replaced, contracts run down, everyone ages at the new year, the
 *  books are kept and the month's message raised. */
#pragma once

// What a month may bring besides the rules that always run. A test that watches for one
// message can leave out the random events, which would otherwise take the message's place.
struct MonthAdvanceOptions {
    bool randomEvents = true;
};

// The month's bookkeeping, training, sponsor offers and random events are the career's
// rules (finances, training, random events); the advance calls them in their order.
void AdvanceMonth(const MonthAdvanceOptions& options = {});

// The pieces, for the tests and the simulator.
void FreeAgentDrift(int boxer);
// Challenger c against the boxer of his category at targetRank; true when c won.
bool Challenge(int challenger, int targetRank);
