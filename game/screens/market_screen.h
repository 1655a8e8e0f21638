// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market_screen.h What the boxer market shows, for the shell's probes and the tests; and
 *  where its list's headings and rows lie. */
#pragma once
// The screen's sheet, loaded on entering it: without it the market is a blank page.
inline constexpr const char* MARKET_SHEET_FILE = "data/gfx/MARKET.jpg";

// The view of the filters: SEARCH_BY_SKILLS or SEARCH_BY_STATISTICS, as the preferences keep it.
int MarketView();
// The first result shown (a multiple of 20).
int MarketListStart();
// The column the list was last sorted by, 1..8; 0 after a search that left it unsorted.
int MarketSortColumn();
// The boxer whose skills show, -1 none.
int MarketChosenBoxer();
// The contract offered: years 0..5, the boxer's share of purses 0..50 %.
int MarketOfferYears();
int MarketOfferShare();
// The message the last offer was answered with (20, 7, 22, 44 or 21 signed); 0 before one.
int MarketLastAnswer();

// The sort column of a heading under (x, y): 1 the name (x 430..556), 2..8 the 28-pixel
// columns from x 560 to 755; 0 off the heading band (y 100..118).
int MarketSortColumnAt(int x, int y);
// The result row 0..19 under (x, y) in the list (x 433..755, y 124..459), -1 off it.
int MarketRowAt(int x, int y);
