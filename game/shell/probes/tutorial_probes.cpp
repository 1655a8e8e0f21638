// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_probes.cpp The quick-start tour's probes: its step, the panel showing now,
 *  and the clips the player would have heard. */
#include <string>

#include "game/shell/script_probes.h"
#include "game/ui/shell_state.h"
#include "game/ui/tutorial_progress.h"

namespace {

// How often each clip 1..8 was started, "1 1 0 0 0 0 0 0".
std::string Clips() {
    std::string text;
    for (int clip = 1; clip <= TUTORIAL_CLIP_COUNT; ++clip)
        text += (clip > 1 ? " " : "") + std::to_string(TutorialClipRequests(clip));
    return text;
}

constexpr Probe probes[] = {
    {"tutorial-step", false, [] { return ProbeNumber(shell.tutorialStep); }},
    {"tutorial-panel", false, [] { return ProbeNumber(ShownTutorialPanel()); }},
    {"tutorial-clips", true, Clips},
};

} // namespace

const std::span<const Probe> tutorialProbes = probes;
