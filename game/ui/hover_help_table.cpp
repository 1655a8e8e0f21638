/** @file hover_help_table.cpp Every screen's hover-help rows, screen by screen. A row's
 *  condition, choice or number reads the shared state (the world, the fight, the hotspots),
 *  never a screen's own. */
#include <iterator>

#include "game/career/market.h"
#include "game/saves/prefs.h"
#include "game/ui/hover_help.h"
#include "game/ui/screen_numbers.h"

namespace {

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
    // The manager panel's rows, over any screen.
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 229, 610, 245, {54, 55, 56}},  // training
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 247, 610, 264, {57, 58, 59}},  // scouting
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 266, 610, 282, {60, 61, 62}},  // psychology
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 284, 610, 300, {63, 64}},      // negotiation
    {HELP_ON_MANAGER_PANEL, 0, 0, 234, 302, 610, 318, {65, 66}},      // fifth attribute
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
};
// clang-format on
static_assert(std::size(rows) == HOVER_HELP_ROW_COUNT);

} // namespace

const HoverHelpRow (&hoverHelpRows)[HOVER_HELP_ROW_COUNT] = rows;
