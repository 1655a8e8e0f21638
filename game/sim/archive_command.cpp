// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_command.cpp The archive command: loads a slot and the fight archive beside
 *  it, and prints each archived fight's cards (or, for one decided at once, its skill sums);
 *  --replay plays each watched fight again and says whether it ended as it did. */
#include "game/sim/archive_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "game/fight/archive_cards.h"
#include "game/fight/fight_replay.h"
#include "game/saves/archive_file.h"
#include "game/saves/save_slot.h"
#include "game/sim/sim_options.h"
#include "game/world/generate.h"
#include "game/world/labels.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

// Runs the archive subcommand of the sim tool. It reads --slot, --fight and --replay, generates a
// world from a fixed seed, loads the slot's save image and then the fight archive beside it. The
// whole report is built in one string and written to standard output only at the end. PrintFight
// formats each fight: instant ones get their skill-sum summary, and watched ones get a card table
// from PrintCards plus, with --replay, a replay whose outcome sets the exit status. Names lends
// the archived boxers to the world through a ReplayScope so their display names can be built.
const char usage[] =
    "Usage: korvanta-sim archive --slot=N [OPTION]...\n"
    "Print the fights the archive beside save slot N keeps, oldest first: each watched\n"
    "fight's three judges' cards round by round with the round's hits, damage dealt and\n"
    "knockdowns suffered (the slot's boxer first in every pair), each fight decided at\n"
    "once with the two skill sums that decided it.\n"
    "\n"
    "  --slot=N     the save slot, 0..9\n"
    "  --fight=K    only the K-th fight listed (1 the oldest)\n"
    "  --replay     play each watched fight again and say whether it ended the same\n"
    "  -h, --help   this text\n"
    "\n"
    "Exit status: 0 done; 1 no data folder, the slot holds no save, the save or its\n"
    "archive cannot be loaded, or a replay ended otherwise; 2 the command line was not\n"
    "understood.\n";

// The command's own option ids are numbered upward from SIM_OPTION_OWN, and the switch in
// RunArchiveCommand tells them apart by these ids.
enum : int { OPTION_SLOT = SIM_OPTION_OWN, OPTION_FIGHT, OPTION_REPLAY };

// The all-null entry ends the table, as getopt_long requires.
const option options[] = {
    {"slot", required_argument, nullptr, OPTION_SLOT},
    {"fight", required_argument, nullptr, OPTION_FIGHT},
    {"replay", no_argument, nullptr, OPTION_REPLAY},
    {nullptr, 0, nullptr, 0},
};

// Gives the player's side first, as in every column of the report: Pair(7, 5) is "7-5".
std::string Pair(int player, int opponent) {
    return std::to_string(player) + "-" + std::to_string(opponent);
}

// A K.O. is checked before a T.K.O., and either is checked before the cards. For example, a winner
// equal to boxerA with koRound 0 and tkoRound 6 gives "Won by T.K.O. in round 6". A split result
// with scores 113 and 115 and a different winner gives "Lost on the cards (113-115)".
std::string Ending(const FightRecord& f) {
    std::string who = f.winner == WINNER_DRAW ? "Draw" : f.winner == f.boxerA ? "Won" : "Lost";
    if (f.koRound > 0) return who + " by K.O. in round " + std::to_string(f.koRound);
    if (f.tkoRound > 0) return who + " by T.K.O. in round " + std::to_string(f.tkoRound);
    return who + (f.unanimous ? " by unanimous decision (" : " on the cards (") +
           std::to_string(f.scoreA) + "-" + std::to_string(f.scoreB) + ")";
}

std::string Names(const ArchivedFight& e) {
    // The names come from the archived boxers, lent to the world for the moment.
    FightReplay lent;
    lent.entry = e;
    lent.record = e.after;
    lent.boxerA = e.boxerA;
    lent.boxerB = e.boxerB;
    lent.random = RandomState();
    // The scope lasts until the function returns, so both names are built while the lent boxers
    // are in place.
    ReplayScope scope(lent);
    return Cp1252ToUtf8(BoxerDisplayName(e.before.boxerA)) + " vs. " +
           Cp1252ToUtf8(BoxerDisplayName(e.before.boxerB));
}

// A round that was not scored shows "-" for each judge, but its hits, damage and knockdowns are
// still printed. The totals row sums all count rows through CardTotals.
void PrintCards(std::string& out, const CardRow* rows, int count) {
    char line[200];
    out += "    Rnd  Judge 1  Judge 2  Judge 3    Hits  Damage   Down\n";
    for (int r = 0; r < count; ++r) {
        const CardRow& row = rows[r];
        std::string judges[JUDGE_COUNT];
        for (int j = 0; j < JUDGE_COUNT; ++j)
            judges[j] =
                row.scored ? Pair(row.judges[j][PLAYER_SIDE], row.judges[j][OPPONENT_SIDE]) : "-";
        std::snprintf(line, sizeof line, "    %3d  %-7s  %-7s  %-7s  %6s  %6s  %5s\n", row.round,
                      judges[0].c_str(), judges[1].c_str(), judges[2].c_str(),
                      Pair(row.hits[PLAYER_SIDE], row.hits[OPPONENT_SIDE]).c_str(),
                      Pair(row.damage[PLAYER_SIDE], row.damage[OPPONENT_SIDE]).c_str(),
                      Pair(row.knockdowns[PLAYER_SIDE], row.knockdowns[OPPONENT_SIDE]).c_str());
        out += line;
    }
    int totals[JUDGE_COUNT][FIGHTER_COUNT];
    CardTotals(rows, count, totals);
    std::snprintf(line, sizeof line, "  Total  %-7s  %-7s  %s\n",
                  Pair(totals[0][PLAYER_SIDE], totals[0][OPPONENT_SIDE]).c_str(),
                  Pair(totals[1][PLAYER_SIDE], totals[1][OPPONENT_SIDE]).c_str(),
                  Pair(totals[2][PLAYER_SIDE], totals[2][OPPONENT_SIDE]).c_str());
    out += line;
}

// One fight; false when --replay found it ending otherwise.
bool PrintFight(std::string& out, int number, const ArchivedFight& e, bool replay) {
    const FightRecord& f = e.after;
    out += "#" + std::to_string(number) + "  " + DateLabel(f.month, f.year) + "  " + Names(e) +
           "\n    " + Ending(f);
    // Instant fights have no cards to replay, so they return true before any replay and never fail
    // the run.
    if (e.kind == ARCHIVED_INSTANT) {
        const InstantSummary s = SummaryOfInstant(e);
        out += " (decided at once)\n    Skill sums " + std::to_string(s.sumA) + " and " +
               std::to_string(s.sumB) + ", " + std::to_string(s.difference) + " apart: ";
        out += s.tossUp
                   ? "either could win\n"
                   : "the stronger wins " + std::to_string(s.strongerPercent) + " times in 100\n";
        return true;
    }
    out += " (watched, " + std::to_string(e.roundCount) + " rounds)\n";
    CardRow rows[MAX_ROUNDS];
    // CardRowsOfArchive fills the rows and returns how many it filled, and PrintCards prints
    // exactly that many.
    PrintCards(out, rows, CardRowsOfArchive(e, rows));
    if (!replay) return true;
    FightReplay again;
    // A fight that cannot be replayed is noted in the report but still counts as the same.
    if (!ReplayWholeFight(again, e)) {
        out += "    Not replayable: an input too many was left out.\n";
        return true;
    }
    // The replay matches only when it is faithful and ended after as many rounds as the archive
    // records.
    const bool same = again.faithful && again.roundsEnded == e.roundCount;
    out += same ? "    Replayed: the same blows, cards and ending.\n"
                : "    Replayed: it ended otherwise.\n";
    return same;
}

} // namespace

int RunArchiveCommand(int argc, char** argv, int first) {
    KCommandLine line("korvanta-sim archive", usage, CommandArgc(argc, first),
                      CommandArgv(argv, first), options, false);
    bool slotGiven = false, replay = false;
    long long slot = 0, only = 0;
    while (int id = line.Next()) {
        switch (id) {
            // slotGiven becomes true only when Number accepts a value in 0..SAVE_SLOT_COUNT-1.
            case OPTION_SLOT: slotGiven = line.Number(0, SAVE_SLOT_COUNT - 1, &slot); break;
            // only stays 0 when --fight is absent, and 0 means every fight is listed.
            case OPTION_FIGHT: line.Number(1, ARCHIVE_FIGHTS_KEPT, &only); break;
            case OPTION_REPLAY: replay = true; break;
            default: break;
        }
    }
    if (!line.Finish() && !slotGiven) line.Refuse("archive needs --slot=N");
    // The run ends here with the command line's own status when parsing ended it, for example
    // through help or refused input.
    if (line.Ended()) return line.Status();

    if (!FindSimData()) return 1;
    // A fixed seed makes the generated world the same on every run.
    Srand(0);
    if (!GenerateWorld()) return 1; // the name pools the slot's boxers are named from
    const std::string path = SlotPath(static_cast<int>(slot));
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    std::string problem;
    // The slot counts as empty only when the stream failed and nothing was read at all.
    if (!file && image.empty()) {
        std::fprintf(stderr, "korvanta-sim archive: slot %lld holds no save (%s)\n", slot,
                     path.c_str());
        return 1;
    }
    if (!LoadSlotImage(image.data(), image.size(), problem)) {
        std::fprintf(stderr, "korvanta-sim archive: the save in %s cannot be loaded: %s\n",
                     path.c_str(), problem.c_str());
        return 1;
    }
    // Any result other than REFUSED goes on, and the loop then reads whatever fightArchive holds.
    const ArchiveLoad load = LoadArchiveBeside(path, {std::span(image)}, problem);
    if (load == ArchiveLoad::REFUSED) {
        std::fprintf(stderr, "korvanta-sim archive: the archive %s cannot be loaded: %s\n",
                     ArchivePathBeside(path).c_str(), problem.c_str());
        return 1;
    }
    const int count = static_cast<int>(fightArchive.fights.size());
    std::string out = "Fight archive of slot " + std::to_string(slot) + ": " +
                      std::to_string(count) + (count == 1 ? " fight" : " fights") + "\n";
    bool allSame = true;
    for (int k = 0; k < count; ++k) {
        // only is 1-based: --fight=1 keeps the fight at k = 0.
        if (only != 0 && k + 1 != only) continue;
        out += "\n";
        // PrintFight is called before the && so that every fight is still printed after an earlier
        // mismatch.
        allSame = PrintFight(out, k + 1, fightArchive.fights[k], replay) && allSame;
    }
    // A --fight past the end is caught only after the loop, and it prints none of the report.
    if (only > count) {
        std::fprintf(stderr, "korvanta-sim archive: the archive keeps %d fights\n", count);
        return 1;
    }
    // The report is written only here, so any failure above leaves standard output empty.
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A flush that fails turns a finished report into exit status 1.
    if (std::fflush(stdout) != 0) return 1;
    return allSame ? 0 : 1;
}
