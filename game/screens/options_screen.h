// SPDX-License-Identifier: GPL-3.0-or-later
/** @file options_screen.h What the options screen keeps between visits, for the shell and
 *  its scripted runs to read. */
#pragma once
#include "game/saves/save_slot.h"

// The slot the load and save buttons act on (0..9); 0 when the program starts.
int SelectedSaveSlot();
// The title of slot 0..9 as the screen read it when last entered; "" outside 0..9.
const char* ShownSlotTitle(int slot);
