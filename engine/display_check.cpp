// SPDX-License-Identifier: GPL-3.0-or-later
/** @file display_check.cpp Telling a real display from the headless video drivers. */
#include "engine/display_check.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DisplayAvailable() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && asked[0] != '\0') return true; // the caller knows what he wants
    // The drivers that find no screen say so on standard error, each in its own words; the
    // player is told once, plainly, by the caller.
    std::fflush(stderr);
    int savedError = dup(STDERR_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    bool started = SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    bool headless = driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
                    std::strcmp(driver, "dummy") == 0;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (savedError >= 0) {
        dup2(savedError, STDERR_FILENO);
        close(savedError);
    }
    if (quiet >= 0) close(quiet);
    return !headless;
}

namespace {

bool RealDisplayNamed() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")))
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

void ShowErrorBoxBeforeAnyWindow(const char* caption, const char* text) {
    if (RealDisplayNamed()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}
