// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_progress.h Moving the quick-start tour on from a screen's own buttons. The
 *  tour's panels, its steps' texts and F1 belong to the tutorial; a screen only says which of
 *  its actions the waiting step asked for. */
#pragma once

// When the tour is on and waits at `step`, it goes on to the next step and `clip` (a spoken
// clip's file, null for none) plays. True when it moved.
bool AdvanceTutorialFrom(int step, const char* clip);
