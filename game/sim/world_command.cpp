/** @file world_command.cpp The world command. */
#include "game/sim/world_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/sim/sim_options.h"
#include "game/sim/world_report.h"
#include "game/world/generate.h"
#include "game/world/world.h"
#include "game/world/world_json.h"

int RunWorldCommand(int argc, char** argv, int first) {
    SimOptions options(argc, argv, first);
    bool seeded = false, json = false, yearGiven = false;
    long seed = 0, year = 0, month = 4;
    while (const char* arg = options.Next()) {
        if (!std::strcmp(arg, "--seed")) {
            seeded = options.TakeNumber("--seed", 0, 4294967295L, seed);
        } else if (!std::strcmp(arg, "--year")) {
            yearGiven = options.TakeNumber("--year", 1900, 9999, year);
        } else if (!std::strcmp(arg, "--month")) {
            options.TakeNumber("--month", 0, 11, month);
        } else if (!std::strcmp(arg, "--json")) {
            json = true;
        } else {
            options.RefuseUnknown(arg);
        }
        if (options.Failed()) break;
    }
    if (options.Failed()) return options.ReportRefusal();

    SeedGenerator(seeded, static_cast<uint32_t>(seed));
    world.month = static_cast<int32_t>(month);
    if (!GenerateWorld()) return 1;
    if (yearGiven) world.year = static_cast<int32_t>(year);

    std::string text = json ? WorldToJson() : WorldReport();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
