// SPDX-License-Identifier: GPL-3.0-or-later
/** @file cp1252.cpp Conversion between Windows-1252 and UTF-8. */
#include "engine/cp1252.h"

#include <cstdint>

namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr uint16_t highControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98..9F
};

// Bytes below 0x80 and from 0xA0 up have the same number as their Unicode code point, so only the
// 32 bytes between go through the table. A table entry of 0 comes back as U+FFFD.
uint32_t UnicodeOfByte(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    uint32_t code = highControls[byte - 0x80];
    return code ? code : 0xFFFD;
}

// Writes one code point as one to three UTF-8 bytes. Three are enough because every value passed
// here comes from UnicodeOfByte, and the table is uint16_t. Example: 0xE9 is at least 0x80 and
// below 0x800, so it becomes 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The inverse of UnicodeOfByte. Code points that are their own byte come straight back; others are
// searched among the 32 table entries, and -1 means Windows-1252 has no byte for them.
int ByteOfUnicode(uint32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int i = 0; i < 32; ++i) {
        if (highControls[i] != 0 && highControls[i] == code) return 0x80 + i;
    }
    return -1;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Each input byte gives at least one output byte, so the input size is a lower bound for the
    // output.
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, UnicodeOfByte(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
    std::string out;
    size_t i = 0;
    auto bad = [&] {
        if (replacement != '\0') out += replacement;
    };
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0xxxxxxx is 1, 110xxxxx is 2,
        // 1110xxxx is 3 and 11110xxx is 4. A stray continuation byte (10xxxxxx) or a byte from
        // 0xF8 up gives 0.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A bad lead byte, or a sequence cut off by the end of the text, costs one replacement and
        // skips only that byte, so the bytes after it are read afresh.
        if (length == 0 || i + length > text.size()) {
            bad();
            ++i;
            continue;
        }
        // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms would smuggle in characters by another spelling.
        static constexpr uint32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Example: C0 80 decodes to 0, below the 0x80 minimum for two bytes, so it is refused.
        // Only C0 is skipped, and the 80 after it then fails as a lead, giving a second
        // replacement.
        if (!wellFormed || code < shortest[length] || code > 0x10FFFF) {
            bad();
            ++i;
            continue;
        }
        int byte = ByteOfUnicode(code);
        // A well-formed character with no Windows-1252 byte consumes its whole sequence for one
        // replacement.
        if (byte < 0) {
            bad();
        } else {
            out += static_cast<char>(byte);
        }
        i += length;
    }
    return out;
}
