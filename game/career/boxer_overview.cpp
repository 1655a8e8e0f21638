// SPDX-License-Identifier: GPL-3.0-or-later
/** @file boxer_overview.cpp The fight history, the ranking graph and the scouting's view
 *  of potentials. */
#include "game/career/boxer_overview.h"

#include <string_view>

#include "game/world/labels.h"
#include "game/world/text_format.h"
#include "game/world/world.h"

namespace {

// The bar colours of the history: green for a win, red for a loss, blue for a draw.
struct Colour {
    float red, green, blue;
};
// Indexed by the HistoryOutcome value, so the rows must stay in the enum's order: win 0, loss 1,
// draw 2.
constexpr Colour outcomeColours[] = {
    {0.0f, 0.8f, 0.0f}, // win
    {0.8f, 0.0f, 0.0f}, // loss
    {0.0f, 0.0f, 0.6f}, // draw
};

// Bar k runs from 297 - 16 - 21k to 297 - 21k, so month 0 spans 281..297, month 11 spans 50..66,
// and each bar has a 5-column gap to the next.
constexpr int GRAPH_RIGHT = 297, GRAPH_BAR_WIDTH = 16, GRAPH_STEP = 21;
// The top is rank * 1.5 + 190: rank 1 gives 191.5 and rank 100 gives 340, just above GRAPH_BOTTOM.
// A better rank therefore draws a taller bar.
constexpr float GRAPH_TOP = 190, GRAPH_SCALE = 1.5f;

bool Fought(const FightRecord& f) {
    return f.winner != WINNER_NOT_FOUGHT;
}

// A draw is checked first. Any other winner value that is not this boxer counts as a loss. Callers
// only pass fights that Fought accepts, so WINNER_NOT_FOUGHT never reaches this.
HistoryOutcome OutcomeFor(int boxer, const FightRecord& f) {
    if (f.winner == WINNER_DRAW) return HISTORY_DRAW;
    return f.winner == boxer ? HISTORY_WIN : HISTORY_LOSS;
}

// The default branch covers HISTORY_DRAW and any out-of-range outcome.
const char* ResultWord(HistoryOutcome outcome) {
    switch (outcome) {
        case HISTORY_WIN: return "VICTORY";
        case HISTORY_LOSS: return "LOST";
        default: return "DRAW";
    }
}

} // namespace

int FightHistory(int boxer, HistoryEntry entries[HISTORY_LINES]) {
    if (!IsBoxerIndex(boxer)) return 0;
    int count = 0;
    // The table is read from its highest index down, so higher records are treated as newer. The
    // loop stops at HISTORY_LINES entries, and fewer are returned when fewer fought fights name
    // the boxer.
    for (int i = FIGHT_COUNT - 1; i >= 0 && count < HISTORY_LINES; --i) {
        const FightRecord& f = world.fights[i];
        // A fight he was challenged to is his as much as one he booked.
        if ((f.boxerA != boxer && f.boxerB != boxer) || !Fought(f)) continue;
        // The other side may hold an index that names no boxer, such as the -1 a new career writes
        // into boxerA. The entry stores -1 for it, so HistoryHeading never indexes with it.
        const int opponent = f.boxerA == boxer ? f.boxerB : f.boxerA;
        const HistoryOutcome outcome = OutcomeFor(boxer, f);
        const Colour& c = outcomeColours[outcome];
        entries[count++] = {static_cast<int16_t>(i),
                            static_cast<int16_t>(IsBoxerIndex(opponent) ? opponent : -1),
                            outcome,
                            c.red,
                            c.green,
                            c.blue};
    }
    return count;
}

std::string HistoryHeading(const HistoryEntry& entry) {
    // The entry is checked on its own account, so one that was never filled or is out of range
    // yields an empty line instead of reading outside the table.
    if (entry.fight < 0 || entry.fight >= FIGHT_COUNT) return {};
    const FightRecord& f = world.fights[entry.fight];
    // A month outside the book rows prints as nothing, giving a heading like "(/2031) vs. ...".
    const char* month =
        f.month >= 0 && f.month < BOOK_MONTHS ? world.monthAbbreviations[f.month] : "";
    std::string_view given, surname;
    if (IsBoxerIndex(entry.opponent)) {
        given = FirstNameOf(world.boxers[entry.opponent]);
        surname = SurnameOf(world.boxers[entry.opponent]);
    }
    // With no opponent or no surname, only the given name (or nothing) follows "vs.". Otherwise
    // "%.1s" keeps just the first character of the given name as the initial.
    if (surname.empty()) return FormatText("(%s/%d) vs. %s", month, int(f.year), given);
    return FormatText("(%s/%d) vs. %.1s. %s", month, int(f.year), given, surname);
}

std::string HistoryResult(int boxer, const HistoryEntry& entry) {
    if (entry.fight < 0 || entry.fight >= FIGHT_COUNT) return {};
    const FightRecord& f = world.fights[entry.fight];
    const char* word = ResultWord(entry.outcome);
    // A K.O. round is checked before a T.K.O. round, so a record with both reports the K.O. Only
    // when neither is positive does the decision line follow.
    if (f.koRound > 0) return FormatText("%s by K.O. at %d round", word, int(f.koRound));
    if (f.tkoRound > 0) return FormatText("%s by T.K.O. at %d round", word, int(f.tkoRound));
    const bool ownIsA = f.boxerA == boxer;
    // Integer division truncates each total: a scoreA of 290 and a scoreB of 336 print as 96-112
    // for boxer A. A boxer who is not boxerA is read as side B.
    const int own = (ownIsA ? f.scoreA : f.scoreB) / 3;
    const int other = (ownIsA ? f.scoreB : f.scoreA) / 3;
    return FormatText(f.unanimous ? "%s by Unanim.Dec. (%d-%d)" : "%s by Split Dec. (%d-%d)", word,
                      own, other);
}

void RankGraph(const BoxerRecord& boxer, GraphBar bars[GRAPH_MONTHS]) {
    for (int k = 0; k < GRAPH_MONTHS; ++k) {
        const int rank = boxer.rankHistory[k];
        GraphBar& bar = bars[k];
        bar.rank = static_cast<int16_t>(rank);
        // A rank of 0 or above 100 still gets its columns and top computed, but it is marked
        // hidden.
        bar.shown = rank >= 1 && rank <= GRAPH_RANKS;
        bar.x1 = static_cast<int16_t>(GRAPH_RIGHT - GRAPH_BAR_WIDTH - GRAPH_STEP * k);
        bar.x2 = static_cast<int16_t>(GRAPH_RIGHT - GRAPH_STEP * k);
        bar.top = static_cast<float>(rank) * GRAPH_SCALE + GRAPH_TOP;
        bar.trend = GRAPH_SAME;
        // The oldest month, k = 11, has no earlier month and stays GRAPH_SAME. A smaller rank
        // number is the better rank: 12 after 15 is up, and 15 after 12 is down.
        if (k + 1 < GRAPH_MONTHS) {
            // A month before the boxer had any rank tells nothing about the way he went.
            const int before = boxer.rankHistory[k + 1];
            if (before != 0 && rank < before) bar.trend = GRAPH_UP;
            if (before != 0 && rank > before) bar.trend = GRAPH_DOWN;
        }
    }
}

// The thresholds are tested from the top, so any value below 5, negatives included, gets 0.3.
float PotentialScale(int scouting) {
    if (scouting >= 15) return 1.0f;
    if (scouting >= 10) return 0.7f;
    if (scouting >= 5) return 0.5f;
    return 0.3f;
}
