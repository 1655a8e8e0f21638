// SPDX-License-Identifier: GPL-3.0-or-later
/** @file interface_texts.cpp Reading the interface texts and copying the short tables. */
#include "game/world/interface_texts.h"

#include "engine/data_folder.h"
#include "engine/ini.h"
#include "engine/tools.h"
#include "game/world/text_catalogue.h"
#include "game/world/world.h"

#include <cstdio>
#include <cstring>

InterfaceTexts interfaceTexts;

namespace {

// Copies text n into a short table entry, cut to the entry's size with its terminator.
void CopyLabel(char* destination, int size, int n) {
    std::snprintf(destination, static_cast<size_t>(size), "%s", Text(n));
}

template <int Count, int Size>
void CopyTable(char (&table)[Count][Size], int first) {
    for (int i = 0; i < Count; ++i) CopyLabel(table[i], Size, first + i);
}

} // namespace

bool ReadInterfaceText(const KIniFile& file, int n, char (&entry)[INTERFACE_TEXT_LENGTH + 1]) {
    char section[16];
    std::snprintf(section, sizeof section, "%d", n);
    if (!file.ReadString(section, "Eng", entry, INTERFACE_TEXT_LENGTH + 1)) {
        entry[0] = '\0';
        return false;
    }
    // A value runs to the next carriage return, so a file saved with bare line feeds, or an
    // empty value, would pull the following lines into the text. A text is one line: it
    // ends at the first line break of either kind.
    entry[std::strcspn(entry, "\r\n")] = '\0';
    return true;
}

bool LoadTextsFrom(const char* fileName) {
    KIniFile file;
    bool opened = file.Open(fileName);
    LoadTextsFromIni(file, opened);
    return opened;
}

void LoadTextsFromIni(const KIniFile& file, bool opened) {
    std::memset(&interfaceTexts, 0, sizeof interfaceTexts);
    if (opened) {
        for (int n = 0; n < INTERFACE_TEXT_COUNT; ++n)
            ReadInterfaceText(file, n, interfaceTexts.texts[n]);
    }
    CopyTable(world.monthAbbreviations, MONTH_TEXTS);
    CopyTable(interfaceTexts.trainingNames, TRAINING_TEXTS);
    CopyTable(interfaceTexts.traitWords, TRAIT_TEXTS);
    CopyTable(interfaceTexts.incomeItemNames, INCOME_TEXTS);
    CopyTable(interfaceTexts.expenseItemNames, EXPENSE_TEXTS);
    CopyTable(interfaceTexts.reputationNames, REPUTATION_TEXTS);
    CopyTable(interfaceTexts.cornerSettingLabels, CORNER_SETTING_TEXTS);
}

bool LoadTexts(int language) {
    (void)language; // only the English wording is read for now
    return LoadTextsFrom(DataFilePath("languages.ini").c_str());
}

const char* Text(int n) {
    if (n < 0 || n >= INTERFACE_TEXT_COUNT) return "";
    return interfaceTexts.texts[n];
}

std::string FormatInterfaceTextArguments(int n, std::span<const TextArgument> arguments) {
    std::string given;
    for (const TextArgument& argument : arguments) given += TextArgumentLetter(argument.kind);
    if (given != CatalogueArguments(n)) return FormatTextArguments(Text(n), {});
    return FormatTextArguments(Text(n), arguments);
}
