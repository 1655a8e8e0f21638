// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini_file_test.cpp The data-file reader's answers, quirks included, with the
 *  values the data files rely on. */
#include "engine/ini.h"

#include "tests/engine/temp_folder.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// One KIniFile serves every Load in a test. The tests therefore also show that each Open replaces
// the earlier text, even when that Open fails.
class IniFileTest : public ::testing::Test {
protected:
    // Opens bytes as a data file; the reader keeps its own copy of the text.
    bool Load(std::string_view bytes) { return ini.Open(folder.Write("test.ini", bytes).c_str()); }

    // The value, or "<missing>" when the lookup fails (then the buffer must be empty).
    std::string Read(const char* section, const char* key, int size = 256) {
        // The buffer is filled with 'x' so that a failed lookup can be seen to clear all size
        // bytes, not only the first.
        std::string buffer(static_cast<size_t>(size), 'x');
        if (!ini.ReadString(section, key, buffer.data(), size)) {
            EXPECT_EQ(buffer, std::string(static_cast<size_t>(size), '\0'))
                << "a failed lookup leaves an empty destination";
            return "<missing>";
        }
        // c_str() cuts at the first NUL, so the result is exactly the value ReadString wrote,
        // without the terminator or any leftover filler.
        return buffer.c_str();
    }

    TempFolder folder;
    KIniFile ini;
};

TEST_F(IniFileTest, ReadsValuesOfTheRequestedSection) {
    ASSERT_TRUE(Load("[Boxer]\r\nName=Joe Frame\r\nAge=31\r\n[Gym]\r\nName=Iron Hall\r\n"));
    EXPECT_EQ(Read("Boxer", "Name"), "Joe Frame");
    EXPECT_EQ(Read("Gym", "Name"), "Iron Hall");
    // The default -1 is returned only when the lookup fails; here "31" is found and parsed.
    EXPECT_EQ(ini.ReadInt("Boxer", "Age", -1), 31);
}

TEST_F(IniFileTest, LookupsAreCaseSensitiveAndTakeNoWhiteSpaceOff) {
    // The text before "=" is "Name " with its space, and the value " Joe " keeps both of its
    // spaces.
    ASSERT_TRUE(Load("[Boxer]\r\nName = Joe \r\n"));
    EXPECT_EQ(Read("boxer", "Name "), "<missing>");
    EXPECT_EQ(Read("Boxer", "name "), "<missing>");
    // The key must be followed at once by "=". In "Name = Joe", "Name" is followed by a space, so
    // the lookup fails.
    EXPECT_EQ(Read("Boxer", "Name"), "<missing>");
    EXPECT_EQ(Read("Boxer", "Name "), " Joe ");
}

TEST_F(IniFileTest, SectionAndKeyRules) {
    ASSERT_TRUE(Load("[A]\r\nX=first\r\n[B]\r\nOnlyInB=b\r\n[A]\r\nX=second\r\nLate=2\r\n"));
    // Only the text between the first "[A]" and the next header is searched, so the second "[A]"
    // block is never reached.
    EXPECT_EQ(Read("A", "X"), "first") << "the first of duplicate sections wins";
    EXPECT_EQ(Read("A", "OnlyInB"), "<missing>") << "a key of a later section is not found";
    EXPECT_EQ(Read("A", "Late"), "<missing>") << "nor one in a later copy of the section";
    EXPECT_EQ(Read("B", "X"), "<missing>");
    EXPECT_EQ(Read("C", "X"), "<missing>");
}

TEST_F(IniFileTest, KeySearchIsAPlainSubstringSearch) {
    ASSERT_TRUE(Load("[S]\r\nXName=long\r\nName=short\r\nA=B=7\r\nB=1\r\n"));
    // "XName=" stands earlier in the text and contains "Name=", so it matches first.
    EXPECT_EQ(Read("S", "Name"), "long") << "a key ending with the requested one comes first";
    EXPECT_EQ(Read("S", "B"), "7") << "a match inside another line's value counts";
}

TEST_F(IniFileTest, ValueEndsOnlyAtACarriageReturn) {
    ASSERT_TRUE(Load("[S]\r\nEmpty=\r\nNext=2\r\nLast=9"));
    // The value's first byte is taken before the search for a carriage return begins. The '\r'
    // right after "Empty=" is therefore kept, and the cut falls at the next '\r', after "Next=2".
    EXPECT_EQ(Read("S", "Empty"), "\r\nNext=2") << "an empty value runs on to the next line";
    EXPECT_EQ(Read("S", "Last"), "9") << "the end of the text ends the last value";

    ASSERT_TRUE(Load("[S]\nA=1\nB=2\n"));
    // With no '\r' anywhere, the value runs to the end of the text.
    EXPECT_EQ(Read("S", "A"), "1\nB=2\n") << "a file with LF line ends reads to its end";

    ASSERT_TRUE(Load("[S]\rA=1\rB=2\r"));
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "B"), "2");

    ASSERT_TRUE(Load("[S]\r\nA="));
    EXPECT_EQ(Read("S", "A"), "") << "a text ending right after the key gives an empty value";
}

TEST_F(IniFileTest, LineFeedOnlyFilesStillStopAtTheNextSection) {
    ASSERT_TRUE(Load("[S]\nA=1\n[T]\nB=2\n"));
    // The value of A crosses the "[T]" line because no '\r' ends it. The section itself still ends
    // at "[T]", so B is not found in S.
    EXPECT_EQ(Read("S", "A"), "1\n[T]\nB=2\n");
    EXPECT_EQ(Read("S", "B"), "<missing>");
    EXPECT_EQ(Read("T", "B"), "2\n");
}

TEST_F(IniFileTest, DestinationSizeCutsTheValue) {
    ASSERT_TRUE(Load("[S]\r\nV=abc\r\n"));
    // At most size - 1 bytes are copied before the terminator: size 3 turns "abc" into "ab".
    EXPECT_EQ(Read("S", "V", 3), "ab");
    EXPECT_EQ(Read("S", "V", 2), "a");
    EXPECT_EQ(Read("S", "V", 4), "abc");

    char untouched[2] = {'x', 'y'};
    EXPECT_FALSE(ini.ReadString("S", "V", untouched, 1));
    EXPECT_FALSE(ini.ReadString("S", "V", untouched, 0));
    EXPECT_FALSE(ini.ReadString("S", "V", untouched, -5));
    // These sizes fail before the buffer is touched. This differs from a failed lookup with size 2
    // or more, which clears the buffer.
    EXPECT_EQ(std::string(untouched, 2), "xy") << "a size below 2 leaves the buffer alone";
}

TEST_F(IniFileTest, HeadersAreFoundAnywhereInTheText) {
    ASSERT_TRUE(Load("[S]\r\nA=see x[T]y\r\nB=1\r\n"));
    // The header is searched as "[T]" anywhere in the text. The section then starts right after
    // "]", and "B=1" follows within it.
    EXPECT_EQ(Read("T", "B"), "1") << "a header inside a value is the first [T]";

    ASSERT_TRUE(Load("[S]\r\nA=see [T]\r\n[T]\r\nB=1\r\n"));
    EXPECT_EQ(Read("T", "B"), "<missing>")
        << "the value's [T] is taken, and the real [T] line then ends that section";
}

TEST_F(IniFileTest, SectionNamesWithBrackets) {
    ASSERT_TRUE(Load("[a]b]\r\nK=1\r\n[c[d]\r\nL=2\r\n"));
    EXPECT_EQ(Read("a]b", "K"), "1");
    EXPECT_EQ(Read("c[d", "L"), "2");
    // The header is found as the bytes "[" + name + "]", so "[d]" matches inside "[c[d]".
    EXPECT_EQ(Read("d", "L"), "2") << "[d] is found inside [c[d]";
    EXPECT_EQ(Read("a", "K"), "1") << "[a] is found inside [a]b]";
}

TEST_F(IniFileTest, KeysMayStartWithABracket) {
    ASSERT_TRUE(Load("[S]\r\n[K=1\r\n[T]\r\nQ=[x\r\n"));
    // The "[" that starts the "[K=1" line ends section S before any key search reaches it.
    EXPECT_EQ(Read("S", "[K"), "<missing>") << "a key line starting with [ opens a section";
    // A "[" inside a value does not end the section.
    EXPECT_EQ(Read("T", "Q"), "[x");
}

TEST_F(IniFileTest, LongSectionNamesAreCutTo254Characters) {
    const std::string name254(254, 's');
    ASSERT_TRUE(Load("[" + name254 + "]\r\nK=v\r\n"));
    // A requested name is cut to 254 characters before the header is built, so longer requests
    // that share those 254 characters still match.
    EXPECT_EQ(Read(name254.c_str(), "K"), "v");
    EXPECT_EQ(Read((name254 + "tail beyond the limit").c_str(), "K"), "v");

    ASSERT_TRUE(Load("[" + name254 + "t]\r\nK=v\r\n"));
    // The request is cut to the 254 's' characters, and "[" followed by those and "]" does not
    // occur in this text, whose 255th character is 't'.
    EXPECT_EQ(Read((name254 + "t").c_str(), "K"), "<missing>")
        << "a header of 255 characters cannot be asked for";
}

TEST_F(IniFileTest, TextEndsAtTheFirstNul) {
    ASSERT_TRUE(Load(std::string("[S]\r\nA=1\0\r\nB=2\r\n", 16)));
    // Text() holds only the bytes before the first NUL; the rest of the file is dropped.
    EXPECT_EQ(ini.Text(), "[S]\r\nA=1");
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "B"), "<missing>");

    // The file's size is not zero, so Open succeeds even though the text it keeps is empty.
    ASSERT_TRUE(Load(std::string("\0[S]\r\nA=1\r\n", 11))) << "a NUL first is not an empty file";
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(Read("S", "A"), "<missing>");
    EXPECT_EQ(ini.ReadInt("S", "A", 5), 5);
}

TEST_F(IniFileTest, ReadIntConvertsLikeAtoi) {
    ASSERT_TRUE(Load("[S]\r\nA=12abc\r\nB= \t-7\r\nC=+3\r\nD=abc\r\nE=99999999999\r\n"
                     "F=-99999999999\r\nG=\r\n5\r\n"));
    EXPECT_EQ(ini.ReadInt("S", "A", -1), 12);
    EXPECT_EQ(ini.ReadInt("S", "B", -1), -7);
    EXPECT_EQ(ini.ReadInt("S", "C", -1), 3);
    // A value without digits parses to 0; the default is used only when the lookup fails.
    EXPECT_EQ(ini.ReadInt("S", "D", -1), 0);
    // The test expects out-of-range numbers to be clamped to INT_MAX and INT_MIN.
    EXPECT_EQ(ini.ReadInt("S", "E", -1), INT_MAX);
    EXPECT_EQ(ini.ReadInt("S", "F", -1), INT_MIN);
    // The value of G is "\r\n5", which runs on to the next line; its leading line break is skipped
    // as white space.
    EXPECT_EQ(ini.ReadInt("S", "G", -1), 5) << "the run-on value's line break is white space";
    EXPECT_EQ(ini.ReadInt("S", "Missing", 42), 42);
    EXPECT_EQ(ini.ReadInt("Missing", "A", 43), 43);
}

TEST_F(IniFileTest, OpenFailuresLeaveNoText) {
    // With no text loaded, ReadInt gives 0 and not the default. A loaded text with a missing key
    // gives the default instead.
    EXPECT_EQ(ini.ReadInt("S", "A", 7), 0) << "nothing loaded yet";
    EXPECT_EQ(Read("S", "A"), "<missing>");

    ASSERT_TRUE(Load("[S]\r\nA=1\r\n"));
    EXPECT_FALSE(ini.Open((folder / "missing.ini").c_str()));
    EXPECT_EQ(ini.ReadInt("S", "A", 7), 0) << "a failed open drops the earlier file";
    EXPECT_EQ(Read("S", "A"), "<missing>");

    // An empty file fails to open, unlike a file whose first byte is NUL.
    EXPECT_FALSE(Load(""));
    EXPECT_EQ(ini.ReadInt("S", "A", 7), 0);
    EXPECT_FALSE(ini.Open(folder.Path().c_str())) << "a folder is not a data file";
    EXPECT_FALSE(ini.Open(nullptr));
}

TEST_F(IniFileTest, OpensThroughTheCaseInsensitivePath) {
    folder.Write("data/boxers.ini", "[S]\r\nA=1\r\n");
    // Open resolves its path case-insensitively, so "DATA/Boxers.INI" finds "data/boxers.ini".
    ASSERT_TRUE(ini.Open((folder / "DATA/Boxers.INI").c_str()));
    EXPECT_EQ(Read("S", "A"), "1");
}

TEST_F(IniFileTest, MissingArgumentsFailCleanly) {
    ASSERT_TRUE(Load("[S]\r\nA=1\r\n"));
    char buffer[8] = "xxxxxxx";
    EXPECT_FALSE(ini.ReadString(nullptr, "A", buffer, sizeof buffer));
    // A null section still clears the first byte of the destination.
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_FALSE(ini.ReadString("S", nullptr, buffer, sizeof buffer));
    EXPECT_FALSE(ini.ReadString("S", "A", nullptr, 8));
}

TEST_F(IniFileTest, HostileBracketFloodsStayFast) {
    // Quadratic indexing of these would take minutes; linear takes milliseconds.
    ASSERT_TRUE(Load(std::string(1 << 20, '[')));
    EXPECT_EQ(Read("[", "A"), "<missing>");
    std::string flood(1 << 20, '[');
    flood += "]\r\nA=1\r\n";
    ASSERT_TRUE(Load(flood));
    EXPECT_EQ(Read("", "A"), "1");
    std::string nested;
    while (nested.size() < (1u << 20)) nested += std::string(200, '[') + "]\n";
    ASSERT_TRUE(Load(nested));
    EXPECT_EQ(Read("", "A"), "<missing>");
}

} // namespace
