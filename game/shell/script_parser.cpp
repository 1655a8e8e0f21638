// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_parser.cpp Reading a scripted-mode file: one command a line, checked whole
 *  before the program starts, so a typing slip is reported at once with its line. */
#include "game/shell/script_player.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/input.h"
#include "game/ui/shell_state.h"
#include "game/world/messages.h"

namespace {

// Pairs a key word as written in a script with the engine's key code. ScriptKeyCode searches this
// table before it tries single letters, digits and F-keys.
struct NamedKey {
    const char* name;
    int code;
};
constexpr int NAMED_KEY_COUNT = 10;
constexpr NamedKey namedKeys[NAMED_KEY_COUNT] = {
    {"ESCAPE", KEY_ESCAPE}, {"RETURN", KEY_RETURN}, {"BACKSPACE", KEY_BACKSPACE},
    {"SPACE", KEY_SPACE},   {"TAB", KEY_TAB},       {"LEFT", KEY_LEFT},
    {"RIGHT", KEY_RIGHT},   {"UP", KEY_UP},         {"DOWN", KEY_DOWN},
    {"LSHIFT", KEY_LSHIFT},
};
static_assert(sizeof namedKeys / sizeof namedKeys[0] == NAMED_KEY_COUNT);

// Far enough outside the frame for a pointer that left the window, small enough to stay a
// 16-bit frame coordinate.
constexpr int COORDINATE_LIMIT = 10000;
// Caps one frames command at a million ticks. ScriptSteps adds one WAIT step per frame, so this
// also bounds how many steps one command can produce.
constexpr int FRAMES_LIMIT = 1000000;
// The longest shot name, before the player adds ".png" or ".mask" to it.
constexpr size_t SHOT_NAME_LIMIT = 64;

// std::from_chars accepts a leading minus but no plus and no blanks, and the whole word must be
// used. So "12x" fails because end != last, and "-3" with low 0 fails the range test. A number too
// large for int fails with an error. On any failure *value is left untouched.
bool ParseNumber(const std::string& word, int low, int high, int* value) {
    const char* first = word.data();
    const char* last = first + word.size();
    int parsed = 0;
    auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

// Shot names become file names in the shot folder: no separators, no hidden files.
bool SafeShotName(const std::string& name) {
    // A leading dot is refused, which also refuses "." and "..". The length limit keeps the file
    // names short.
    if (name.empty() || name.size() > SHOT_NAME_LIMIT || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Splits on any whitespace. A blank or empty text gives an empty list, which the argument-count
// checks then reject or accept.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The rest of the line after the command word and one blank, as it stands.
std::string RestOfLine(const std::string& line, size_t commandEnd) {
    // commandEnd is npos when the line is only the command word, so this gives an empty string.
    // Otherwise exactly one blank or tab is skipped and any further blanks are kept: "type  hi"
    // gives " hi".
    if (commandEnd >= line.size()) return "";
    return line.substr(commandEnd + 1);
}

// One parser is made per line. Fail formats every error as "file:line: what". fileName is held by
// reference, so the parser must not outlive the string it was given; ParseScript makes a fresh one
// for each line.
class LineParser {
public:
    LineParser(const std::string& fileName, int lineNumber, std::string* error)
        : fileName(fileName), lineNumber(lineNumber), error(error) {}

    bool Fail(const std::string& what) {
        *error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    }

    // False with the error set; true with `command` filled, or with `empty` for a blank or
    // comment line.
    bool Parse(std::string line, ScriptCommand* command, bool* empty) {
        *empty = false;
        // Files are read in binary, so a CRLF line still ends in '\r' here. It is removed before
        // the command word and its arguments are split.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        // Only a '#' that is the first non-blank character makes the whole line a comment. For
        // other lines a '#' is cut further on, and only for commands whose arguments are words.
        if (start == std::string::npos || line[start] == '#') {
            *empty = true;
            return true;
        }
        line = line.substr(start);
        // With no blank after it, commandEnd is npos and the whole line is the command name.
        size_t commandEnd = line.find_first_of(" \t");
        std::string name = line.substr(0, commandEnd);
        // The line number stays with the command so that failures found while playing the script
        // can name the same line.
        command->line = lineNumber;

        // The typed text and text expectations keep the whole rest of the line.
        if (name == "type") {
            command->kind = SCRIPT_TYPE;
            command->text = RestOfLine(line, commandEnd);
            // Both a bare "type" and "type" followed by a single blank fail here, since either
            // leaves no text.
            if (command->text.empty()) return Fail("type needs the text to type");
            return true;
        }
        // rest keeps its leading blank; ParseExpect looks for the probe after it.
        std::string rest = commandEnd == std::string::npos ? "" : line.substr(commandEnd);
        // expect is handled before the '#' is cut, because a text probe's value may itself contain
        // '#'.
        if (name == "expect") return ParseExpect(rest, command);

        size_t comment = rest.find('#');
        if (comment != std::string::npos) rest.resize(comment);
        std::vector<std::string> args = Words(rest);
        // A count of 0 is allowed and produces no WAIT steps at all.
        if (name == "frames") return Numbers(args, SCRIPT_FRAMES, command, 1, 0, FRAMES_LIMIT);
        if (name == "move") return Point(args, SCRIPT_MOVE, command);
        if (name == "click") return Point(args, SCRIPT_CLICK, command);
        if (name == "down") return Bare(args, SCRIPT_DOWN, command);
        if (name == "up") return Bare(args, SCRIPT_UP, command);
        if (name == "quit") return Bare(args, SCRIPT_QUIT, command);
        if (name == "key") return Key(args, SCRIPT_KEY, command);
        if (name == "keydown") return Key(args, SCRIPT_KEY_DOWN, command);
        if (name == "keyup") return Key(args, SCRIPT_KEY_UP, command);
        if (name == "expect-screen")
            return Numbers(args, SCRIPT_EXPECT_SCREEN, command, 1, 0, SCREEN_COUNT);
        if (name == "notice") return Numbers(args, SCRIPT_NOTICE, command, 1, 0, 9);
        if (name == "screen") return Numbers(args, SCRIPT_SCREEN, command, 1, 1, SCREEN_COUNT);
        // 0 is allowed because the player treats it as clearing the message rather than raising
        // one.
        if (name == "message")
            return Numbers(args, SCRIPT_MESSAGE, command, 1, 0, MESSAGE_COUNT - 1);
        if (name == "mask") return Rectangle(args, command);
        if (name == "shot") {
            command->kind = SCRIPT_SHOT;
            // kind is set before the check, as in the helpers below. On failure the command is
            // thrown away by ParseScript.
            if (args.size() != 1) return Fail("shot needs one name");
            if (!SafeShotName(args[0]))
                return Fail("shot name '" + args[0] + "' may hold only letters, digits, _ - .");
            command->text = args[0];
            return true;
        }
        return Fail("unknown command '" + name + "'");
    }

private:
    bool Bare(const std::vector<std::string>& args, ScriptCommandKind kind, ScriptCommand* c) {
        c->kind = kind;
        if (!args.empty()) return Fail("'" + args[0] + "' after a command that takes nothing");
        return true;
    }

    // Every call passes a count of 1, so only args[0] is converted to a number.
    bool Numbers(const std::vector<std::string>& args, ScriptCommandKind kind, ScriptCommand* c,
                 size_t count, int low, int high) {
        c->kind = kind;
        if (args.size() != count)
            return Fail("expected " + std::to_string(count) + " number, got " +
                        std::to_string(args.size()) + " arguments");
        if (!ParseNumber(args[0], low, high, &c->a))
            return Fail("expected a number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", got '" + args[0] + "'");
        return true;
    }

    // Each coordinate may lie from -COORDINATE_LIMIT to COORDINATE_LIMIT, which allows points
    // outside the frame.
    bool Point(const std::vector<std::string>& args, ScriptCommandKind kind, ScriptCommand* c) {
        c->kind = kind;
        if (args.size() != 2) return Fail("expected X Y");
        if (!ParseNumber(args[0], -COORDINATE_LIMIT, COORDINATE_LIMIT, &c->a) ||
            !ParseNumber(args[1], -COORDINATE_LIMIT, COORDINATE_LIMIT, &c->b))
            return Fail("expected X Y as whole numbers, got '" + args[0] + " " + args[1] + "'");
        return true;
    }

    bool Rectangle(const std::vector<std::string>& args, ScriptCommand* c) {
        c->kind = SCRIPT_MASK;
        if (args.size() != 4) return Fail("mask needs X1 Y1 X2 Y2");
        int* corners[4] = {&c->a, &c->b, &c->c, &c->d};
        for (int k = 0; k < 4; ++k) {
            // Corners may not be negative.
            if (!ParseNumber(args[size_t(k)], 0, COORDINATE_LIMIT, corners[k]))
                return Fail("mask corners are whole numbers from 0, got '" + args[size_t(k)] + "'");
        }
        // Equal corners are accepted, so "mask 10 20 10 20" is a one-point mask. "mask 10 20 5 30"
        // fails because 5 < 10.
        if (c->c < c->a || c->d < c->b) return Fail("mask needs X1 <= X2 and Y1 <= Y2");
        return true;
    }

    bool Key(const std::vector<std::string>& args, ScriptCommandKind kind, ScriptCommand* c) {
        c->kind = kind;
        if (args.size() != 1) return Fail("expected one key name");
        c->a = ScriptKeyCode(args[0]);
        if (c->a < 0) return Fail("unknown key '" + args[0] + "'");
        // The key name is kept exactly as it was typed.
        c->text = args[0];
        return true;
    }

    // rest still begins with the blank after "expect", so the probe is the first word found after
    // skipping blanks.
    bool ParseExpect(const std::string& rest, ScriptCommand* c) {
        c->kind = SCRIPT_EXPECT;
        size_t probeStart = rest.find_first_not_of(" \t");
        if (probeStart == std::string::npos) return Fail("expect needs a probe and a value");
        size_t probeEnd = rest.find_first_of(" \t", probeStart);
        c->probe = rest.substr(probeStart, probeEnd - probeStart);
        if (!KnownProbe(c->probe)) return Fail("unknown probe '" + c->probe + "'");
        if (TextProbe(c->probe)) {
            // The text is everything after the probe's name and one blank; it may be empty.
            c->text = probeEnd == std::string::npos ? "" : rest.substr(probeEnd + 1);
            return true;
        }
        std::string tail = probeEnd == std::string::npos ? "" : rest.substr(probeEnd);
        size_t comment = tail.find('#');
        if (comment != std::string::npos) tail.resize(comment);
        std::vector<std::string> args = Words(tail);
        int value = 0;
        if (args.size() != 1 || !ParseNumber(args[0], INT32_MIN, INT32_MAX, &value))
            return Fail("expect " + c->probe + " needs one whole number");
        // The number is written back in its canonical form, so "007" is compared as "7" and "-0"
        // as "0".
        c->text = std::to_string(value);
        return true;
    }

    const std::string& fileName;
    int lineNumber;
    std::string* error;
};

} // namespace

// Key names are case-sensitive: "A" gives a key code but "a" gives -1.
int ScriptKeyCode(const std::string& name) {
    for (const NamedKey& key : namedKeys)
        if (name == key.name) return key.code;
    // The code is the offset from KEY_A or KEY_0, so "C" gives KEY_A + 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KEY_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KEY_0 + (name[0] - '0');
    int number = 0;
    // Only "F1" to "F12" are accepted. "F0" and "F01" fail the name[1] != '0' test, "F13" is out
    // of range, and a lone "F" is too short.
    if (name.size() >= 2 && name[0] == 'F' && name[1] != '0' &&
        ParseNumber(name.substr(1), 1, 12, &number))
        return KEY_F1 + number - 1;
    return -1;
}

// The commands are cleared first. Parsing stops at the first bad line and leaves the commands read
// so far in the script.
bool ParseScript(const std::string& text, const std::string& fileName, Script* script,
                 std::string* error) {
    script->fileName = fileName;
    script->commands.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Every line is counted, including blank and comment lines, so error numbers match the
        // lines of the file.
        ++lineNumber;
        // Value-initialised, so the fields a command does not use stay zero.
        ScriptCommand command{};
        bool empty = false;
        LineParser parser(fileName, lineNumber, error);
        if (!parser.Parse(line, &command, &empty)) return false;
        if (!empty) script->commands.push_back(command);
    }
    return true;
}

bool ReadScriptFile(const std::string& path, Script* script, std::string* error) {
    // Opened in binary, so '\r' characters reach LineParser::Parse, which removes them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path, script, error);
}

// Each step points at its command through &c. The steps are therefore valid only while the
// script's command list is neither changed nor moved.
std::vector<ScriptStep> ScriptSteps(const Script& script) {
    std::vector<ScriptStep> steps;
    auto add = [&steps](ScriptStep::Kind kind, const ScriptCommand& c, int a = 0, int b = 0,
                        std::string text = {}) {
        steps.push_back(ScriptStep{kind, &c, a, b, std::move(text)});
    };
    for (const ScriptCommand& c : script.commands) {
        switch (c.kind) {
            case SCRIPT_FRAMES:
                // For example, "frames 3" becomes three WAIT steps, and each WAIT lasts one tick.
                for (int i = 0; i < c.a; ++i) add(ScriptStep::WAIT, c);
                break;
            case SCRIPT_MOVE: add(ScriptStep::MOVE, c, c.a, c.b); break;
            case SCRIPT_DOWN: add(ScriptStep::BUTTON_DOWN, c); break;
            case SCRIPT_UP: add(ScriptStep::BUTTON_UP, c); break;
            case SCRIPT_CLICK:
                // A click holds the button down for one tick and then leaves one more tick before
                // the next command.
                add(ScriptStep::MOVE, c, c.a, c.b);
                add(ScriptStep::BUTTON_DOWN, c);
                add(ScriptStep::WAIT, c);
                add(ScriptStep::BUTTON_UP, c);
                add(ScriptStep::WAIT, c);
                break;
            case SCRIPT_KEY:
                add(ScriptStep::KEY_DOWN, c, c.a);
                add(ScriptStep::WAIT, c);
                add(ScriptStep::KEY_UP, c, c.a);
                add(ScriptStep::WAIT, c);
                break;
            case SCRIPT_KEY_DOWN: add(ScriptStep::KEY_DOWN, c, c.a); break;
            case SCRIPT_KEY_UP: add(ScriptStep::KEY_UP, c, c.a); break;
            case SCRIPT_TYPE:
                // One character (a whole UTF-8 sequence) a tick.
                for (size_t i = 0; i < c.text.size();) {
                    size_t length = 1;
                    auto lead = static_cast<unsigned char>(c.text[i]);
                    // Any byte that is not a lead byte of a longer sequence counts as one
                    // character, including a stray continuation byte. For example, "é" is 0xc3
                    // 0xa9, which gives one step of two bytes.
                    if (lead >= 0xf0)
                        length = 4;
                    else if (lead >= 0xe0)
                        length = 3;
                    else if (lead >= 0xc0)
                        length = 2;
                    // A sequence cut short at the end of the text is clipped to the bytes that
                    // remain.
                    length = std::min(length, c.text.size() - i);
                    add(ScriptStep::CHARACTER, c, 0, 0, c.text.substr(i, length));
                    add(ScriptStep::WAIT, c);
                    i += length;
                }
                break;
            case SCRIPT_SHOT: add(ScriptStep::SHOT, c, 0, 0, c.text); break;
            case SCRIPT_EXPECT_SCREEN: add(ScriptStep::EXPECT_SCREEN, c, c.a); break;
            case SCRIPT_EXPECT: add(ScriptStep::EXPECT, c, 0, 0, c.text); break;
            case SCRIPT_NOTICE: add(ScriptStep::NOTICE, c, c.a); break;
            case SCRIPT_SCREEN: add(ScriptStep::SCREEN, c, c.a); break;
            case SCRIPT_MESSAGE: add(ScriptStep::MESSAGE, c, c.a); break;
            case SCRIPT_QUIT: add(ScriptStep::QUIT, c); break;
            case SCRIPT_MASK: add(ScriptStep::MASK, c); break;
        }
    }
    return steps;
}
