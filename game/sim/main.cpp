/** @file main.cpp korvanta-sim, the headless simulator: worlds, fights and whole careers on
 *  the same rules the game's screens call, as text or JSON. */
#include <cstdio>
#include <cstring>

#include "engine/tools.h"
#include "game/sim/career_command.h"
#include "game/sim/fight_command.h"
#include "game/sim/world_command.h"

namespace {

const char usage[] =
    "Usage: korvanta-sim COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  world     make a new world and print each weight category with its top ten\n"
    "            --seed N  --year Y  --month M (0..11, default 4)  --json\n"
    "  career    play a whole career month by month and print a line a year\n"
    "            --seed N  --months M (default 432)  --policy sensible|random  --age A\n"
    "            --json (the month-by-month figures and every message)\n"
    "  fight     play K fights between boxers A (the player's corner) and B of a new world\n"
    "            --seed N  --a ID  --b ID  --count K (default 1)  --rounds R (default 12)\n"
    "            --instant (decide each at once from the skill sums)  --json\n"
    "            one fight prints its cards and its play-by-play\n"
    "            --instant --book: the fights one after another on one world, each\n"
    "            booked as the result screen books it (records, ranks, titles, the\n"
    "            purse); prints every fight with both boxers and the manager after it\n"
    "\n"
    "The same seed gives the same world and the same career on every machine.\n"
    "  --help     this text\n"
    "  --version  the simulator's version\n";

struct Command {
    const char* name;
    int (*run)(int argc, char** argv, int first);
};

const Command commands[] = {
    {"world", RunWorldCommand},
    {"career", RunCareerCommand},
    {"fight", RunFightCommand},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!std::strcmp(argv[1], "--version")) {
        std::printf("korvanta-sim %s\n", KORVANTA_VERSION);
        return 0;
    }
    InitProgramFolder(argv[0]);
    for (const Command& command : commands) {
        if (!std::strcmp(argv[1], command.name)) return command.run(argc, argv, 2);
    }
    std::fprintf(stderr, "korvanta-sim: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
