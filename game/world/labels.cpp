// SPDX-License-Identifier: GPL-3.0-or-later
/** @file labels.cpp Display names and labels built from the world tables. */
#include "game/world/labels.h"

#include <cstdio>
#include <string_view>

#include "game/world/world.h"

namespace {

// Indices outside 1..count give an empty view, so index 0 from a failed name draw shows nothing.
// The length is bounded by the field size, so a name filling the whole field without a terminator
// still gives a view within it.
std::string_view PoolName(const NameEntry* pool, int count, int index) {
    if (index < 1 || index > count) return {};
    const char* name = pool[index].name;
    size_t length = 0;
    while (length < sizeof pool[index].name && name[length] != '\0') ++length;
    return {name, length};
}

} // namespace

std::string_view FirstNameOf(const BoxerRecord& b) {
    return PoolName(world.firstNames, world.firstNameCount, b.firstName);
}

std::string_view SurnameOf(const BoxerRecord& b) {
    return PoolName(world.surnames, world.surnameCount, b.lastName);
}

std::string BoxerDisplayName(int boxer) {
    if (!IsBoxerIndex(boxer)) return {};
    const BoxerRecord& b = world.boxers[boxer];
    std::string name(FirstNameOf(b));
    std::string_view surname = SurnameOf(b);
    // With no surname no blank is appended, so the name never ends in a space.
    if (!surname.empty()) {
        name += ' ';
        name += surname;
    }
    return name;
}

std::string BoxerNameWithNation(int boxer) {
    if (!IsBoxerIndex(boxer)) return {};
    std::string name = BoxerDisplayName(boxer);
    int nation = world.boxers[boxer].nation;
    name += " (";
    // A nation outside the table leaves the parentheses empty, as in "Name ()".
    if (IsNation(nation)) name += world.nations[nation].shortName;
    name += ')';
    return name;
}

std::string CategoryLabel(int category) {
    if (!IsCategory(category)) return {};
    const WeightCategory& c = world.categories[category];
    char text[96];
    std::snprintf(text, sizeof text, "%s - Limit %.2f kgs (%d lbs)", c.name,
                  PoundsToKilograms(c.limitLbs), c.limitLbs);
    return text;
}

std::string DateLabel(int month, int year) {
    const char* abbreviation =
        month >= 0 && month < BOOK_MONTHS ? world.monthAbbreviations[month] : "";
    char text[32];
    // %.3s keeps at most three characters. A month outside 0..BOOK_MONTHS-1 prints only a blank
    // and the year.
    std::snprintf(text, sizeof text, "%.3s %d", abbreviation, year);
    return text;
}

// For example, 154 lbs gives 69.853..., which CategoryLabel shows as 69.85.
double PoundsToKilograms(int pounds) {
    return pounds / POUNDS_PER_KILOGRAM;
}
