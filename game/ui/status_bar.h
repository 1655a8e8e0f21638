// SPDX-License-Identifier: GPL-3.0-or-later
/** @file status_bar.h The status bar of the career screens: money, age and record, the
 *  hovered navigation button's strip, the manager and the date, and the hover help. */
#pragma once
#include "game/ui/hover_help.h"

// Every screen that shows help calls it from its draw routine; on a career screen it draws
// the whole bar, elsewhere the hover help alone.
void DrawStatusBar();
