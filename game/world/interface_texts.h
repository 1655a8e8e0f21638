// SPDX-License-Identifier: GPL-3.0-or-later
/** @file interface_texts.h The numbered interface texts read from data/languages.ini, the
 *  short tables copied from them, and the checked way of filling a format text. */
#pragma once
#include "game/world/text_format.h"

#include <span>
#include <string>

class KIniFile;

constexpr int INTERFACE_TEXT_COUNT = 559;
constexpr int INTERFACE_TEXT_LENGTH = 127; // characters; an entry holds one more for the end
constexpr int LABEL_SIZE = 24;             // bytes of a copied label, its terminator included

// The first text of each copied table.
constexpr int MONTH_TEXTS = 505;          // 12 month abbreviations, January first
constexpr int TRAINING_TEXTS = 517;       // 6 training types
constexpr int TRAIT_TEXTS = 523;          // 5 trait words
constexpr int INCOME_TEXTS = 528;         // 4 income items
constexpr int EXPENSE_TEXTS = 532;        // 4 expense items
constexpr int REPUTATION_TEXTS = 536;     // 10 reputation names, one per whole point
constexpr int CORNER_SETTING_TEXTS = 546; // 9 labels, three per corner setting

constexpr int TRAINING_TYPE_COUNT = 6;
constexpr int TRAIT_COUNT = 5;
constexpr int BOOK_ITEM_NAME_COUNT = 4;
constexpr int REPUTATION_NAME_COUNT = 10;
constexpr int CORNER_SETTING_LABEL_COUNT = 9;

struct InterfaceTexts {
    char texts[INTERFACE_TEXT_COUNT][INTERFACE_TEXT_LENGTH + 1];
    char trainingNames[TRAINING_TYPE_COUNT][LABEL_SIZE];
    char traitWords[TRAIT_COUNT][LABEL_SIZE];
    char incomeItemNames[BOOK_ITEM_NAME_COUNT][LABEL_SIZE];
    char expenseItemNames[BOOK_ITEM_NAME_COUNT][LABEL_SIZE];
    char reputationNames[REPUTATION_NAME_COUNT][LABEL_SIZE];
    char cornerSettingLabels[CORNER_SETTING_LABEL_COUNT][LABEL_SIZE];
};

// Read once at start-up; a save does not store them.
extern InterfaceTexts interfaceTexts;

// Reads every text from data/languages.ini with the "Eng" key, whatever language is asked
// for (the preference is kept for later), cut to 127 characters and at the end of its line;
// then fills the copied tables and world.monthAbbreviations (cut to three letters).
// Every text is emptied first, so a missing file leaves them all empty. False when the
// file cannot be read.
bool LoadTexts(int language);
// The same from another file (the data folder's name rules apply).
bool LoadTextsFrom(const char* fileName);
// The same from a file already opened (or not: then every text is empty).
void LoadTextsFromIni(const KIniFile& file, bool opened);

// Text n of an opened language file, cut as LoadTextsFrom cuts it; false (and the entry
// empty) when the file holds none.
bool ReadInterfaceText(const KIniFile& file, int n, char (&entry)[INTERFACE_TEXT_LENGTH + 1]);

// Entry n; "" when n is outside 0..558 or nothing was loaded.
const char* Text(int n);

// Text n filled with the values. The values must be of the kinds the catalogue gives for
// n; when they are not (a fault of the calling code) none is used and every directive
// prints nothing. The loaded wording is then checked directive by directive, so a bad
// translation prints blanks, never garbage.
std::string FormatInterfaceTextArguments(int n, std::span<const TextArgument> arguments);

template <typename... Arguments>
std::string FormatInterfaceText(int n, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        return FormatInterfaceTextArguments(n, {});
    } else {
        const TextArgument list[] = {TextArgument(arguments)...};
        return FormatInterfaceTextArguments(n, list);
    }
}
