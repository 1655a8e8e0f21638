// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_catalogue.cpp The format texts, one row each, with the values the screens
 *  and messages pass them. */
#include "game/world/text_catalogue.h"

#include "game/world/text_format.h"

#include <iterator>
#include <string>

namespace {

constexpr FormatTextRow rows[] = {
    {41, "d"},    // status bar: the money
    {42, "d"},    // status bar: the manager's age
    {43, "ddd"},  // status bar: the manager's wins, draws and losses
    {99, "dd"},   // fight clock: minutes and seconds left
    {100, "dd"},  // ring caption: round number and scheduled rounds
    {101, "s"},   // ring caption: the weight category
    {102, "s"},   // ring caption: the puncher's surname
    {103, "s"},   // ring caption: the other boxer's surname
    {105, "s"},   // ring caption: the puncher's surname
    {106, "s"},   // ring caption: the other boxer's surname
    {108, "s"},   // ring caption: the puncher's surname
    {109, "s"},   // ring caption: the other boxer's surname
    {111, "s"},   // ring caption: the surname of the boxer down
    {114, "s"},   // ring caption: the winner's surname (knockout)
    {115, "d"},   // ring caption: the knockout round
    {117, "s"},   // ring caption: the winner's surname (stoppage)
    {120, "s"},   // ring caption: the winner's surname (technical knockout)
    {121, "d"},   // ring caption: the stoppage round
    {122, "ss"},  // result, a draw: the player's boxer's initial and surname
    {123, "dd"},  // result, a draw: the opponent's and the player's boxer's cards
    {124, "dd"},  // result: the purse and the boxer's cut
    {125, "ss"},  // result, a win: initial and surname
    {126, "sss"}, // result, a new champion: given name, surname, category
    {127, "d"},   // result: the knockout round
    {128, "d"},   // result: the stoppage round
    {129, "dd"},  // result: unanimous decision, the opponent's and the boxer's cards
    {130, "dd"},  // result: split decision, the same cards
    {131, "ss"},  // result, a loss: initial and surname
    {132, "sss"}, // result, the opponent holds the title: given name, surname, category
    {209, "d"},   // hint: the cost of cancelling a fight or of a release
    {285, "d"},   // message 2: the opponent's rank
    {287, "d"},   // message 2: the highest rank the boxer may challenge
    {316, "d"},   // message 12: month-ends in the red still allowed
    {326, "d"},   // message 15: the windfall
    {329, "ss"},  // event messages: surname and given name
    {344, "d"},   // message 21: contract years
    {345, "d"},   // message 21: purse share in percent
    {358, "dd"},  // message 24: contract months and purse share
    {369, "d"},   // message 28: the retiring boxer's age
    {404, "d"},   // message 41: years of the career
    {429, "d"},   // training tab: points left to hand out
    {437, "s"},   // details tab: the nation
    {447, "dd"},  // contract tab: months left and purse share
    {453, "d"},   // finances: the browsed level's monthly price
    {468, "d"},   // finances: months left of a sponsor deal
    {478, "d"},   // finances: the sponsor's offer
    {479, "d"},   // finances: the months the offer runs
    {556, "d"},   // message 42: the opponent's rank
    {558, "d"},   // message 42: the lowest rank the boxer may challenge
};
static_assert(std::size(rows) == FORMAT_TEXT_COUNT);

} // namespace

const FormatTextRow (&formatTexts)[FORMAT_TEXT_COUNT] = rows;

const char* CatalogueArguments(int text) {
    for (const FormatTextRow& row : formatTexts)
        if (row.text == text) return row.arguments;
    return "";
}

bool TextMatchesCatalogue(int text, std::string_view wording) {
    const char* expected = CatalogueArguments(text);
    if (*expected == '\0') return wording.find('%') == std::string_view::npos;
    std::string kinds;
    return ReadDirectiveKinds(wording, kinds) && kinds == expected;
}
