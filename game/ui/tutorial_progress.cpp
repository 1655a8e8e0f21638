// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_progress.cpp The tour moved by the player, and its voice. */
#include "game/ui/tutorial_progress.h"

#include "engine/audio_clip.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/messages.h"

static_assert(int{TUTORIAL_ON_OVERVIEW} == int{SCREEN_OVERVIEW} &&
              int{TUTORIAL_ON_FINANCES} == int{SCREEN_FINANCES} &&
              int{TUTORIAL_ON_RANKINGS} == int{SCREEN_RANKINGS} &&
              int{TUTORIAL_ON_NEXT_MONTH} == int{SCREEN_NEXT_MONTH});

namespace {

int clipRequests[TUTORIAL_CLIP_COUNT + 1];

TutorialState ShellTutorial() {
    TutorialState state;
    state.on = shell.tutorialOn;
    state.step = shell.tutorialStep;
    return state;
}

void StoreTutorial(const TutorialState& state) {
    shell.tutorialOn = state.on;
    shell.tutorialStep = state.step;
}

// Through the music stream: a new clip cuts the one before short, as a new panel does.
void Speak(int clip) {
    const char* file = TutorialClipFile(clip);
    if (file == nullptr) return;
    ++clipRequests[clip];
    if (PlayMusic(file, false) && MusicStream() != nullptr) MusicStream()->SetVolume(100);
}

// The stream still holds a clip of the tour (and not the title's theme since).
bool Speaking() {
    for (int clip = 1; clip <= TUTORIAL_CLIP_COUNT; ++clip)
        if (MusicIs(TutorialClipFile(clip))) return true;
    return false;
}

} // namespace

bool MoveTutorialOn(TutorialTrigger trigger) {
    TutorialState state = ShellTutorial();
    const TutorialMove move = AdvanceTutorial(state, trigger);
    StoreTutorial(state);
    if (move.clip != 0) Speak(move.clip);
    return move.moved;
}

void SwitchTutorial() {
    TutorialState state = ShellTutorial();
    ToggleTutorial(state);
    StoreTutorial(state);
    if (!state.on && Speaking()) StopMusic();
    if (state.on) TutorialScreenEntered(shell.screen);
}

void TutorialScreenEntered(int screen) {
    if (shell.tutorialOn && shell.tutorialStep == 0 && screen == TUTORIAL_ON_OVERVIEW)
        Speak(TUTORIAL_WELCOME_CLIP);
}

int ShownTutorialPanel() {
    if (shell.noticePage != 0 || MessageShowing()) return -1;
    return TutorialPanelStep(ShellTutorial(), shell.screen);
}

int TutorialClipRequests(int clip) {
    return clip >= 1 && clip <= TUTORIAL_CLIP_COUNT ? clipRequests[clip] : 0;
}
