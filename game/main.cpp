// SPDX-License-Identifier: GPL-3.0-or-later
/** @file main.cpp korvanta, the game: the command line, then the launcher, the game window
 *  and the main loop; or the same driven by a script, headless, for the end-to-end tests. */
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/data_folder.h"
#include "engine/tools.h"
#include "engine/window.h"
#include "game/shell/game_options.h"
#include "game/shell/script_player.h"
#include "game/shell/startup.h"

int main(int argc, char** argv) {
    GameOptions options;
    const int ended = ParseGameOptions(argc, argv, &options);
    if (ended >= 0) return ended;
    InitProgramFolder(argv[0]);
    std::string missing;
    if (!LocateDataFolder(&missing)) {
        ShowDesktopMessage("Korvanta cannot start", ("korvanta: " + missing).c_str());
        return RUN_NO_DATA;
    }
    SetDesktopIdentity(KORVANTA_APP_ID, "data/gfx/icon.png");
    // The script and its shots are where the caller named them, whatever folder the game
    // later works in.
    std::error_code failure;
    std::string script = options.script, shots = options.shots;
    if (!script.empty()) {
        script = std::filesystem::absolute(script, failure).string();
        shots = std::filesystem::absolute(shots.empty() ? "." : shots, failure).string();
    }
    if (!script.empty() && !StartScript(script, shots)) return RUN_SCRIPT_FAILED;
    return RunGame(options.start);
}
