// SPDX-License-Identifier: GPL-3.0-or-later
/** @file language_check.h Whether the language file can give the game its words, before the
 *  game starts on it. */
#pragma once
#include <string>

class KIniFile;

// The file reads; it holds a section for each of the 559 texts; every text keeps the
// directives the catalogue gives it (and a text shown as it is holds none); every text the
// game fills with values, copies into a short table or heads a notice with is there. False
// with one sentence naming the file and the text.
bool CheckLanguageFile(const char* path, std::string& problem);
// The same on a file already opened.
bool CheckLanguageText(const KIniFile& ini, std::string& problem);
