// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sim_text.cpp The simulator's report helpers. */
#include "game/sim/sim_text.h"

#include <cstdarg>
#include <cstdio>

#include "engine/cp1252.h"

// Formats into a fixed 512-byte buffer. vsnprintf cuts longer output and keeps the terminator, so
// at most 511 bytes are appended.
void Append(std::string& out, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    out += text;
}

std::string JsonString(const std::string& cp1252) {
    std::string out = "\"";
    for (unsigned char c : Cp1252ToUtf8(cp1252)) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c < 0x20)
            Append(out, "\\u%04x", c);
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}
