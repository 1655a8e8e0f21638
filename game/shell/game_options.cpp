// SPDX-License-Identifier: GPL-3.0-or-later
/** @file game_options.cpp The game's options, read the GNU way. */
#include "game/shell/game_options.h"

#include <cstring>

#include "engine/command_line.h"

namespace {

// The same text is given to KCommandLine and returned by GameUsage.
const char usage[] =
    "Usage: korvanta [OPTION]...\n"
    "A boxing management game: a stable of up to six boxers in a living world.\n"
    "\n"
    "  --seed=N              make the worlds of this run from seed N (the same on every\n"
    "                        machine) instead of the clock\n"
    "  --renderer=gl|soft    draw the game with OpenGL or the software renderer, whatever\n"
    "                        the launcher's \"use DirectX\" option says\n"
    "  --windowed            open the game in a window this time\n"
    "  --fullscreen          open the game fullscreen this time\n"
    "  --script=FILE         play the input of FILE into the game on a fixed frame clock\n"
    "                        (see \"Scripted mode\" in README.md)\n"
    "  --shots=DIR           where the script's shots are written (with --script)\n"
    "  -h, --help            this text\n"
    "      --version         the game's version\n"
    "\n"
    "A value may also follow its option as the next argument (--seed 7). The launcher's\n"
    "options are kept for the next run; --renderer, --windowed and --fullscreen change\n"
    "only this one. Left Shift with F12 or Print Screen writes a screenshot into the\n"
    "per-user folder ($XDG_DATA_HOME/Korvanta).\n"
    "\n"
    "Exit status:\n"
    "  0  the game ended normally\n"
    "  1  it could not run: no data folder was found, a data file the game needs is\n"
    "     missing or damaged, or an expectation of the script failed\n"
    "  2  the command line was not understood\n"
    "  3  the game window could not be opened with the chosen renderer\n"
    "  4  there is no display to show a window on\n"
    "\n"
    "Environment: KORVANTA_DATADIR (a data folder to use when none lies beside the\n"
    "program), XDG_DATA_HOME, SDL_VIDEODRIVER, SDL_AUDIODRIVER. See korvanta(6).\n";

// The ids start at 1000 so that none can equal the character 'h' that the help option returns.
enum OptionId : int {
    OPTION_SEED = 1000,
    OPTION_RENDERER,
    OPTION_WINDOWED,
    OPTION_FULLSCREEN,
    OPTION_SCRIPT,
    OPTION_SHOTS,
    OPTION_VERSION,
};

// The table ends with an all-null entry, as getopt_long-style tables must.
const option options[] = {
    {"seed", required_argument, nullptr, OPTION_SEED},
    {"renderer", required_argument, nullptr, OPTION_RENDERER},
    {"windowed", no_argument, nullptr, OPTION_WINDOWED},
    {"fullscreen", no_argument, nullptr, OPTION_FULLSCREEN},
    {"script", required_argument, nullptr, OPTION_SCRIPT},
    {"shots", required_argument, nullptr, OPTION_SHOTS},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OPTION_VERSION},
    {nullptr, 0, nullptr, 0},
};

} // namespace

const char* GameUsage() {
    return usage;
}

// Next returns 0 when no options remain, which ends the loop.
int ParseGameOptions(int argc, char** argv, GameOptions* result, FILE* out, FILE* err) {
    KCommandLine line("korvanta", usage, argc, argv, options, false, out, err);
    while (int id = line.Next()) {
        switch (id) {
            case OPTION_SEED: {
                long long seed = 0;
                // The range is the whole of uint32_t; when Number rejects the value, start.seed
                // and seedGiven are left untouched.
                if (line.Number(0, 4294967295LL, &seed)) {
                    result->start.seed = static_cast<uint32_t>(seed);
                    result->start.seedGiven = true;
                }
                break;
            }
            case OPTION_RENDERER:
                // gl stores renderer 0 and soft stores 1; any other value is refused by name, so
                // --renderer=x reports "--renderer is gl or soft, not 'x'".
                if (!std::strcmp(line.Value(), "gl"))
                    result->start.renderer = 0;
                else if (!std::strcmp(line.Value(), "soft"))
                    result->start.renderer = 1;
                else
                    line.Refuse(std::string("--renderer is gl or soft, not '") + line.Value() +
                                "'");
                break;
            // Both options write the same field, so whichever comes later on the line wins.
            case OPTION_WINDOWED: result->start.windowed = 1; break;
            case OPTION_FULLSCREEN: result->start.windowed = 0; break;
            case OPTION_SCRIPT: result->script = line.Value(); break;
            case OPTION_SHOTS: result->shots = line.Value(); break;
            // Prints the version and returns 0 at once; the arguments after it are not read.
            case OPTION_VERSION: std::fprintf(out, "korvanta %s\n", KORVANTA_VERSION); return 0;
            default: line.Refuse("unexpected option"); break;
        }
    }
    // The pairing is checked only when Finish returns false; then --shots=out without any --script
    // is refused.
    if (!line.Finish() && !result->shots.empty() && result->script.empty())
        line.Refuse("--shots goes with --script");
    // -1 tells the caller to run the game; once the line has ended, its status is the exit code
    // instead.
    return line.Ended() ? line.Status() : -1;
}
