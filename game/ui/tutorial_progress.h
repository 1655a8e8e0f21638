// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_progress.h The quick-start tour in the running game: a screen's action moves
 *  it (the steps and the rule are game/career/tutorial_steps.h), F1 switches it, and its
 *  clips are spoken through the music stream. A screen only says what the player did. */
#pragma once
#include "game/career/tutorial_steps.h"

// The player did `trigger`: when the tour waits for it, it moves and the move's clip is
// spoken. True when the tour moved.
bool MoveTutorialOn(TutorialTrigger trigger);
// F1: the tour flips on or off and starts again at step 0. Switched off, its voice stops;
// switched on over the overview, the welcome is spoken as if the screen had just opened.
void SwitchTutorial();
// A screen was entered: the overview at step 0 speaks the welcome.
void TutorialScreenEntered(int screen);
// The step whose panel shows over the current screen now, -1 none: the tour is on, its step
// belongs to this screen, and no popup or notice covers the frame.
int ShownTutorialPanel();
// How often a clip was started since the start, spoken or not (a silent machine still
// tells the tests what the player would have heard); clip 1..8.
int TutorialClipRequests(int clip);
