// SPDX-License-Identifier: GPL-3.0-or-later
// The popup messages: the table of what each says, and raising and dismissing one.
#include <gtest/gtest.h>

#include "game/world/messages.h"
#include "game/world/world.h"

TEST(Messages, EveryRaisedMessageHasItsLines) {
    // Every number a rule raises; 36 to 39 are never raised.
    for (int message = 1; message < MESSAGE_COUNT; ++message) {
        const MessageTexts* texts = TextsOfMessage(message);
        if (message >= 36 && message <= 39) {
            if (texts) {
                EXPECT_EQ(texts->lines[0].kind, LINE_NONE) << message;
            }
            continue;
        }
        ASSERT_NE(texts, nullptr) << "message " << message;
        EXPECT_EQ(texts->message, message);
        EXPECT_NE(texts->lines[0].kind, LINE_NONE) << "message " << message;
        for (const MessageLine& line : texts->lines) {
            if (line.kind == LINE_TEXT || line.kind == LINE_FORMAT ||
                line.kind == LINE_EVENT_NAME) {
                // The popup's texts stand between the header (282) and the last text (558).
                EXPECT_GT(line.text, 282) << "message " << message;
                EXPECT_LE(line.text, 558) << "message " << message;
            }
            if (line.kind == LINE_LITERAL || line.kind == LINE_WRAPPED ||
                line.kind == LINE_BOOKED_BOXER) {
                EXPECT_NE(line.literal, nullptr) << "message " << message;
            }
        }
        // Only the four random events show a picture.
        EXPECT_EQ(texts->showsPicture, message >= 15 && message <= 18) << message;
    }
    EXPECT_EQ(TextsOfMessage(0), nullptr);
    EXPECT_EQ(TextsOfMessage(MESSAGE_COUNT), nullptr);
    EXPECT_EQ(TextsOfMessage(-3), nullptr);
}

TEST(Messages, NoTextServesTwoMessages) {
    bool used[600] = {};
    for (int message = 1; message < MESSAGE_COUNT; ++message) {
        const MessageTexts* texts = TextsOfMessage(message);
        if (!texts) continue;
        for (const MessageLine& line : texts->lines) {
            if (line.kind != LINE_TEXT && line.kind != LINE_FORMAT) continue;
            EXPECT_FALSE(used[line.text])
                << "text " << line.text << " again in message " << message;
            used[line.text] = true;
        }
    }
}

TEST(Messages, TheNextClickDismissesAndEndsARuinedCareer) {
    world.careerOver = 0;
    RaiseMessage(8);
    EXPECT_TRUE(MessageShowing());
    RaiseMessage(9); // a later message replaces the one showing
    EXPECT_EQ(world.message, 9);
    EXPECT_FALSE(DismissMessage());
    EXPECT_FALSE(MessageShowing());

    RaiseMessage(13);
    world.careerOver = 1;
    EXPECT_TRUE(DismissMessage());
    EXPECT_FALSE(world.careerOver);
    EXPECT_EQ(world.message, 0);
}
