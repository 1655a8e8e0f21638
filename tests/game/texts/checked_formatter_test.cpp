// SPDX-License-Identifier: GPL-3.0-or-later
/** @file checked_formatter_test.cpp Formats fill in the game's values like printf, and a
 *  hostile or mistaken format prints blanks instead of reading values it was not given. */
#include <gtest/gtest.h>

#include <string>

#include "game/world/text_format.h"

TEST(CheckedFormatter, FillsValuesLikePrintf) {
    EXPECT_EQ(FormatText("Bank: %d $", 1200), "Bank: 1200 $");
    EXPECT_EQ(FormatText("Record: %d-%d-%d", 12, 0, -3), "Record: 12-0--3");
    EXPECT_EQ(FormatText("Time left %d:%02d", 2, 5), "Time left 2:05");
    EXPECT_EQ(FormatText("%.1s. %s", "Marco", "Rossi"), "M. Rossi");
    EXPECT_EQ(FormatText("%.1f kgs", 72.549), "72.5 kgs");
    EXPECT_EQ(FormatText("%d%% share", 15), "15% share");
    EXPECT_EQ(FormatText("[%5s|%-5s|%3d|%-3d]", "ab", "cd", 7, 8), "[   ab|cd   |  7|8  ]");
    EXPECT_EQ(FormatText("%x %X %o %+d %ld", 255, 255, 8, 4, 9), "ff FF 10 +4 9");
    EXPECT_EQ(FormatText("no directives at all"), "no directives at all");
    EXPECT_EQ(FormatText(""), "");
}

TEST(CheckedFormatter, CountsWindows1252BytesNotUtf8) {
    // "Émile" in Windows-1252: the initial is one byte, whatever follows it.
    EXPECT_EQ(FormatText("%.1s.", "\xC9mile"), "\xC9.");
    // 0xC3 0xA9 is two letters here ("Ã©"), so it pads by two, not by one.
    EXPECT_EQ(FormatText("%4s", "\xC3\xA9"), "  \xC3\xA9");
    EXPECT_EQ(FormatText("%.2s", "\xC3\xA9xyz"), "\xC3\xA9");
}

TEST(CheckedFormatter, MissingOrWrongValuesPrintNothing) {
    // Too many directives: the ones without a value print nothing.
    EXPECT_EQ(FormatText("%d and %d and %s", 5), "5 and  and ");
    EXPECT_EQ(FormatText("%s wins in round %d"), " wins in round ");
    // A value of the wrong kind is used up and printed by nobody, so the next directive
    // still gets its own value.
    EXPECT_EQ(FormatText("%s|%d", 42, 7), "|7");
    EXPECT_EQ(FormatText("%d|%s", "Rossi", "Lee"), "|Lee");
    EXPECT_EQ(FormatText("%f|%d", 3, 4), "|4");
    EXPECT_EQ(FormatText("%d", 2.5), "");
    // More values than directives: the rest is ignored.
    EXPECT_EQ(FormatText("%d", 1, 2, 3), "1");
}

TEST(CheckedFormatter, RefusedDirectivesPrintNothingAndTakeNoValue) {
    EXPECT_EQ(FormatText("a%nb%d", 9), "ab9");
    EXPECT_EQ(FormatText("%p%d", 9), "9");
    EXPECT_EQ(FormatText("%c%d", 65, 9), "65"); // %c is refused, so %d takes the 65
    EXPECT_EQ(FormatText("[%*d]", 5, 6), "[]");
    EXPECT_EQ(FormatText("[%.*s]", 2, "abc"), "[]");
    EXPECT_EQ(FormatText("[%1$s|%2$d]", "x", 1), "[|]");
    EXPECT_EQ(FormatText("100%", 1), "100");
    EXPECT_EQ(FormatText("%", 1), "");
    EXPECT_EQ(FormatText("%-", 1), "");
    EXPECT_EQ(FormatText("%.", 1), "");
    EXPECT_EQ(FormatText("%ll", 1), "");
    EXPECT_EQ(FormatText("%y%d", 3), "3");
    EXPECT_EQ(FormatText("%lc%d", 3), "3");
}

TEST(CheckedFormatter, HugeWidthsArePrintedAsNothingNotAsMemory) {
    EXPECT_EQ(FormatText("[%999999999d]", 1), "[]");
    EXPECT_EQ(FormatText("[%99999999999999999999s]", "x"), "[]");
    EXPECT_EQ(FormatText("[%.999999999f]", 1.0), "[]");
    EXPECT_EQ(FormatText("[%128d]", 1), "[]");
    EXPECT_EQ(FormatText("[%127d]", 1).size(), 129u);
    EXPECT_EQ(FormatText("%.3f", 1e300).size(), 305u);
}

TEST(CheckedFormatter, OddValuesAndFormatBytes) {
    EXPECT_EQ(FormatText("%s", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(FormatText("%d", -2147483647 - 1), "-2147483648");
    std::string withNul("a\0%d", 4);
    EXPECT_EQ(FormatText(withNul, 5), std::string("a\0"
                                                  "5",
                                                  3));
    EXPECT_EQ(FormatText(std::string("%\0d", 3), 5), std::string("d", 1));
    // Every byte after a percent sign, with and without a value of each kind, formats
    // without throwing, and never prints more than the value and the text around it.
    for (int c = 0; c < 256; ++c) {
        std::string format = "<%";
        format += static_cast<char>(c);
        format += ">";
        for (const std::string& out : {FormatText(format), FormatText(format, 7),
                                       FormatText(format, "abc"), FormatText(format, 2.5)})
            EXPECT_LE(out.size(), format.size() + 16) << "byte " << c;
    }
}

TEST(CheckedFormatter, ReadsTheKindsOfAFormat) {
    std::string kinds;
    EXPECT_TRUE(ReadDirectiveKinds("%.1s. %s won in round %d (%d%%) %5.2f", kinds));
    EXPECT_EQ(kinds, "ssddf");
    EXPECT_TRUE(ReadDirectiveKinds("plain", kinds));
    EXPECT_EQ(kinds, "");
    EXPECT_TRUE(ReadDirectiveKinds("100%%", kinds));
    EXPECT_EQ(kinds, "");
    for (const char* refused : {"%n", "%d %*d", "%1$d", "%", "50%!", "%c", "%200d"})
        EXPECT_FALSE(ReadDirectiveKinds(refused, kinds)) << refused;
    EXPECT_FALSE(ReadDirectiveKinds("%d then %n", kinds));
    EXPECT_EQ(kinds, "d");
}
