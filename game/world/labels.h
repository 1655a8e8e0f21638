// SPDX-License-Identifier: GPL-3.0-or-later
/** @file labels.h How the world shows a boxer's name, a category and a date. */
#pragma once
#include <string>
#include <string_view>

struct BoxerRecord;

constexpr double POUNDS_PER_KILOGRAM = 2.20462262;

// The boxer's first name and surname from the name pools; empty for an index outside the
// filled entries.
std::string_view FirstNameOf(const BoxerRecord& b);
std::string_view SurnameOf(const BoxerRecord& b);

// First name and surname joined by one blank ("%s %s"); the first name alone for a boxer
// without a surname (the Chinese boxers).
std::string BoxerDisplayName(int boxer);
// The display name and the nation's short name: "%s %s (%s)".
std::string BoxerNameWithNation(int boxer);
// "%s - Limit %.2f kgs (%d lbs)".
std::string CategoryLabel(int category);
// "%s %d": the month abbreviation and the year.
std::string DateLabel(int month, int year);

double PoundsToKilograms(int pounds);
