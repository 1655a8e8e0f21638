// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hover_help_table.cpp Every screen's hover-help rows, screen by screen. A row's
 *  condition, choice or number reads the shared state (the world, the fight, the hotspots),
 *  never a screen's own. */
#include <iterator>

#include "game/career/booking.h"
#include "game/career/contract_talks.h"
#include "game/career/market.h"
#include "game/fight/fight_state.h"
#include "game/saves/prefs.h"
#include "game/ui/hotspots.h"
#include "game/ui/hover_help.h"
#include "game/ui/screen_numbers.h"
#include "game/world/world.h"

namespace {

// The overview's tab rows show on their tab, and only with a boxer to show.
template <int tab>
bool OverviewTabShows() {
    return world.overviewTab == tab && IsBoxerIndex(world.selectedBoxer);
}
int SelectedReleaseFee() {
    return ReleaseFee(world.selectedSlot);
}

// Rankings: the date arrows (hotspot 11) are hidden while the selected boxer has a booking.
bool DateSelectorShown() {
    return hotspots.records[11].group > 0;
}
bool BookingShown() {
    return hotspots.records[11].group == HOTSPOT_DISABLED;
}
int CancelCost() {
    return CancellationCost(world.shownBooking);
}

// Corner: a setting's hint picks the line of the option it holds.
template <int setting>
int CornerOption() {
    const int option = fight.settings[setting];
    return option >= 0 && option <= 2 ? option : 0;
}

// The fight screen's four help paragraphs, over the panels they explain.
constexpr const char* SKILLS_HELP =
    "The 3 skills represents the boxer main statistics: Power (Strength + Technique) is how good "
    "is the boxer in delivering damage, Vitality (Endurance + Stamina) is how tough he is, and "
    "finally Speed (Quickness + Agility) is how fast he moves and how quickly he avoid blows on "
    "the ring.";
constexpr const char* STATS_HELP =
    "You can see detailed statistics of the current round (RND) and the totals for the fight "
    "(TOT). Damage is how much damage that boxer has delivered to opponent. The judges will now "
    "take into consideration the damage done rather than the number of successful punches.";
constexpr const char* INJURY_HELP =
    "This value reflects how serious are the injuries of the boxer. There's no need to worry "
    "unless the bar start blinking, in that case it means that your boxer is suffering serious "
    "injuries and probably would be better to stop the fight!";
// The fight replay's buttons.
constexpr const char* REPLAY_SPEED_HELP =
    "How fast the replay runs: paused, or the fight's own pace times 1, 2, 4 or 8. At any speed "
    "it is the same fight, blow for blow.";
constexpr const char* REPLAY_RING_HELP = "The fight in the ring, seen from above.";
constexpr const char* REPLAY_COMMENTARY_HELP =
    "The play-by-play, for the rounds that were watched by commentary.";
constexpr const char* REPLAY_CARDS_HELP =
    "The three judges' cards round by round, beside each round's hits, damage and knockdowns.";
constexpr const char* REPLAY_BACK_HELP =
    "Back to the boxer overview. A replay books nothing and changes nothing of the career.";
constexpr const char* REPLAY_AGAIN_HELP = "The fight again from the first bell.";

// The options screen's sound and picture panel.
constexpr const char* MUSIC_VOLUME_HELP =
    "Music volume, a tenth at a time. The - and = keys do the same on any screen.";
constexpr const char* EFFECTS_VOLUME_HELP =
    "Effects volume, a tenth at a time. The bracket keys do the same on any screen.";
constexpr const char* MUTE_HELP =
    "Filled box: nothing is heard, the volumes kept for later. The M key does the same.";
constexpr const char* SHARP_PIXELS_HELP =
    "Filled box: the picture grows by whole steps only, sharp, with black bars around it.";

constexpr const char* TOWEL_HELP =
    "Click here to stop the fight immediately! Remember, if your boxer is getting beaten badly, "
    "he could lose a considerable amount of his skills and compromise completely his future "
    "career!";

// The boxer market's skill rows explain its minimum-skill filters, in its skills view only.
bool MarketShowsSkills() {
    return prefs.searchView != SEARCH_BY_STATISTICS;
}

// clang-format off
constexpr HoverHelpRow rows[] = {
    // New manager: reset, confirm and the nation list's button; the name, age, nation, pool
    // and cash fields; the five attribute rows, training first.
    {SCREEN_NEW_MANAGER, 1, 1, 0, 0, 0, 0, {412}},                    // reset
    {SCREEN_NEW_MANAGER, 2, 2, 0, 0, 0, 0, {413, 414}},               // confirm
    {SCREEN_NEW_MANAGER, 3, 3, 0, 0, 0, 0, {415}},                    // the nation list
    {SCREEN_NEW_MANAGER, 0, 0, 380, 135, 735, 152, {416}},            // the name
    {SCREEN_NEW_MANAGER, 0, 0, 380, 155, 735, 177, {417, 418, 419}},  // the age
    {SCREEN_NEW_MANAGER, 0, 0, 380, 184, 700, 201, {420}},            // the nation
    {SCREEN_NEW_MANAGER, 0, 0, 35, 454, 600, 477, {421}},             // the pool
    {SCREEN_NEW_MANAGER, 0, 0, 605, 454, 780, 477, {422}},            // the cash
    {SCREEN_NEW_MANAGER, 0, 0, 382, 266, 762, 295, {54, 55, 56}},     // training
    {SCREEN_NEW_MANAGER, 0, 0, 382, 298, 762, 327, {57, 58, 59}},     // scouting
    {SCREEN_NEW_MANAGER, 0, 0, 382, 330, 762, 359, {60, 61, 62}},     // psychology
    {SCREEN_NEW_MANAGER, 0, 0, 382, 362, 762, 391, {63, 64}},         // negotiation
    {SCREEN_NEW_MANAGER, 0, 0, 382, 394, 762, 423, {65, 66}},         // fifth attribute
    // Boxer overview: the left views, the tabs, the stable buttons; the contract tab's talk,
    // release (with its fee) and renew; the statistics' skill rows and the handedness; the
    // training rows; the details panel.
    {SCREEN_OVERVIEW, 7, 7, 0, 0, 0, 0, {149}},                         // the boxer
    {SCREEN_OVERVIEW, 8, 8, 0, 0, 0, 0, {150}},                         // the fight history
    {SCREEN_OVERVIEW, 9, 9, 0, 0, 0, 0, {151, 152}},                    // statistics
    {SCREEN_OVERVIEW, 10, 10, 0, 0, 0, 0, {153, 154}},                  // training
    {SCREEN_OVERVIEW, 11, 11, 0, 0, 0, 0, {155}},                       // details
    {SCREEN_OVERVIEW, 12, 12, 0, 0, 0, 0, {156, 157}},                  // contract
    {SCREEN_OVERVIEW, 13, 18, 0, 0, 0, 0, {158, 159, 160}},             // the six stable buttons
    {SCREEN_OVERVIEW, 19, 19, 0, 0, 0, 0, {161, 162}, OverviewTabShows<4>},  // talk
    {SCREEN_OVERVIEW, 20, 20, 0, 0, 0, 0, {163, 209}, OverviewTabShows<4>, nullptr,
     SelectedReleaseFee},                                                // release
    {SCREEN_OVERVIEW, 21, 21, 0, 0, 0, 0, {164, 165}, OverviewTabShows<4>},  // renew
    {SCREEN_OVERVIEW, 0, 0, 51, 399, 228, 414, {166, 167}, OverviewTabShows<1>}, // strength
    {SCREEN_OVERVIEW, 0, 0, 230, 399, 408, 414, {168, 169}, OverviewTabShows<1>}, // quickness
    {SCREEN_OVERVIEW, 0, 0, 51, 420, 228, 439, {170, 171}, OverviewTabShows<1>}, // agility
    {SCREEN_OVERVIEW, 0, 0, 230, 420, 408, 439, {172, 173}, OverviewTabShows<1>}, // stamina
    {SCREEN_OVERVIEW, 0, 0, 51, 445, 228, 460, {174, 175}, OverviewTabShows<1>}, // endurance
    {SCREEN_OVERVIEW, 0, 0, 230, 445, 408, 460, {176, 177}, OverviewTabShows<1>}, // technique
    {SCREEN_OVERVIEW, 0, 0, 51, 465, 228, 482, {178, 179}, OverviewTabShows<1>}, // charisma
    {SCREEN_OVERVIEW, 0, 0, 230, 465, 408, 482, {427}, OverviewTabShows<1>},  // handedness
    {SCREEN_OVERVIEW, 0, 0, 50, 399, 230, 420, {430}, OverviewTabShows<2>},   // roadwork
    {SCREEN_OVERVIEW, 0, 0, 50, 422, 230, 443, {431}, OverviewTabShows<2>},   // speed bag
    {SCREEN_OVERVIEW, 0, 0, 50, 445, 230, 466, {432}, OverviewTabShows<2>},   // skipping
    {SCREEN_OVERVIEW, 0, 0, 234, 399, 414, 420, {433}, OverviewTabShows<2>},  // weights
    {SCREEN_OVERVIEW, 0, 0, 234, 422, 414, 443, {434}, OverviewTabShows<2>},  // sparring
    {SCREEN_OVERVIEW, 0, 0, 234, 445, 414, 466, {435}, OverviewTabShows<2>},  // circuits
    {SCREEN_OVERVIEW, 0, 0, 45, 399, 415, 494, {442, 443}, OverviewTabShows<3>}, // details
    // The manager panel's rows, over any screen.
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 229, 610, 245, {54, 55, 56}},  // training
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 247, 610, 264, {57, 58, 59}},  // scouting
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 266, 610, 282, {60, 61, 62}},  // psychology
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 284, 610, 300, {63, 64}},      // negotiation
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 302, 610, 318, {65, 66}},      // fifth attribute
    // Finances: the three page buttons, then the panel of equipment, sponsors and staff.
    {SCREEN_FINANCES, 7, 7, 0, 0, 0, 0, {198}},                       // income
    {SCREEN_FINANCES, 8, 8, 0, 0, 0, 0, {199}},                       // expenses
    {SCREEN_FINANCES, 9, 9, 0, 0, 0, 0, {200}},                       // balance
    {SCREEN_FINANCES, 0, 0, 45, 109, 243, 490, {201, 202, 203}},      // the left panel
    // Rankings: OK, the page buttons, cancel with its cost; the category, the own boxer, his
    // stats, the opponent, the date or the booking in its place, and the list.
    {SCREEN_RANKINGS, 13, 13, 0, 0, 0, 0, {204, 205}},                // OK
    {SCREEN_RANKINGS, 14, 14, 0, 0, 0, 0, {206}},                     // previous page
    {SCREEN_RANKINGS, 15, 15, 0, 0, 0, 0, {207}},                     // next page
    {SCREEN_RANKINGS, 16, 16, 0, 0, 0, 0, {208, 209}, nullptr, nullptr, CancelCost}, // cancel
    {SCREEN_RANKINGS, 0, 0, 71, 109, 390, 131, {210, 211, 212}},      // the category
    {SCREEN_RANKINGS, 0, 0, 98, 179, 365, 202, {213, 214, 215}},      // the own boxer
    {SCREEN_RANKINGS, 0, 0, 45, 215, 416, 269, {216, 217}},           // his stats
    {SCREEN_RANKINGS, 0, 0, 45, 315, 416, 367, {218, 219}},           // the opponent
    {SCREEN_RANKINGS, 0, 0, 98, 407, 365, 435, {220, 221}, DateSelectorShown}, // the date
    {SCREEN_RANKINGS, 0, 0, 65, 407, 218, 435, {222}, BookingShown},  // the booked date
    {SCREEN_RANKINGS, 0, 0, 245, 407, 400, 435, {223, 224}, BookingShown}, // the booked purse
    {SCREEN_RANKINGS, 0, 0, 430, 100, 750, 460, {225, 226, 227}},     // the list
    // Corner: the three settings (the line of the option held), the two start buttons; the
    // corner itself, fitness and morale, the four injuries.
    {SCREEN_CORNER, 1, 1, 0, 0, 0, 0, {239, 240}, nullptr, CornerOption<0>, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 2, 2, 0, 0, 0, 0, {243, 244}, nullptr, CornerOption<1>, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 3, 3, 0, 0, 0, 0, {247, 248}, nullptr, CornerOption<2>, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 4, 4, 0, 0, 0, 0, {251}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 5, 5, 0, 0, 0, 0, {555}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 322, 192, 487, 252, {228}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 600, 27, 755, 127, {229, 230}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 43, 19, 193, 132, {231, 232}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 43, 144, 193, 270, {233, 234}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 43, 279, 193, 398, {235, 236}, nullptr, nullptr, nullptr, HELP_CORNER},
    {SCREEN_CORNER, 0, 0, 43, 403, 193, 528, {237, 238}, nullptr, nullptr, nullptr, HELP_CORNER},
    // Fight: the three speeds, the round clock, the boxers at the top; the help paragraphs
    // of the skills, the statistics, the injuries and the towel.
    {SCREEN_FIGHT, 1, 1, 0, 0, 0, 0, {252, 253}, nullptr, nullptr, nullptr, HELP_FIGHT},
    {SCREEN_FIGHT, 2, 2, 0, 0, 0, 0, {252, 254}, nullptr, nullptr, nullptr, HELP_FIGHT},
    {SCREEN_FIGHT, 3, 3, 0, 0, 0, 0, {252, 255}, nullptr, nullptr, nullptr, HELP_FIGHT},
    {SCREEN_FIGHT, 0, 0, 500, 129, 800, 159, {256, 257}, nullptr, nullptr, nullptr, HELP_FIGHT},
    {SCREEN_FIGHT, 0, 0, 500, 5, 800, 125, {258, 259, 260, 261, 262, 263}, nullptr, nullptr,
     nullptr, HELP_FIGHT},
    {SCREEN_FIGHT, 0, 0, 505, 160, 800, 235, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     SKILLS_HELP},
    {SCREEN_FIGHT, 0, 0, 505, 240, 800, 340, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     STATS_HELP},
    {SCREEN_FIGHT, 0, 0, 505, 350, 800, 380, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     INJURY_HELP},
    {SCREEN_FIGHT, 0, 0, 505, 390, 800, 415, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     TOWEL_HELP},
    // Boxer search: search and clear, the result list, the reputation line, the two check
    // boxes, the chosen boxer's report and the offer; in the skills view the seven skill rows.
    {SCREEN_SEARCH, 22, 22, 0, 0, 0, 0, {180}},                       // search
    {SCREEN_SEARCH, 21, 21, 0, 0, 0, 0, {181}},                       // clear
    {SCREEN_SEARCH, 0, 0, 430, 100, 750, 460, {182, 183, 184}},       // the result list
    {SCREEN_SEARCH, 0, 0, 41, 105, 413, 116, {185, 186, 187}},        // reputation
    {SCREEN_SEARCH, 0, 0, 41, 342, 211, 364, {188, 189}},             // unranked only
    {SCREEN_SEARCH, 0, 0, 238, 342, 416, 364, {190, 191}},            // interested only
    {SCREEN_SEARCH, 0, 0, 45, 132, 415, 255, {192, 193, 194}},        // the chosen boxer
    {SCREEN_SEARCH, 27, 27, 0, 0, 0, 0, {195, 196, 197}},             // make the offer
    {SCREEN_SEARCH, 0, 0, 51, 399, 228, 414, {166, 167}, MarketShowsSkills},  // strength
    {SCREEN_SEARCH, 0, 0, 230, 399, 408, 414, {168, 169}, MarketShowsSkills}, // quickness
    {SCREEN_SEARCH, 0, 0, 51, 420, 228, 439, {170, 171}, MarketShowsSkills},  // agility
    {SCREEN_SEARCH, 0, 0, 230, 420, 408, 439, {172, 173}, MarketShowsSkills}, // stamina
    {SCREEN_SEARCH, 0, 0, 51, 445, 228, 460, {174, 175}, MarketShowsSkills},  // endurance
    {SCREEN_SEARCH, 0, 0, 230, 445, 408, 460, {176, 177}, MarketShowsSkills}, // technique
    {SCREEN_SEARCH, 0, 0, 51, 465, 228, 482, {178, 179}, MarketShowsSkills},  // charisma
    // Next month: the eye and monitor icons of the six rows, the next-month button; the left
    // panel's latest results and title record.
    {SCREEN_NEXT_MONTH, 7, 12, 0, 0, 0, 0, {278}},                    // watch the fight
    {SCREEN_NEXT_MONTH, 13, 18, 0, 0, 0, 0, {279}},                   // decide it at once
    {SCREEN_NEXT_MONTH, 19, 19, 0, 0, 0, 0, {280, 281}},              // next month
    {SCREEN_NEXT_MONTH, 0, 0, 45, 245, 416, 385, {276, 277}},         // the latest results
    // Fight replay: the speeds, the views and the cards, back and again.
    {SCREEN_REPLAY, 1, 5, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_SPEED_HELP},
    {SCREEN_REPLAY, 6, 6, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_RING_HELP},
    {SCREEN_REPLAY, 7, 7, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_COMMENTARY_HELP},
    {SCREEN_REPLAY, 8, 8, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_CARDS_HELP},
    {SCREEN_REPLAY, 9, 9, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_BACK_HELP},
    {SCREEN_REPLAY, 10, 10, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_PARAGRAPH,
     REPLAY_AGAIN_HELP},
    // Options: the sound and picture panel's volumes, mute and sharp pixels.
    {SCREEN_OPTIONS, 10, 11, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_BOTTOM,
     MUSIC_VOLUME_HELP},
    {SCREEN_OPTIONS, 12, 13, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_BOTTOM,
     EFFECTS_VOLUME_HELP},
    {SCREEN_OPTIONS, 14, 14, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_BOTTOM, MUTE_HELP},
    {SCREEN_OPTIONS, 15, 15, 0, 0, 0, 0, {}, nullptr, nullptr, nullptr, HELP_BOTTOM,
     SHARP_PIXELS_HELP},
};
// clang-format on

} // namespace

const std::span<const HoverHelpRow> hoverHelpRows = rows;
const int HOVER_HELP_ROW_COUNT = static_cast<int>(std::size(rows));
