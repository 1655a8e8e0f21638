// SPDX-License-Identifier: GPL-3.0-or-later
// Texts cross between the game's Windows-1252 and the desktop's UTF-8 without loss.
#include <gtest/gtest.h>

#include <string>

#include "engine/cp1252.h"

TEST(Cp1252, EveryDefinedByteSurvivesTheRoundTrip) {
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (undefined.find(static_cast<char>(byte)) == std::string::npos)
            all += static_cast<char>(byte);
    }
    std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_GT(utf8.size(), all.size());
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("Jos\xE9"), "Jos\xC3\xA9");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC"); // the euro sign
    EXPECT_EQ(Cp1252ToUtf8("\x8A"), "\xC5\xA0");     // S with caron
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD"); // undefined: the replacement character
    EXPECT_EQ(Utf8ToCp1252("\xC5\x81"
                           "odz"),
              "?odz");                               // L with stroke has no byte
    EXPECT_EQ(Utf8ToCp1252("\xE2\x80\x99"), "\x92"); // the typographic apostrophe
}

TEST(Cp1252, MalformedUtf8NeverPassesThrough) {
    // Overlong "/", a lone continuation byte, a truncated sequence, a surrogate-range
    // sequence beyond U+10FFFF: each is replaced, and nothing after it is swallowed.
    EXPECT_EQ(Utf8ToCp1252("a\xC0\xAF"
                           "b"),
              "a??b");
    EXPECT_EQ(Utf8ToCp1252("\x80x"), "?x");
    EXPECT_EQ(Utf8ToCp1252("x\xE2\x82"), "x??");
    EXPECT_EQ(Utf8ToCp1252("\xF4\x90\x80\x80"), "????");
    EXPECT_EQ(Utf8ToCp1252("\xFF", '\0'), "");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\xA5\x8A"), "?"); // a boxing glove: one character, one mark
}
