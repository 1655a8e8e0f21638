// SPDX-License-Identifier: GPL-3.0-or-later
/** @file message_popup_test.cpp What the popup shows for a message: the header, each line
 *  with the value it is about, where the lines go, and the event pictures. */
#include "game/ui/message_popup.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/tools.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

class MessagePopup : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        Srand(11);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    }
    void SetUp() override {
        world.message = 0;
        world.eventBoxer = world.opponent = world.selectedSlot = world.selectedBoxer = -1;
    }
    // Record `boxer` with pool entry 1 as his names (no surname when null).
    static void NameBoxer(int boxer, const char* given, const char* surname, int nation) {
        BoxerRecord& b = world.boxers[boxer];
        b.firstName = 1;
        b.lastName = surname != nullptr ? 1 : 0;
        b.nation = static_cast<int16_t>(nation);
        std::snprintf(world.firstNames[1].name, sizeof world.firstNames[1].name, "%s", given);
        if (surname != nullptr)
            std::snprintf(world.surnames[1].name, sizeof world.surnames[1].name, "%s", surname);
    }
};

TEST_F(MessagePopup, EveryMessageHasTheHeaderAndItsLinesInTheBand) {
    EXPECT_TRUE(PopupLines(0).empty());
    for (int message = 1; message < MESSAGE_COUNT; ++message) {
        std::vector<PopupLine> lines = PopupLines(message);
        ASSERT_FALSE(lines.empty()) << message;
        EXPECT_EQ(lines[0].text, Text(282));
        EXPECT_EQ(lines[0].y, 257);
        const MessageTexts* texts = TextsOfMessage(message);
        // Numbers no rule raises still draw their panel, so a click can take them away.
        if (texts == nullptr) {
            EXPECT_EQ(lines.size(), 1u) << message;
        }
        for (size_t k = 1; k < lines.size(); ++k) {
            const MessageLineKind kind = texts->lines[k - 1].kind;
            if (kind == LINE_TEXT || kind == LINE_FORMAT) {
                EXPECT_FALSE(lines[k].text.empty()) << message << " line " << k;
            }
            if (!lines[k].wrapped) {
                EXPECT_GE(lines[k].y, 280) << message;
                EXPECT_LE(lines[k].y, 330) << message;
            }
        }
    }
    // Four lines fill the band from 280 to 330; fewer keep its spacing from the top.
    std::vector<PopupLine> four = PopupLines(3);
    ASSERT_EQ(four.size(), 5u);
    EXPECT_EQ(four[1].text, Text(288));
    EXPECT_EQ(four[4].text, Text(291));
    const int expectedY[4] = {280, 296, 313, 330};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(four[k + 1].y, expectedY[k]);
    EXPECT_EQ(PopupLines(1)[2].y, 296);
}

TEST_F(MessagePopup, FiguresComeFromTheWorld) {
    world.opponent = 30;
    world.boxers[30].rank = 12;
    world.manager.stable[0] = 40;
    world.selectedSlot = 0;
    world.boxers[40].rank = 20;
    std::vector<PopupLine> lines = PopupLines(2);
    EXPECT_EQ(lines[1].text, FormatText(Text(285), 12));
    EXPECT_EQ(lines[3].text, FormatText(Text(287), 15)); // own rank - 5
    lines = PopupLines(42);
    EXPECT_EQ(lines[1].text, FormatText(Text(556), 12));
    EXPECT_EQ(lines[3].text, FormatText(Text(558), 29)); // own rank + 9

    world.redMonths = 4;
    EXPECT_EQ(PopupLines(12)[2].text, FormatText(Text(316), 3));
    world.year = CurrentYear() + 12;
    EXPECT_EQ(PopupLines(41)[3].text, FormatText(Text(404), 12));
    world.eventSlot = 4;
    EXPECT_EQ(PopupLines(15)[3].text, FormatText(Text(326), 400));

    world.negotiatingBoxer = 500;
    world.boxers[500].contractMonths = 36;
    world.boxers[500].contractPercent = 7;
    lines = PopupLines(21);
    EXPECT_EQ(lines[2].text, FormatText(Text(344), 3));
    EXPECT_EQ(lines[3].text, FormatText(Text(345), 7));
    world.manager.stable[1] = 501;
    world.selectedSlot = 1;
    world.boxers[501].contractMonths = 14;
    world.boxers[501].contractPercent = 9;
    EXPECT_EQ(PopupLines(24)[4].text, FormatText(Text(358), 14, 9));
}

TEST_F(MessagePopup, BoxersAreNamedSurnameFirst) {
    NameBoxer(77, "Rocco", "Valdez", 1);
    world.boxers[77].rank = 8;
    world.eventBoxer = 77;
    EXPECT_EQ(PopupLines(5)[3].text, "Valdez Rocco (rank 8)");
    NameBoxer(77, "Wei", nullptr, 9); // the nation whose boxers have no surname
    EXPECT_EQ(PopupLines(5)[3].text, "Wei (rank 8)");

    NameBoxer(300, "Ilya", "Moreau", 1);
    world.boxers[300].age = 37;
    world.eventBoxer = 300;
    std::vector<PopupLine> lines = PopupLines(28);
    EXPECT_EQ(lines[1].text, FormatText(Text(329), "Moreau", "Ilya"));
    EXPECT_EQ(lines[3].text, FormatText(Text(369), 37));
    world.eventBoxer = 9000; // a stored number past the table names nobody
    EXPECT_EQ(PopupLines(28)[1].text, "");

    // The random events name the boxer of their stable slot.
    NameBoxer(120, "Tomas", "Brandt", 1);
    world.manager.stable[2] = 120;
    world.eventSlot = 2;
    world.message = 17;
    lines = PopupLines(17);
    EXPECT_EQ(lines[1].text, "CAR ACCIDENT!");
    EXPECT_EQ(lines[2].text, FormatText(Text(329), "Brandt", "Tomas"));
}

TEST_F(MessagePopup, EventLinesStandBesideTheirPicture) {
    EXPECT_STREQ(PopupPicture(15), "data/gfx/random01.jpg");
    EXPECT_STREQ(PopupPicture(18), "data/gfx/random04.jpg");
    EXPECT_EQ(PopupPicture(14), nullptr);
    EXPECT_EQ(PopupPicture(19), nullptr);

    const PopupLine plain = PopupLines(3)[1];
    EXPECT_EQ(PopupLineLeft(plain, 100, 100), 350) << "centred in 300..500";
    EXPECT_EQ(PopupLineLeft(plain, 380, 380), 210) << "a wide line spreads both ways";
    EXPECT_EQ(PopupLineLeft(plain, 500, 500), POPUP_LEFT + 10) << "but stays inside the frame";
    const PopupLine beside = PopupLines(16)[3];
    const int pictureEdge = POPUP_PICTURE_X + 150;
    EXPECT_EQ(PopupLineLeft(beside, 100, 100), 380) << "centred in 360..500";
    EXPECT_GT(PopupLineLeft(beside, 205, 205), pictureEdge) << "never over the picture";
    EXPECT_LE(PopupLineLeft(beside, 205, 205) + 205, POPUP_RIGHT);
    // The lines of one message share one centre: a short line stays under the long one's
    // middle instead of going back to the band's centre.
    const int shortLeft = PopupLineLeft(beside, 100, 205);
    const int longLeft = PopupLineLeft(beside, 205, 205);
    EXPECT_NEAR(shortLeft + 50.0, longLeft + 102.5, 1.0);
    EXPECT_NE(shortLeft, PopupLineLeft(beside, 100, 100));

    // The top-ten rule is one paragraph wrapped across the panel.
    std::vector<PopupLine> lines = PopupLines(43);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].wrapped);
    EXPECT_EQ(lines[1].x1, 220);
    EXPECT_EQ(lines[1].x2, 580);
    EXPECT_EQ(lines[1].y, 285);
    EXPECT_EQ(lines[1].text.rfind("Once your boxer reaches the top ranking positions", 0), 0u);
}

} // namespace
