// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_format.cpp The checked formatter: each directive is read, matched with its
 *  value and formatted alone, so a bad text can never read a value it was not given. */
#include "game/world/text_format.h"

#include <fmt/printf.h>

#include <cstring>
#include <exception>

namespace {

struct Directive {
    size_t length = 0; // characters from the '%' to the conversion, inclusive
    bool usable = false;
    bool literalPercent = false;
    TextArgumentKind kind = TextArgumentKind::INTEGER;
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at position; -2 when there are more than FORMAT_LIMIT allows.
int ReadNumber(std::string_view format, size_t& position) {
    int value = 0;
    bool tooLarge = false;
    while (position < format.size() && IsDigit(format[position])) {
        value = value * 10 + (format[position] - '0');
        if (value > FORMAT_LIMIT) {
            tooLarge = true;
            value = FORMAT_LIMIT; // keeps reading the digits without overflowing
        }
        ++position;
    }
    return tooLarge ? -2 : value;
}

// The directive starting at format[start] == '%'. An unusable directive still reports how
// far it reaches, so the text after it prints as written.
Directive ReadDirective(std::string_view format, size_t start) {
    Directive directive;
    size_t position = start + 1;
    if (position < format.size() && format[position] == '%') {
        directive.length = 2;
        directive.usable = true;
        directive.literalPercent = true;
        return directive;
    }
    bool refused = false;
    while (position < format.size() && std::strchr("-+ #0", format[position]) != nullptr &&
           format[position] != '\0') {
        if (directive.flags.find(format[position]) == std::string::npos)
            directive.flags += format[position];
        ++position;
    }
    if (position < format.size() && IsDigit(format[position])) {
        directive.width = ReadNumber(format, position);
        if (directive.width == -2) refused = true;
    }
    // Argument numbers ("%1$s") and widths taken from the values ("%*d") would let a text
    // pick values out of order or read one it was not given: refused.
    while (position < format.size() &&
           (format[position] == '$' || format[position] == '*' || IsDigit(format[position]))) {
        refused = true;
        ++position;
    }
    if (position < format.size() && format[position] == '.') {
        ++position;
        directive.precision = 0;
        if (position < format.size() && IsDigit(format[position])) {
            directive.precision = ReadNumber(format, position);
            if (directive.precision == -2) refused = true;
        }
        while (position < format.size() &&
               (format[position] == '$' || format[position] == '*' || IsDigit(format[position]))) {
            refused = true;
            ++position;
        }
    }
    // Length modifiers only say how wide the C value was; every value here is already
    // widened, so they are read and dropped.
    while (position < format.size() && std::strchr("hlLqjzt", format[position]) != nullptr &&
           format[position] != '\0')
        ++position;
    if (position >= format.size()) {
        directive.length = format.size() - start; // a lone '%' at the end prints nothing
        return directive;
    }
    directive.conversion = format[position];
    directive.length = position - start + 1;
    if (refused || directive.conversion == '\0') return directive;
    if (std::strchr("diuxXo", directive.conversion) != nullptr) {
        directive.kind = TextArgumentKind::INTEGER;
    } else if (std::strchr("fFeEgG", directive.conversion) != nullptr) {
        directive.kind = TextArgumentKind::REAL;
    } else if (directive.conversion == 's') {
        directive.kind = TextArgumentKind::TEXT;
    } else {
        return directive; // %n, %p, %c, %a and anything unknown
    }
    directive.usable = true;
    return directive;
}

// Texts are Windows-1252 bytes: width and precision count bytes, which libfmt's own %s
// would count as UTF-8 code points (an accented name would then be cut or padded wrongly).
void AppendText(std::string& out, const Directive& directive, std::string_view text) {
    if (directive.precision >= 0 && text.size() > static_cast<size_t>(directive.precision))
        text = text.substr(0, directive.precision);
    size_t padding = 0;
    if (directive.width > 0 && text.size() < static_cast<size_t>(directive.width))
        padding = directive.width - text.size();
    bool leftAligned = directive.flags.find('-') != std::string::npos;
    if (!leftAligned) out.append(padding, ' ');
    out.append(text);
    if (leftAligned) out.append(padding, ' ');
}

void AppendNumber(std::string& out, const Directive& directive, const TextArgument& argument) {
    std::string printfDirective = "%" + directive.flags;
    if (directive.width >= 0) printfDirective += std::to_string(directive.width);
    if (directive.precision >= 0) printfDirective += "." + std::to_string(directive.precision);
    printfDirective += directive.conversion;
    try {
        if (argument.kind == TextArgumentKind::INTEGER)
            out += fmt::sprintf(printfDirective, argument.integer);
        else
            out += fmt::sprintf(printfDirective, argument.real);
    } catch (const std::exception&) {
        // a combination libfmt refuses prints nothing, like any other bad directive
    }
}

} // namespace

char TextArgumentLetter(TextArgumentKind kind) {
    switch (kind) {
        case TextArgumentKind::INTEGER: return 'd';
        case TextArgumentKind::REAL: return 'f';
        case TextArgumentKind::TEXT: return 's';
    }
    return '?';
}

std::string FormatTextArguments(std::string_view format, std::span<const TextArgument> arguments) {
    std::string out;
    size_t next = 0;
    size_t position = 0;
    while (position < format.size()) {
        size_t percent = format.find('%', position);
        if (percent == std::string_view::npos) {
            out.append(format.substr(position));
            break;
        }
        out.append(format.substr(position, percent - position));
        Directive directive = ReadDirective(format, percent);
        position = percent + directive.length;
        if (!directive.usable) continue;
        if (directive.literalPercent) {
            out += '%';
            continue;
        }
        if (next >= arguments.size()) continue; // no value left: nothing printed
        const TextArgument& argument = arguments[next++];
        if (argument.kind != directive.kind) continue;
        if (directive.kind == TextArgumentKind::TEXT)
            AppendText(out, directive, argument.text);
        else
            AppendNumber(out, directive, argument);
    }
    return out;
}

bool ReadDirectiveKinds(std::string_view format, std::string& kinds) {
    kinds.clear();
    size_t position = 0;
    while ((position = format.find('%', position)) != std::string_view::npos) {
        Directive directive = ReadDirective(format, position);
        if (!directive.usable) return false;
        if (!directive.literalPercent) kinds += TextArgumentLetter(directive.kind);
        position += directive.length;
    }
    return true;
}
