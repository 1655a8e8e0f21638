/** @file month_advance.h The whole world one month on: free agents drift and challenge for
 *  ranks, retired boxers are replaced, contracts run down, everyone ages at the new year, the
 *  books are kept and the month's message raised. */
#pragma once

// The career's part of the month (training, bookkeeping, sponsors, random events) belongs to
// the career rules; they join in through these hooks, and a hook left empty does nothing.
struct MonthAdvanceHooks {
    void (*closeMonthBooks)() = nullptr;        // pay the month, new prices, red months
    void (*closeSlotMonth)(int slot) = nullptr; // talked flag, sponsor months
    void (*trainBoxer)(int slot) = nullptr;     // training, decay, fitness
    void (*offerSponsor)(int slot) = nullptr;   // a sponsor offer may arrive
    void (*openMonthBooks)() = nullptr;         // the new month's rows, charisma income
    void (*raiseRandomEvent)() = nullptr;       // one of the four random events
};
extern MonthAdvanceHooks monthAdvanceHooks;

void AdvanceMonth();

// The pieces, for the tests and the simulator.
void FreeAgentDrift(int boxer);
// Challenger c against the boxer of his category at targetRank; true when c won.
bool Challenge(int challenger, int targetRank);
