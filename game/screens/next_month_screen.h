// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month_screen.h What the next-month and result screens keep to themselves, for
 *  the scripted mode's probes, and the picture slots they load their own pictures into. */
#pragma once

// The next-month screen's sheet and the result screen's picture, loaded on entering them.
constexpr int RESULT_PICTURE_SLOT = 40;
constexpr int NEXT_MONTH_PICTURE_SLOT = 41;
// The next-month screen's sheet: without it the screen is a blank page.
inline constexpr const char* NEXT_MONTH_SHEET_FILE = "data/gfx/NEXTMONTH.png";

// The fights the next-month screen lists: how many, and the fight record of row 0..5 (-1 for
// an empty row).
int NextMonthRowCount();
int NextMonthRow(int row);
