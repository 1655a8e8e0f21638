// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_progress.cpp The tour's step moved on by a screen's action. */
#include "game/ui/tutorial_progress.h"

#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"

bool AdvanceTutorialFrom(int step, const char* clip) {
    if (!shell.tutorialOn || shell.tutorialStep != step) return false;
    shell.tutorialStep = static_cast<int16_t>(step + 1);
    if (clip != nullptr) PlayMusic(clip, false);
    return true;
}
