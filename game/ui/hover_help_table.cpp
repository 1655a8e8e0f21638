/** @file hover_help_table.cpp Every screen's hover-help rows, screen by screen. A row's
 *  condition, choice or number reads the shared state (the world, the fight, the hotspots),
 *  never a screen's own. */
#include <iterator>

#include "game/ui/hover_help.h"
#include "game/ui/screen_numbers.h"

namespace {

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
    // Finances: the three page buttons, then the panel of equipment, sponsors and staff.
    {SCREEN_FINANCES, 7, 7, 0, 0, 0, 0, {198}},                       // income
    {SCREEN_FINANCES, 8, 8, 0, 0, 0, 0, {199}},                       // expenses
    {SCREEN_FINANCES, 9, 9, 0, 0, 0, 0, {200}},                       // balance
    {SCREEN_FINANCES, 0, 0, 45, 109, 243, 490, {201, 202, 203}},      // the left panel
};
// clang-format on
static_assert(std::size(rows) == HOVER_HELP_ROW_COUNT);

} // namespace

const HoverHelpRow (&hoverHelpRows)[HOVER_HELP_ROW_COUNT] = rows;
