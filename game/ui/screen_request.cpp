// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_request.cpp The one pending change of screen. */
#include "game/ui/screen_request.h"

#include "game/ui/screen_numbers.h"

namespace {
ScreenRequest pending{SCREEN_NONE, false};
} // namespace

void RequestScreen(int screen) {
    pending.screen = static_cast<int16_t>(screen);
}

void RequestNewWorld(int screen) {
    pending = {static_cast<int16_t>(screen), true};
}

ScreenRequest TakeScreenRequest() {
    ScreenRequest taken = pending;
    pending = {SCREEN_NONE, false};
    return taken;
}
