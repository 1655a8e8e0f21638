// SPDX-License-Identifier: GPL-3.0-or-later
/** @file result_screen.h What the result screen prints under its picture, worked out apart
 *  from drawing it so that every outcome's lines can be checked without a window. */
#pragma once
#include <string>
#include <vector>

struct ResultLine {
    std::string text;
    int y; // centred across the screen (x 0..800) at this height
};

// The lines of the current fight's result, top to bottom: who won (or drew) and any title,
// how it ended, the purse and the boxer's cut, the click to go on. None for a fight without a
// result.
std::vector<ResultLine> ResultLines();

// The paragraph of the box over the result while the serious-injury marker is set (a serious
// injury or the towel); empty otherwise.
const char* InjuryNotice();
