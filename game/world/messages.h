/** @file messages.h The one popup message any rule may raise, and what it is made of. */
#pragma once
#include <cstdint>

constexpr int MESSAGE_COUNT = 44; // message numbers 1..43; 0 is none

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
