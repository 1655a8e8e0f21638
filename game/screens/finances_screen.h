// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances_screen.h What the finances screen shows on this visit, for the shell's
 *  scripted runs and the tests to read. */
#pragma once
#include <string>

// The screen's own picture (tools/art/finances_art.py), loaded on entering it.
inline constexpr const char* FINANCES_PICTURE = "data/gfx/FINANCES.jpg";

// The page on the right: 1 income, 2 expenses, 3 balance.
int FinancesPage();
// The panel on the left: 0 equipment, 1 advertising, 2 support staff.
int FinancesPanel();
// The stable slot whose sponsor offer the advertising panel shows; always inside the stable
// (0 when the stable is empty).
int FinancesSponsorSlot();
// Line 0..3 of the panel's body as it shows now (a level's description, the sponsor offer,
// the deal running or its absence); "" past the last.
std::string FinancesPanelLine(int line);
