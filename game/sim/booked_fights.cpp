// SPDX-License-Identifier: GPL-3.0-or-later
/** @file booked_fights.cpp Instant fights booked in sequence, through the rules the next-month
 *  and result screens call: DecideDueFight, BookFightResult, CreditPurse. */
#include "game/sim/booked_fights.h"

#include "engine/cp1252.h"
#include "game/career/booking.h"
#include "game/career/next_month.h"
#include "game/fight/fight_result.h"
#include "game/sim/sim_text.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// A free record of the table set up as a booking sets it: for next month, with the rounds
// asked for and the purse of the two boxers' ranks, but without the rankings' checks (the
// simulator's two boxers may be of any rank and category, and fight again and again in the
// same month). -1 when the table is full.
int BookNextFight(const BookedFightsRun& run) {
    // Takes the first free record, one whose boxerA is -1; a filled record keeps boxerA set, so
    // each call in a run takes a new record, and a run longer than the free records stops early.
    for (int i = 0; i < FIGHT_COUNT; ++i) {
        FightRecord& f = world.fights[i];
        if (f.boxerA != -1) continue;
        const BoxerRecord& a = world.boxers[run.a];
        const BoxerRecord& b = world.boxers[run.b];
        int month, year;
        // The date comes from NextMonth on a world month the run never advances, so every fight of
        // one run carries the same month and year.
        NextMonth(month, year);
        // Clearing the whole record first leaves every field not set below at its default, so
        // nothing from an earlier fight in this slot carries over.
        f = FightRecord{};
        f.boxerA = static_cast<int16_t>(run.a);
        f.boxerB = static_cast<int16_t>(run.b);
        f.month = static_cast<int16_t>(month);
        f.year = static_cast<int16_t>(year);
        f.winner = WINNER_NOT_FOUGHT;
        f.koRound = f.tkoRound = -1;
        f.rounds = static_cast<int16_t>(run.rounds);
        // The purse is priced from both ranks, A's category and both charismas as they stand now,
        // so it follows ranks that earlier fights of the run have moved.
        f.purse = static_cast<int16_t>(
            FightPurse(a.rank, b.rank, a.category, a.skill[CHARISMA], b.skill[CHARISMA]));
        return i;
    }
    return -1;
}

const char* OutcomeWord(FightOutcome outcome) {
    // Gives the lowercase word the JSON "outcome" field carries; OUTCOME_NONE and any value
    // outside the switch fall through to "none".
    switch (outcome) {
        case OUTCOME_DRAW: return "draw";
        case OUTCOME_A_WON: return "a";
        case OUTCOME_B_WON: return "b";
        case OUTCOME_NONE: break;
    }
    return "none";
}

// "won by KO in round 3", "won on the cards, split 90-80", "drew on the cards 100-100".
std::string HowItEnded(const FightRecord& f, FightOutcome outcome) {
    std::string text;
    // A KO round takes precedence over a TKO round, and the cards are used only when neither is
    // positive; the -1 both get at booking means the distance.
    if (f.koRound > 0) {
        Append(text, "by KO in round %d", f.koRound);
    } else if (f.tkoRound > 0) {
        Append(text, "by TKO in round %d", f.tkoRound);
    } else {
        // Each stored score is printed divided by three, so a scoreA of 270 shows as 90; a draw
        // leaves out the unanimous or split word.
        Append(text, "on the cards%s %d-%d (A-B)",
               outcome == OUTCOME_DRAW ? "" : (f.unanimous ? ", unanimous," : ", split,"),
               f.scoreA / 3, f.scoreB / 3);
    }
    return text;
}

void BoxerText(std::string& out, const char* side, int boxer) {
    const BoxerRecord& b = world.boxers[boxer];
    // One indented line per boxer; each potential follows after a single space, in the order of
    // the potential array.
    Append(out, "  %s: %d W %d D %d L (%d KO), rank %d, charisma %.2f, potentials", side, b.wins,
           b.draws, b.losses, b.koWins, b.rank, b.skill[CHARISMA]);
    for (int16_t p : b.potential) Append(out, " %d", p);
    out += "\n";
}

void BoxerJson(std::string& out, int boxer) {
    const BoxerRecord& b = world.boxers[boxer];
    Append(out,
           "{\"wins\":%d,\"draws\":%d,\"losses\":%d,\"koWins\":%d,\"rank\":%d,\"charisma\":%.4f,"
           "\"potential\":[",
           b.wins, b.draws, b.losses, b.koWins, b.rank, b.skill[CHARISMA]);
    // The k ? "," : "" prefix puts a comma before every value but the first, keeping the array
    // valid JSON.
    for (int k = 0; k < SKILL_COUNT; ++k) Append(out, "%s%d", k ? "," : "", b.potential[k]);
    out += "]}";
}

void ManagerJson(std::string& out) {
    const int16_t* c = world.manager.counters;
    Append(out,
           "{\"wins\":%d,\"draws\":%d,\"losses\":%d,\"titlesWon\":%d,\"titlesLost\":%d,"
           "\"money\":%d,\"earnings\":%d}",
           c[COUNTER_WINS], c[COUNTER_DRAWS], c[COUNTER_LOSSES], c[COUNTER_TITLES_WON],
           c[COUNTER_TITLES_LOST], int(world.money), int(world.careerEarnings));
}

} // namespace

std::string RunBookedFights(const BookedFightsRun& run) {
    std::string out;
    // The object and its "fights" array are opened here and closed only after the loop, so the
    // JSON stays whole even when the loop stops early.
    if (run.json) {
        Append(out, "{\"seed\":%u,\"a\":%d,\"b\":%d,\"count\":%d,\"instant\":true,\"book\":true,",
               run.seed, run.a, run.b, run.count);
        out += "\"nameA\":" + JsonString(BoxerDisplayName(run.a)) + ",";
        out += "\"nameB\":" + JsonString(BoxerDisplayName(run.b)) + ",\"fights\":[";
    } else {
        Append(out, "A: %s (#%d), B: %s (#%d)\n", Cp1252ToUtf8(BoxerNameWithNation(run.a)).c_str(),
               run.a, Cp1252ToUtf8(BoxerNameWithNation(run.b)).c_str(), run.b);
        Append(out, "%d fight%s decided instantly and booked, one after another\n", run.count,
               run.count == 1 ? "" : "s");
    }
    for (int n = 1; n <= run.count; ++n) {
        // The monitor icon decides, the move to the result books, the click pays the purse.
        const int record = BookNextFight(run);
        // A full table or a fight DecideDueFight refuses ends the run there, so the report can
        // hold fewer fights than count asked for.
        if (record < 0 || !DecideDueFight(record)) break;
        BookFightResult(record);
        CreditPurse(record);

        // Read after CreditPurse, so the record, the outcome and the cut are those the booking and
        // the payment left behind.
        const FightRecord& f = world.fights[record];
        const FightOutcome outcome = OutcomeOf(record);
        const int cut = PurseCut(record);
        if (run.json) {
            // n > 1 puts a comma before every fight object but the first.
            Append(out,
                   "%s{\"fight\":%d,\"record\":%d,\"outcome\":\"%s\",\"winner\":%d,\"koRound\":%d,"
                   "\"tkoRound\":%d,\"unanimous\":%d,\"scoreA\":%d,\"scoreB\":%d,\"rounds\":%d,"
                   "\"purse\":%d,\"cut\":%d,\"a\":",
                   n > 1 ? "," : "", n, record, OutcomeWord(outcome), f.winner, f.koRound,
                   f.tkoRound, f.unanimous, f.scoreA, f.scoreB, f.rounds, f.purse, cut);
            BoxerJson(out, run.a);
            out += ",\"b\":";
            BoxerJson(out, run.b);
            out += ",\"manager\":";
            ManagerJson(out);
            out += "}";
        } else {
            // Any outcome other than a draw or A's win is printed as "B won".
            const char* who = outcome == OUTCOME_DRAW    ? "a draw"
                              : outcome == OUTCOME_A_WON ? "A won"
                                                         : "B won";
            Append(out, "fight %d (record %d): %s %s; purse %d $, boxer's cut %d $\n", n, record,
                   who, HowItEnded(f, outcome).c_str(), f.purse, cut);
            BoxerText(out, "A", run.a);
            BoxerText(out, "B", run.b);
            // The counters are printed after each fight, so every manager line carries the totals
            // of all fights so far.
            const int16_t* c = world.manager.counters;
            Append(out,
                   "  manager: %d W %d D %d L, titles won %d, lost %d, money %d $, earnings %d $\n",
                   c[COUNTER_WINS], c[COUNTER_DRAWS], c[COUNTER_LOSSES], c[COUNTER_TITLES_WON],
                   c[COUNTER_TITLES_LOST], int(world.money), int(world.careerEarnings));
        }
    }
    if (run.json) out += "]}\n";
    return out;
}
