// SPDX-License-Identifier: GPL-3.0-or-later
/** @file notice_page.h The nine calendar notices shown after a month advance: which
 *  interface texts each page prints. */
#pragma once

constexpr int NOTICE_PAGE_COUNT = 9;
constexpr int NOTICE_MAX_LINES = 4;

struct NoticePageLines {
    int firstText; // the page's lines are this text and the ones after it
    int lineCount;
};

// The lines of page 1..9; {0, 0} for any other page.
NoticePageLines LinesOfNoticePage(int page);

// The card the notice is printed on (x2 and y2 exclusive): wide enough for the longest
// line, with the calendar picture inside it on the card's own colour.
constexpr int NOTICE_CARD_LEFT = 196, NOTICE_CARD_TOP = 150;
constexpr int NOTICE_CARD_RIGHT = 604, NOTICE_CARD_BOTTOM = 450;
