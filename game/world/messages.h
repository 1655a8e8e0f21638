// SPDX-License-Identifier: GPL-3.0-or-later
/** @file messages.h The one popup message any rule may raise, and what it is made of. */
#pragma once
#include <cstdint>

constexpr int MESSAGE_COUNT = 45; // message numbers 1..44; 0 is none

// Every message by number (0 is none); a number missing here draws only the panel.
enum MessageNumber : int16_t {
    MESSAGE_NONE = 0,
    MESSAGE_OWN_BOXER_CHOSEN = 1,           // the clicked boxer is the player's own
    MESSAGE_OPPONENT_RANKED_TOO_HIGH = 2,   // more than 5 places above
    MESSAGE_OTHER_CATEGORY = 3,             // the categories differ
    MESSAGE_ALREADY_BOOKED = 4,             // the boxer already has a fight
    MESSAGE_OPPONENT_BOOKED_THAT_MONTH = 5, // the opponent is booked that month
    MESSAGE_NO_OPPONENT = 6,                // no opponent chosen
    MESSAGE_STABLE_FULL = 7,                // the stable is full
    MESSAGE_TALK_RAISED_MORALE = 8,         // talking raised morale
    MESSAGE_TALK_DID_NOTHING = 9,           // talking did nothing
    MESSAGE_MORALE_AT_TOP = 10,             // morale already at its top
    MESSAGE_ONLY_BOXER_KEPT = 11,           // the only boxer cannot be released
    MESSAGE_MONTH_IN_THE_RED = 12,          // a month ended in the red
    MESSAGE_BANKRUPT = 13,                  // the sixth red month: career over
    MESSAGE_CONTRACTS_ENDING = 14,          // contracts run out soon
    MESSAGE_EVENT_WINDFALL = 15,            // random event: windfall
    MESSAGE_EVENT_MORALE_BLOW = 16,         // random event: morale blow
    MESSAGE_EVENT_CAR_ACCIDENT = 17,        // random event: car accident
    MESSAGE_EVENT_LUCKY_BREAK = 18,         // random event: potentials rise
    MESSAGE_OPTIONS_NOTICE = 19,            // the options screen's notice
    MESSAGE_OFFER_INCOMPLETE = 20,          // contract offer incomplete
    MESSAGE_CONTRACT_SIGNED = 21,           // contract signed
    MESSAGE_OFFER_REFUSED = 22,             // contract offer refused
    MESSAGE_NEW_CAREER = 23,                // a new career begins
    MESSAGE_CONTRACT_RENEWED = 24,          // contract renewed
    MESSAGE_RENEWAL_REFUSED = 25,           // renewal refused: 9 or more months left
    MESSAGE_NEVER_RAISED = 26,              // its texts exist, nothing raises it
    MESSAGE_RETIREMENT_ANNOUNCED = 27,      // an ageing boxer will retire
    MESSAGE_BOXER_RETIRED = 28,             // a boxer retires
    MESSAGE_FIGHTS_TO_PLAY = 29,            // the coming month's fights come first
    MESSAGE_FOUGHT_THIS_MONTH = 30,         // the boxer already fought next month's fight
    MESSAGE_ONLY_CONTRACT_ENDING = 31,      // as 14, for the only boxer
    MESSAGE_CONTRACT_RAN_OUT = 32,          // a contract ran out
    MESSAGE_LAST_CONTRACT_RAN_OUT = 33,     // the last contract ran out: career over
    MESSAGE_UNFIT = 34,                     // fitness below 3
    MESSAGE_RELEASE_WHILE_BOOKED = 35,      // a booked boxer cannot be released
    MESSAGE_MANAGER_AT_60 = 40,             // the manager turns 60
    MESSAGE_MANAGER_RETIRES = 41,           // the manager turns 61: career over
    MESSAGE_OPPONENT_RANKED_TOO_LOW = 42,   // more than 9 places below
    MESSAGE_TOP_TEN_REST = 43,              // the top ten's rest rule
    MESSAGE_OPPONENT_OF_OWN_BOXER = 44,     // the boxer offered a contract is booked to fight
                                            // one of the stable's own boxers
};

// Sets the message; one already showing is replaced.
void RaiseMessage(int message);
bool MessageShowing();

// The next click after a message: clears it. True when the career ended with it, so the
// caller makes a new world and goes to the title screen (career over is cleared).
bool DismissMessage();

// One line of a message popup.
enum MessageLineKind : uint8_t {
    LINE_NONE,
    LINE_TEXT,         // interface text `text`
    LINE_FORMAT,       // interface text `text` formatted with the message's value
    LINE_EVENT_NAME,   // the event boxer's name through format text 329
    LINE_BOOKED_BOXER, // "%s %s (rank %d)" of the boxer who booked the opponent
    LINE_LITERAL,      // `literal` as it stands
    LINE_WRAPPED,      // `literal`, word-wrapped over the panel
};

struct MessageLine {
    MessageLineKind kind;
    int16_t text;
    const char* literal;
};

constexpr int MESSAGE_LINES = 4;
struct MessageTexts {
    int16_t message;
    bool showsPicture; // the random events draw their picture beside the lines
    MessageLine lines[MESSAGE_LINES];
};

// The lines of a message number; nullptr for a number no rule raises.
const MessageTexts* TextsOfMessage(int message);
