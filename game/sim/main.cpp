// SPDX-License-Identifier: GPL-3.0-or-later
/** @file main.cpp korvanta-sim, the headless simulator: worlds, fights and whole careers on
 *  the same rules the game's screens call, as text or JSON. */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/tools.h"
#include "game/sim/archive_command.h"
#include "game/sim/career_command.h"
#include "game/sim/fight_command.h"
#include "game/sim/world_command.h"

namespace {

// The top-level help text that KCommandLine is given. The list of commands and the exit codes
// described here must stay in step with the commands table and with what each command returns.
const char usage[] =
    "Usage: korvanta-sim COMMAND [OPTION]...\n"
    "The game's headless simulator: worlds, fights and whole careers on the game's own\n"
    "rules, as text or JSON.\n"
    "\n"
    "Commands:\n"
    "  world     make a new world and print each weight category with its top ten\n"
    "            --seed=N  --year=Y  --month=M (0..11, default 4)  --json\n"
    "  career    play a whole career month by month and print a line a year\n"
    "            --seed=N  --months=M (default 432)  --policy=sensible|random  --age=A\n"
    "            --json (the month-by-month figures and every message)\n"
    "  fight     play K fights between boxers A (the player's corner) and B of a new world\n"
    "            --seed=N  --a=ID  --b=ID  --count=K (default 1)  --rounds=R (default 12)\n"
    "            --instant (decide each at once from the skill sums)  --json\n"
    "            one fight prints its cards and its play-by-play\n"
    "            --instant --book: the fights one after another on one world, each\n"
    "            booked as the result screen books it (records, ranks, titles, the\n"
    "            purse); prints every fight with both boxers and the manager after it\n"
    "  archive   print the fights kept in the archive beside a save slot, with their\n"
    "            cards round by round   --slot=N  --fight=K  --replay\n"
    "\n"
    "'korvanta-sim COMMAND --help' tells more of a command. A value may follow its option\n"
    "after '=' or as the next argument (--seed 7). The same seed gives the same world and\n"
    "the same career on every machine.\n"
    "\n"
    "  -h, --help     this text\n"
    "      --version  the simulator's version\n"
    "\n"
    "Exit status: 0 done; 1 no data folder was found, or the output could not be written;\n"
    "2 the command line was not understood. See korvanta-sim(6).\n";

// Pairs a command's name with its entry point. The entry point gets the whole argc and argv, plus
// the index just past the command's name.
struct Command {
    const char* name;
    int (*run)(int argc, char** argv, int first);
};

// The first operand is matched against these names by exact, case-sensitive comparison. Each name
// is unique, so their order does not matter.
const Command commands[] = {
    {"world", RunWorldCommand},
    {"career", RunCareerCommand},
    {"fight", RunFightCommand},
    {"archive", RunArchiveCommand},
};

// An id at or above 1000 cannot collide with the character code of a short option that the parser
// might return.
enum : int { OPTION_VERSION = 1000 };

// Only --version is declared here. The list ends with an all-zero entry, as getopt_long-style
// tables require.
const option options[] = {
    {"version", no_argument, nullptr, OPTION_VERSION},
    {nullptr, 0, nullptr, 0},
};

} // namespace

int main(int argc, char** argv) {
    KCommandLine line("korvanta-sim", usage, argc, argv, options, true);
    while (int id = line.Next()) {
        if (id == OPTION_VERSION) {
            std::printf("korvanta-sim %s\n", KORVANTA_VERSION);
            return 0;
        }
    }
    // Once the parser has ended the run itself, its status is the exit status and no command is
    // run.
    if (line.Ended()) return line.Status();
    const std::vector<const char*> operands = line.Operands();
    if (operands.empty()) {
        // With no command, Refuse records a command-line error and Status returns it.
        line.Refuse("a command is needed: world, career, fight or archive");
        return line.Status();
    }
    // Operands() are the tail of argv: the command sits where they start.
    const int first = argc - static_cast<int>(operands.size()) + 1;
    for (const Command& command : commands) {
        if (std::strcmp(operands[0], command.name) != 0) continue;
        // The program folder is set up only once a known command has been matched.
        InitProgramFolder(argv[0]);
        // The command's name and its options reach the command as its own argument list, through
        // CommandArgc and CommandArgv. For example, "korvanta-sim fight --seed 7" has argc 4 and
        // the three operands "fight", "--seed", "7", so first is 4 - 3 + 1 = 2. The command then
        // sees argv + 1, starting at "fight", with a count of 3.
        return command.run(argc, argv, first);
    }
    // No name matched, so the run is refused with the unknown word quoted.
    line.Refuse(std::string("unknown command '") + operands[0] + "'");
    return line.Status();
}
