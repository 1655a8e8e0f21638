// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_loading_test.cpp Reading the language file: missing, damaged or hand-edited
 *  files leave clean texts, every text and copied label is cut to its room, and a bad
 *  format text in the file still formats safely. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/world/interface_texts.h"
#include "game/world/world.h"
#include "tests/engine/temp_folder.h"

namespace {

// A language file of the given "[n]" sections and lines, CR LF unless told otherwise.
std::string Section(int n, const std::string& lines, const char* end = "\r\n") {
    return "[" + std::to_string(n) + "]" + end + lines;
}

class TextLoading : public testing::Test {
protected:
    TempFolder folder;
    bool Load(const std::string& bytes) {
        return LoadTextsFrom(folder.Write("languages.ini", bytes).c_str());
    }
};

bool EveryTextEmpty() {
    for (int n = 0; n < INTERFACE_TEXT_COUNT; ++n)
        if (Text(n)[0] != '\0') return false;
    return true;
}

} // namespace

TEST_F(TextLoading, AMissingFileLeavesEveryTextAndLabelEmpty) {
    ASSERT_TRUE(Load(Section(0, "Eng=HEADING\r\n") + Section(505, "Eng=Jan\r\n")));
    ASSERT_STREQ(Text(0), "HEADING");
    EXPECT_FALSE(LoadTextsFrom((folder / "nothing-here.ini").c_str()));
    EXPECT_TRUE(EveryTextEmpty());
    EXPECT_STREQ(world.monthAbbreviations[0], "");
    EXPECT_STREQ(interfaceTexts.trainingNames[0], "");
    EXPECT_STREQ(interfaceTexts.cornerSettingLabels[8], "");
    // The screens still format their texts: with nothing loaded they come out empty.
    EXPECT_EQ(FormatInterfaceText(41, 500), "");
    EXPECT_FALSE(Load(""));
    EXPECT_TRUE(EveryTextEmpty());
}

TEST_F(TextLoading, TextIsEmptyOutsideTheTable) {
    ASSERT_TRUE(Load(Section(558, "Eng=last\r\n") + Section(559, "Eng=beyond\r\n")));
    EXPECT_STREQ(Text(558), "last");
    EXPECT_STREQ(Text(559), "");
    EXPECT_STREQ(Text(-1), "");
    EXPECT_STREQ(Text(1 << 30), "");
}

TEST_F(TextLoading, ReadsTheEnglishKeyWhateverLanguageIsAsked) {
    ASSERT_TRUE(Load(Section(3, "Eng=Round\r\nGer=Runde\r\nFre=Reprise\r\nSpa=Asalto\r\n")));
    EXPECT_STREQ(Text(3), "Round");
    // The game's own file, through the program folder, with a language other than English.
    EXPECT_TRUE(LoadTexts(2));
    EXPECT_STRNE(Text(0), "");
    EXPECT_STREQ(world.monthAbbreviations[11], "Dec");
}

TEST_F(TextLoading, LongTextsAndLabelsAreCutToTheirRoom) {
    std::string longText(300, 'x');
    std::string file = Section(7, "Eng=" + longText + "\r\n");
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) file += Section(505 + i, std::string("Eng=") + months[i] + "\r\n");
    file += Section(517, "Eng=" + std::string(40, 'T') + "\r\n");
    file += Section(554, "Eng=" + std::string(23, 'L') + "\r\n");
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(std::string(Text(7)), std::string(127, 'x'));
    EXPECT_STREQ(world.monthAbbreviations[0], "Jan");
    EXPECT_STREQ(world.monthAbbreviations[4], "May");
    EXPECT_STREQ(world.monthAbbreviations[8], "Sep");
    EXPECT_EQ(std::string(interfaceTexts.trainingNames[0]), std::string(23, 'T'));
    EXPECT_EQ(std::string(interfaceTexts.cornerSettingLabels[8]), std::string(23, 'L'));
    EXPECT_STREQ(interfaceTexts.trainingNames[1], "");
}

TEST_F(TextLoading, EveryCopiedTableTakesItsOwnTexts) {
    std::string file;
    for (int n = 505; n <= 554; ++n) file += Section(n, "Eng=t" + std::to_string(n) + "\r\n");
    ASSERT_TRUE(Load(file));
    EXPECT_STREQ(world.monthAbbreviations[0], "t50");
    EXPECT_STREQ(world.monthAbbreviations[11], "t51");
    EXPECT_STREQ(interfaceTexts.trainingNames[5], "t522");
    EXPECT_STREQ(interfaceTexts.traitWords[0], "t523");
    EXPECT_STREQ(interfaceTexts.traitWords[4], "t527");
    EXPECT_STREQ(interfaceTexts.incomeItemNames[0], "t528");
    EXPECT_STREQ(interfaceTexts.expenseItemNames[3], "t535");
    EXPECT_STREQ(interfaceTexts.reputationNames[0], "t536");
    EXPECT_STREQ(interfaceTexts.reputationNames[9], "t545");
    EXPECT_STREQ(interfaceTexts.cornerSettingLabels[0], "t546");
}

TEST_F(TextLoading, AFileEditedByHandStillGivesOneLinePerText) {
    // Bare line feeds, an empty value, a missing section and sections out of order.
    std::string file = Section(2, "Eng=two\nGer=zwei\n", "\n") +
                       Section(1, "Eng=\r\nGer=eins\r\n") + Section(5, "Ger=nur Deutsch\r\n") +
                       Section(4, "Eng=four") + Section(10, "XEng=decoy\r\nEng=ten\r\n");
    ASSERT_TRUE(Load(file));
    EXPECT_STREQ(Text(2), "two");
    EXPECT_STREQ(Text(1), ""); // an empty value does not pull in the next line
    EXPECT_STREQ(Text(3), "");
    EXPECT_STREQ(Text(5), "");         // the next section's key is not this one's
    EXPECT_STREQ(Text(4), "four[10]"); // a value runs to the next carriage return
    EXPECT_STREQ(Text(10), "decoy");   // the reader matches keys as plain substrings
}

TEST_F(TextLoading, GarbageNeverReachesBeyondAText) {
    std::string garbage;
    for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
    std::string file = "[0]\r\nEng=" + garbage + "\r\n[1]\r\nEng=" + garbage.substr(100) +
                       "\n[2]\rEng=\0after NUL";
    Load(file);
    for (int n = 0; n < INTERFACE_TEXT_COUNT; ++n) {
        EXPECT_LE(std::strlen(Text(n)), static_cast<size_t>(INTERFACE_TEXT_LENGTH));
        EXPECT_EQ(std::strpbrk(Text(n), "\r\n"), nullptr);
    }
    for (const auto& label : world.monthAbbreviations) EXPECT_LE(std::strlen(label), 3u);
}

TEST_F(TextLoading, ABadFormatInTheFileFormatsSafely) {
    std::string file = Section(41, "Eng=Bank: %d %n %s %*d %1$s %\r\n") +
                       Section(43, "Eng=%d-%d-%d-%d-%d\r\n") + Section(329, "Eng=%d %s %s %s\r\n") +
                       Section(42, "Eng=" + std::string(60, '%') + "d\r\n");
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(FormatInterfaceText(41, 1200), "Bank: 1200     ");
    EXPECT_EQ(FormatInterfaceText(43, 1, 2, 3), "1-2-3--");
    EXPECT_EQ(FormatInterfaceText(329, "Rossi", "Marco"), " Marco  ");
    EXPECT_EQ(FormatInterfaceText(42, 30), std::string(30, '%') + "d");
}

TEST_F(TextLoading, ValuesOfTheWrongKindForTheCatalogueFillNothing) {
    ASSERT_TRUE(Load(Section(41, "Eng=Bank: %d $\r\n") + Section(0, "Eng=Plain 100%\r\n")));
    EXPECT_EQ(FormatInterfaceText(41, 1200), "Bank: 1200 $");
    EXPECT_EQ(FormatInterfaceText(41, "1200"), "Bank:  $");
    EXPECT_EQ(FormatInterfaceText(41, 1200, 5), "Bank:  $");
    EXPECT_EQ(FormatInterfaceText(41), "Bank:  $");
}
