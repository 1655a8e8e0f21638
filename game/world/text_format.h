// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_format.h The checked formatter: printf-style texts from the language file
 *  filled with the game's values, where a directive with no fitting value prints nothing. */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What a directive takes: %d and the other whole-number conversions, %f and the other
// real-number conversions, %s.
enum class TextArgumentKind : uint8_t { INTEGER, REAL, TEXT };

// The letter the catalogue writes for a kind: 'd', 'f' or 's'.
char TextArgumentLetter(TextArgumentKind kind);

// One value handed to a format. Texts are viewed, not copied: the caller keeps them alive
// for the call.
struct TextArgument {
    TextArgumentKind kind;
    long long integer = 0;
    double real = 0.0;
    std::string_view text;

    TextArgument(int value) : kind(TextArgumentKind::INTEGER), integer(value) {}
    TextArgument(long value) : kind(TextArgumentKind::INTEGER), integer(value) {}
    TextArgument(long long value) : kind(TextArgumentKind::INTEGER), integer(value) {}
    TextArgument(unsigned value) : kind(TextArgumentKind::INTEGER), integer(value) {}
    TextArgument(unsigned long value)
        : kind(TextArgumentKind::INTEGER), integer(static_cast<long long>(value)) {}
    TextArgument(double value) : kind(TextArgumentKind::REAL), real(value) {}
    TextArgument(const char* value)
        : kind(TextArgumentKind::TEXT), text(value != nullptr ? value : "") {}
    TextArgument(std::string_view value) : kind(TextArgumentKind::TEXT), text(value) {}
    TextArgument(const std::string& value) : kind(TextArgumentKind::TEXT), text(value) {}
};

// Widths and precisions above this are refused: a text is at most 127 characters, so no
// honest format pads further, and a hostile one cannot ask for a gigabyte of blanks.
constexpr int FORMAT_LIMIT = 127;

// The format with each directive replaced by its value. Each well-formed directive takes
// the next value; when there is none, or it is of another kind, the directive prints
// nothing. Directives the game never writes (%n, %*d, %1$s, %p, a lone %, ...) print
// nothing and take no value. "%%" prints one percent sign. Never throws.
std::string FormatTextArguments(std::string_view format, std::span<const TextArgument> arguments);

template <typename... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        return FormatTextArguments(format, {});
    } else {
        const TextArgument list[] = {TextArgument(arguments)...};
        return FormatTextArguments(format, list);
    }
}

// The kinds the format's directives take, in order, one letter each ('d', 'f', 's'), into
// kinds. False when the format holds a directive the formatter refuses; kinds then holds
// the letters of the directives before it.
bool ReadDirectiveKinds(std::string_view format, std::string& kinds);
