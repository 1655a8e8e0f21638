// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_catalogue.h Which interface texts the game fills with values, and the kinds of
 *  those values in order: the contract a language file's wording must keep. */
#pragma once
#include <cstdint>
#include <string_view>

struct FormatTextRow {
    int16_t text;          // interface text number
    const char* arguments; // one letter per value, in order: 'd' whole number, 's' text
};

constexpr int FORMAT_TEXT_COUNT = 49;
// Ascending by text number.
extern const FormatTextRow (&formatTexts)[FORMAT_TEXT_COUNT];

// The argument letters of text n; "" for a text that is shown as it is.
const char* CatalogueArguments(int text);

// True when the wording's directives are exactly the catalogue's for text n: the same
// kinds in the same order, nothing the formatter refuses. A text shown as it is must hold
// no percent sign at all, since nothing turns "%%" back into one.
bool TextMatchesCatalogue(int text, std::string_view wording);
