/** @file labels.h How the world shows a boxer's name, a category and a date. */
#pragma once
#include <string>

constexpr double POUNDS_PER_KILOGRAM = 2.20462262;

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
