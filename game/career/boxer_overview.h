// SPDX-License-Identifier: GPL-3.0-or-later
/** @file boxer_overview.h What the manager's file on one of his boxers shows: his latest
 *  fights with their results, his ranking month by month, and his potentials as the
 *  manager's scouting sees them. The overview draws these; nothing here draws. */
#pragma once
#include <cstdint>
#include <string>

struct BoxerRecord;

// The fight history: the newest fights first, by their place in the fight table.
constexpr int HISTORY_LINES = 9;

enum HistoryOutcome : uint8_t { HISTORY_WIN, HISTORY_LOSS, HISTORY_DRAW };

struct HistoryEntry {
    int16_t fight;    // its record in world.fights
    int16_t opponent; // a boxer index, -1 when the record names none that exists
    HistoryOutcome outcome;
    float red, green, blue; // the bar under the result line (drawn at alpha 0.6)
};

// The fought fights of the boxer, walking the fight table from its last record down, at
// most HISTORY_LINES of them, whichever side of the record he stood on. Returns how many.
int FightHistory(int boxer, HistoryEntry entries[HISTORY_LINES]);

// "(May/2031) vs. J. Surname": the month and year, the opponent's initial and surname (his
// given name alone when he has no surname).
std::string HistoryHeading(const HistoryEntry& entry);
// "VICTORY by K.O. at 3 round", "LOST by Unanim.Dec. (96-112)", "DRAW by Split Dec. (..)":
// the judges' totals each divided by three, the boxer's own first.
std::string HistoryResult(int boxer, const HistoryEntry& entry);

// The ranking graph: one bar a month, the newest (month 0) on the right.
constexpr int GRAPH_MONTHS = 12;
constexpr int GRAPH_BOTTOM = 345;
constexpr int GRAPH_RANKS = 100; // ranks 1..100 have a bar; 0 and anything else leave a gap

enum GraphTrend : uint8_t { GRAPH_SAME, GRAPH_UP, GRAPH_DOWN };

struct GraphBar {
    bool shown;
    int16_t rank;
    int16_t x1, x2; // the bar's columns, inclusive of x1
    float top;      // rank * 1.5 + 190; the bar runs down to GRAPH_BOTTOM
    GraphTrend trend;
};

// Month k's bar from rankHistory[k]: up (green) when his rank was better than the month
// before, down (red) when worse, the same (grey) when equal, for the oldest month, and when
// the month before holds no rank at all.
void RankGraph(const BoxerRecord& boxer, GraphBar bars[GRAPH_MONTHS]);

// How much of a potential the manager's scouting lets him see: 1 from 15 points, 0.7 from
// 10, 0.5 from 5, 0.3 below.
float PotentialScale(int scouting);
