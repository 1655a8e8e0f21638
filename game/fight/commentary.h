// SPDX-License-Identifier: GPL-3.0-or-later
/** @file commentary.h The words of a fight: the play-by-play list of the commentary view
 *  (which line, its marker and time, when it is committed, how the view scrolls) and the
 *  three caption lines of the ring view as interface-text numbers with their arguments. */
#pragma once
#include <string>
#include <vector>

#include "game/fight/fight_state.h"

// Line markers: one for each corner and the referee's.
constexpr int16_t KIND_EMPTY = -1;
constexpr int16_t KIND_PLAYER_CORNER = 0;
constexpr int16_t KIND_OPPONENT_CORNER = 1;
constexpr int16_t KIND_REFEREE = 2;

constexpr int CAPTION_LINES = 3;
constexpr int CAPTION_EVENT_COUNT = 12; // events 0..11 have a caption

struct CaptionArgument {
    bool isNumber;
    int number;
    std::string text;
};

// One line under the ring: an interface text with its arguments, or (text 0) a line the
// program writes itself, already formatted.
struct CaptionLine {
    int text = 0;
    std::string literal;
    std::vector<CaptionArgument> arguments;
    int y = 0;
    bool shown = false;
};

struct Caption {
    CaptionLine lines[CAPTION_LINES];
};

enum ContinuePicture { CONTINUE_NONE, CONTINUE_ROUND_OVER, CONTINUE_FIGHT_OVER };

// Start of round: empties the list and writes "Round %d of %d starts!" as its first line.
void ResetCommentary(FightState& state);

// Once a frame in the commentary view: writes the current line from the commentary event
// and commits it unless the crowd is roaring.
void WriteCommentaryLine(FightState& state);

// The three header lines under the list, shown only while nothing is happening; all lines
// unshown otherwise.
Caption CommentaryHeader(const FightState& state);

// Which "continue" picture covers the ring area.
ContinuePicture ContinueShown(const FightState& state);

// The list's scroll hotspots: up (-1) while the first visible line is above 0, down (+1)
// while it is below the line count - 12.
void ScrollCommentary(FightState& state, int direction);

// The ring view's three caption lines for the latest event (events 0..11; nothing shown for
// the others). Does not consume the event.
Caption WriteCaption(const FightState& state);

// The line as the player reads it: the literal, or the interface text filled by the checked
// formatter; "" when the text is not loaded.
std::string CaptionText(const CaptionLine& line);
// The line for a log: its text when loaded, else "text N" and the arguments in brackets.
std::string CaptionTextOrNumber(const CaptionLine& line);

// A boxer's surname, and the initial of his first name, as the commentary prints them.
std::string CommentarySurname(int boxer);
std::string FirstNameInitial(int boxer);
