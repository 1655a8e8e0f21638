// SPDX-License-Identifier: GPL-3.0-or-later
/** @file message_popup.h What the popup of the pending message shows, worked out apart
 *  from drawing it so that every message can be checked without a window. */
#pragma once
#include <string>
#include <vector>

// One piece of text of the popup: centred in x1..x2 at y, or, when wrapped, word-wrapped
// into x1..x2 from y down. A centred line wider than its band never starts left of
// `leftmost` (the event picture's edge) nor runs past the frame.
struct PopupLine {
    std::string text;
    int x1, x2;
    int y;
    bool wrapped;
    int leftmost;
};

// Where the popup's frame lies on the screen (inclusive).
constexpr int POPUP_LEFT = 190, POPUP_TOP = 240, POPUP_RIGHT = 610, POPUP_BOTTOM = 402;
// The event pictures of the random events go into this picture slot.
constexpr int POPUP_PICTURE_SLOT = 13;
constexpr int POPUP_PICTURE_X = 205, POPUP_PICTURE_Y = 280;

// The header and the lines of message `message`, in drawing order, with the values the
// world holds now. Empty for a message number that shows nothing (0, or not in the table).
std::vector<PopupLine> PopupLines(int message);

// Where a line of that width starts: the lines of a message share one centre, so `widest`
// is the width of its widest line.
int PopupLineLeft(const PopupLine& line, float width, float widest);

// The event picture of the message ("data/gfx/random01.jpg" for 15 .. 04 for 18); null
// for the messages that show none.
const char* PopupPicture(int message);
