/** @file main.cpp korvanta, the game: the command line, then the launcher, the game window
 *  and the main loop; or the same driven by a script, headless, for the end-to-end tests. */
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/tools.h"
#include "game/shell/script_player.h"
#include "game/shell/startup.h"

namespace {

const char usage[] =
    "Usage: korvanta [OPTIONS]\n"
    "\n"
    "  --seed N              make the worlds of this run from seed N (the same on every\n"
    "                        machine) instead of the clock\n"
    "  --renderer gl|soft    draw the game with OpenGL or the software renderer, whatever\n"
    "                        the launcher's \"use DirectX\" option says\n"
    "  --windowed            open the game in a window this time\n"
    "  --fullscreen          open the game fullscreen this time\n"
    "  --script FILE         play the input of FILE into the game on a fixed frame clock\n"
    "                        (see \"Scripted mode\" in README.md)\n"
    "  --shots DIR           where the script's shots are written (with --script)\n"
    "  --help                this text\n"
    "  --version             the game's version\n"
    "\n"
    "The launcher's options are kept for the next run; --renderer, --windowed and\n"
    "--fullscreen change only this one.\n"
    "\n"
    "Exit status: 0 done; 1 an expectation of the script failed; 2 no display to show a\n"
    "window on; 3 the game window could not be opened with the renderer; 4 a data file\n"
    "the game needs is missing or damaged; 64 a bad command line.\n";

// A command line the game does not understand; 2 is kept for "no display".
constexpr int USAGE_ERROR = 64;

int Refuse(const char* what, const char* argument) {
    std::fprintf(stderr, "korvanta: %s '%s' (try --help)\n", what, argument);
    return USAGE_ERROR;
}

bool ParseSeed(const char* text, uint32_t* seed) {
    const char* end = text + std::strlen(text);
    auto [last, error] = std::from_chars(text, end, *seed);
    return error == std::errc() && last == end && end != text;
}

} // namespace

int main(int argc, char** argv) {
    StartOptions options;
    std::string script, shots;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!std::strcmp(arg, "--version")) {
            std::printf("korvanta %s\n", KORVANTA_VERSION);
            return 0;
        }
        if (!std::strcmp(arg, "--seed")) {
            if (!hasValue || !ParseSeed(argv[i + 1], &options.seed))
                return Refuse("--seed needs a whole number from 0 to 4294967295, not",
                              hasValue ? argv[i + 1] : "");
            options.seedGiven = true;
            ++i;
        } else if (!std::strcmp(arg, "--renderer")) {
            const char* value = hasValue ? argv[i + 1] : "";
            if (!std::strcmp(value, "gl"))
                options.renderer = 0;
            else if (!std::strcmp(value, "soft"))
                options.renderer = 1;
            else
                return Refuse("--renderer is gl or soft, not", value);
            ++i;
        } else if (!std::strcmp(arg, "--windowed")) {
            options.windowed = 1;
        } else if (!std::strcmp(arg, "--fullscreen")) {
            options.windowed = 0;
        } else if (!std::strcmp(arg, "--script") || !std::strcmp(arg, "--shots")) {
            if (!hasValue) return Refuse("a file or folder must follow", arg);
            (!std::strcmp(arg, "--script") ? script : shots) = argv[++i];
        } else {
            return Refuse("unknown option", arg);
        }
    }
    if (!shots.empty() && script.empty()) {
        std::fprintf(stderr, "korvanta: --shots goes with --script (try --help)\n");
        return USAGE_ERROR;
    }
    InitProgramFolder(argv[0]);
    // The data folder lies beside the program, wherever the program was started from; the
    // script and its shots are where the caller named them.
    std::error_code failure;
    if (!script.empty()) {
        script = std::filesystem::absolute(script, failure).string();
        shots = std::filesystem::absolute(shots.empty() ? "." : shots, failure).string();
    }
    if (chdir(ProgramFolder()) != 0) {
        std::fprintf(stderr, "korvanta: cannot enter the program folder %s\n", ProgramFolder());
        return 1;
    }
    if (!script.empty() && !StartScript(script, shots)) return 1;
    return RunGame(options);
}
