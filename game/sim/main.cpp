/** @file main.cpp korvanta-sim, the headless simulator: worlds (and later fights and whole
 *  careers) on the same rules the game's screens call, as text or JSON. */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/clock.h"
#include "engine/tools.h"
#include "game/sim/world_report.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"

namespace {

const char usage[] =
    "Usage: korvanta-sim COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  world            make a new world and print each weight category with its top ten\n"
    "\n"
    "Options:\n"
    "  --seed N         seed the random generator (the same seed gives the same world)\n"
    "  --year Y         the calendar year of the new world (default: this year)\n"
    "  --month M        the month index 0..11 the world is made in (default: 4, May)\n"
    "  --json           print the whole world as JSON instead\n"
    "  --help           this text\n"
    "  --version        the simulator's version\n";

struct Options {
    std::string command;
    bool seeded = false;
    uint32_t seed = 0;
    bool yearGiven = false;
    int year = 0;
    int month = 4;
    bool json = false;
};

bool ParseNumber(const char* text, long lo, long hi, long& value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return errno == 0 && *end == '\0' && value >= lo && value <= hi;
}

// 0 when the arguments are good, else the exit status to leave with.
int ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            std::fputs(usage, stdout);
            return -1;
        } else if (!std::strcmp(arg, "--version")) {
            std::printf("korvanta-sim %s\n", KORVANTA_VERSION);
            return -1;
        } else if (!std::strcmp(arg, "--json")) {
            options.json = true;
        } else if (!std::strcmp(arg, "--seed")) {
            if (!ParseNumber(next, 0, 4294967295L, number)) {
                std::fprintf(stderr,
                             "korvanta-sim: --seed needs a whole number from 0 to 4294967295\n");
                return 2;
            }
            options.seeded = true;
            options.seed = static_cast<uint32_t>(number);
            ++i;
        } else if (!std::strcmp(arg, "--year")) {
            if (!ParseNumber(next, 1900, 9999, number)) {
                std::fprintf(stderr, "korvanta-sim: --year needs a year from 1900 to 9999\n");
                return 2;
            }
            options.yearGiven = true;
            options.year = static_cast<int>(number);
            ++i;
        } else if (!std::strcmp(arg, "--month")) {
            if (!ParseNumber(next, 0, 11, number)) {
                std::fprintf(stderr, "korvanta-sim: --month needs a month index from 0 to 11\n");
                return 2;
            }
            options.month = static_cast<int>(number);
            ++i;
        } else if (arg[0] == '-' || !options.command.empty()) {
            std::fprintf(stderr, "korvanta-sim: unknown argument '%s' (try --help)\n", arg);
            return 2;
        } else {
            options.command = arg;
        }
    }
    if (options.command.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (options.command != "world") {
        std::fprintf(stderr, "korvanta-sim: unknown command '%s' (try --help)\n",
                     options.command.c_str());
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    int status = ParseOptions(argc, argv, options);
    if (status != 0) return status < 0 ? 0 : status;

    InitProgramFolder(argv[0]);
    // Like the game: seeded from the clock unless a seed makes the run reproducible.
    Srand(options.seeded ? options.seed
                         : static_cast<uint32_t>(std::time(nullptr)) ^ Milliseconds());
    world.month = options.month;
    if (!GenerateWorld()) return 1;
    if (options.yearGiven) world.year = options.year;

    std::string text = options.json ? WorldToJson() : WorldReport();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
