// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_screen.h What the boxer overview keeps between visits, for the shell and
 *  its scripted runs to read. */
#pragma once

// The left view shown: 0 the boxer (3D model or portrait), 1 the fight history, 2 the
// ranking graph. It stays as it was at the last visit.
int OverviewLeftView();
// The number (1..5) of the 3D boxer's build last loaded by a stable button, 0 before any.
int OverviewModelNumber();
// Whether the shown boxer's portrait loaded (the picture the view shows or the model wears).
bool OverviewPortraitLoaded();
