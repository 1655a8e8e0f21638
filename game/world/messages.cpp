// SPDX-License-Identifier: GPL-3.0-or-later
/** @file messages.cpp Raising and dismissing the popup, and the table of what each message
 *  says, line by line, in interface texts. */
#include "game/world/messages.h"

#include "game/world/world.h"

namespace {

constexpr MessageLine T(int text) {
    return {LINE_TEXT, static_cast<int16_t>(text), nullptr};
}
constexpr MessageLine F(int text) {
    return {LINE_FORMAT, static_cast<int16_t>(text), nullptr};
}
constexpr MessageLine NAME = {LINE_EVENT_NAME, 329, nullptr};
constexpr MessageLine BOOKED = {LINE_BOOKED_BOXER, 0, "%s %s (rank %d)"};
constexpr MessageLine L(const char* literal) {
    return {LINE_LITERAL, 0, literal};
}

// clang-format off
constexpr MessageTexts messageTexts[] = {
    {1,  false, {T(283), T(284)}},                 // the clicked boxer is the player's own
    {2,  false, {F(285), T(286), F(287)}},         // opponent more than 5 places above
    {3,  false, {T(288), T(289), T(290), T(291)}}, // categories differ
    {4,  false, {T(292), T(293), T(294), T(295)}}, // boxer already booked
    {5,  false, {T(296), T(297), BOOKED, T(298)}}, // opponent booked that month
    {6,  false, {T(299), T(300), T(301), T(302)}}, // no opponent chosen
    {7,  false, {T(303), T(304), T(305), T(306)}}, // stable full
    {8,  false, {T(307), T(308)}},                 // talking raised morale
    {9,  false, {T(309), T(310)}},                 // talking had no effect
    {10, false, {T(311), T(312)}},                 // morale already at its top
    {11, false, {T(313), T(314)}},                 // the only boxer cannot be released
    {12, false, {T(315), F(316), T(317)}},         // a month ended in the red
    {13, false, {T(318), T(319)}},                 // the sixth red month: career over
    {14, false, {T(320), T(321), T(322), T(323)}}, // a contract is running out
    {15, true,  {T(324), T(325), F(326), T(327)}}, // windfall
    {16, true,  {T(328), NAME, T(330), T(331)}},   // morale blow
    {17, true,  {L("CAR ACCIDENT!"), NAME, T(332), T(333)}},
    {18, true,  {T(334), NAME, T(335), T(336)}},   // potentials rise
    {19, false, {T(337), T(338), T(339)}},         // options screen notice
    {20, false, {T(340), T(341), T(342)}},         // contract offer incomplete
    {21, false, {T(343), F(344), F(345)}},         // contract signed
    {22, false, {T(346), T(347), T(348), T(349)}}, // contract offer refused
    {23, false, {T(351), T(352), T(353), T(354)}}, // new-career notice
    {24, false, {T(355), T(356), T(357), F(358)}}, // contract renewed
    {25, false, {T(359), T(360), T(361), T(362)}}, // renewal refused
    {26, false, {T(363), T(364), T(365)}},         // never raised
    {27, false, {NAME, T(366), T(367)}},           // retirement announced
    {28, false, {NAME, T(368), F(369)}},           // a boxer retires
    {29, false, {T(370), T(371), T(372)}},         // fights of the coming month unplayed
    {30, false, {T(373), T(374), T(375)}},         // next month's fight already fought
    {31, false, {T(376), T(377), T(378), T(379)}}, // the only boxer's contract running out
    {32, false, {NAME, T(380), T(381)}},           // a contract ran out, the boxer left
    {33, false, {T(382), T(383), T(384), T(385)}}, // the last contract ran out: career over
    {34, false, {T(386), T(387), T(388), T(389)}}, // fitness below 3
    {35, false, {T(390), T(391), T(392), T(393)}}, // a booked boxer cannot be released
    {37, false, {}},
    {38, false, {}},
    {39, false, {}},
    {40, false, {T(398), T(399), T(400), T(401)}}, // the manager turns 60
    {41, false, {T(402), T(403), F(404), T(405)}}, // the manager turns 61: career over
    {42, false, {F(556), T(557), F(558)}},         // opponent more than 9 places below
    {43, false, {{LINE_WRAPPED, 0, "Once your boxer reaches the top ranking positions, he can "
                                   "fight less times a year, but gets higher purse."}}},
    {44, false, {L("He is booked to fight one of your boxers!"), L("Signed, he would have to fight"),
                 L("his own stablemate. Make your offer once"),
                 L("that fight is fought or cancelled.")}},
};
// clang-format on
constexpr int MESSAGE_TABLE_ROWS = 43;
static_assert(sizeof messageTexts / sizeof messageTexts[0] == MESSAGE_TABLE_ROWS);

} // namespace

void RaiseMessage(int message) {
    world.message = static_cast<int16_t>(message);
}

bool MessageShowing() {
    return world.message > 0;
}

bool DismissMessage() {
    world.message = 0;
    if (!world.careerOver) return false;
    world.careerOver = 0;
    return true;
}

const MessageTexts* TextsOfMessage(int message) {
    for (const MessageTexts& m : messageTexts) {
        if (m.message == message) return &m;
    }
    return nullptr;
}
