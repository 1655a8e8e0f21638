// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_command.cpp The world command. */
#include "game/sim/world_command.h"

#include <cstdio>
#include <string>

#include "game/sim/sim_options.h"
#include "game/sim/world_report.h"
#include "game/world/generate.h"
#include "game/world/world.h"
#include "game/world/world_json.h"

namespace {

const char usage[] =
    "Usage: korvanta-sim world [OPTION]...\n"
    "Make a new world and print each weight category with its top ten.\n"
    "\n"
    "  --seed=N     the world of seed N (the same on every machine); default the clock\n"
    "  --year=Y     the year the world starts in (1900..9999); default this year\n"
    "  --month=M    the month it starts in, 0 (January) .. 11; default 4\n"
    "  --json       every boxer, nation and category as JSON\n"
    "  -h, --help   this text\n";

// These ids start at SIM_OPTION_OWN, so they cannot clash with the shared seed and json ids.
enum : int { OPTION_YEAR = SIM_OPTION_OWN, OPTION_MONTH };

const option options[] = {
    {"seed", required_argument, nullptr, SIM_OPTION_SEED},
    {"year", required_argument, nullptr, OPTION_YEAR},
    {"month", required_argument, nullptr, OPTION_MONTH},
    {"json", no_argument, nullptr, SIM_OPTION_JSON},
    {nullptr, 0, nullptr, 0},
};

} // namespace

int RunWorldCommand(int argc, char** argv, int first) {
    // The parser sees only this command's part of argv, starting at its name.
    KCommandLine line("korvanta-sim world", usage, CommandArgc(argc, first),
                      CommandArgv(argv, first), options);
    bool seeded = false, json = false, yearGiven = false;
    // Month defaults to 4, as the usage text states.
    long long seed = 0, year = 0, month = 4;
    while (int id = line.Next()) {
        switch (id) {
            // The range covers every uint32_t value, so the later cast keeps the seed exactly.
            // seeded is true only when the number was accepted.
            case SIM_OPTION_SEED: seeded = line.Number(0, 4294967295LL, &seed); break;
            case OPTION_YEAR: yearGiven = line.Number(1900, 9999, &year); break;
            case OPTION_MONTH: line.Number(0, 11, &month); break;
            case SIM_OPTION_JSON: json = true; break;
            default: break;
        }
    }
    // A nonzero Finish, such as after help or a bad option, ends the command with the parser's
    // status before any world is made.
    if (line.Finish()) return line.Status();

    // The data folder must be found before the generator is seeded and the world is generated.
    // Without it, the exit code is 1.
    if (!FindSimData()) return 1;
    SeedGenerator(seeded, static_cast<uint32_t>(seed));
    // The month is stored before generation so GenerateWorld runs with it.
    world.month = static_cast<int32_t>(month);
    if (!GenerateWorld()) return 1;
    // The year is written only after generation, so it overrides whatever year the generated world
    // holds.
    if (yearGiven) world.year = static_cast<int32_t>(year);

    std::string text = json ? WorldToJson() : WorldReport();
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A failed flush gives exit code 1, matching the "output could not be written" status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
