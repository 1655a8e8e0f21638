// SPDX-License-Identifier: GPL-3.0-or-later
/** @file language_check.cpp The checks the language file must pass before the game starts. */
#include "game/world/language_check.h"

#include "engine/data_path.h"
#include "engine/ini.h"
#include "game/world/interface_texts.h"
#include "game/world/text_catalogue.h"

namespace {

constexpr int LAST_NOTICE_TEXT = 30; // the monthly notice's heading and lines
constexpr int MESSAGE_HEADING = 282; // above every message
constexpr int LAST_LABEL_TEXT = 554; // the copied tables run from the month names to here

// Texts 0..30, 282, 505..554 and every text the catalogue gives values must be non-empty; any
// other text may be left blank.
bool Required(int n) {
    return n <= LAST_NOTICE_TEXT || n == MESSAGE_HEADING ||
           (n >= MONTH_TEXTS && n <= LAST_LABEL_TEXT) || *CatalogueArguments(n) != '\0';
}

} // namespace

bool CheckLanguageFile(const char* path, std::string& problem) {
    const std::string file = path;
    // A missing file and a file that opens but reads nothing get different sentences.
    if (ResolveDataPath(path).empty()) {
        problem = file + " is missing.";
        return false;
    }
    KIniFile ini;
    if (!ini.Open(path)) {
        problem = file + " cannot be read or is empty.";
        return false;
    }
    return CheckLanguageText(ini, problem);
}

bool CheckLanguageText(const KIniFile& ini, std::string& problem) {
    const std::string file = ini.FileName();
    for (int n = 0; n < INTERFACE_TEXT_COUNT; ++n) {
        const std::string name = "text " + std::to_string(n);
        // A section counts as present when "[n]" appears anywhere in the raw file text, so a
        // section with no keys passes this step and is then judged by its wording.
        if (ini.Text().find("[" + std::to_string(n) + "]") == std::string::npos) {
            problem = file + " has no section for " + name + ": the file is damaged or cut short.";
            return false;
        }
        char entry[INTERFACE_TEXT_LENGTH + 1];
        ReadInterfaceText(ini, n, entry);
        // ReadInterfaceText empties the entry when the Eng key is absent, so a missing key and an
        // empty value are treated alike.
        if (entry[0] == '\0' && Required(n)) {
            problem = file + " has no English wording (key Eng) for " + name + ", which the " +
                      "game cannot do without.";
            return false;
        }
        // This runs for every text, required or not. The first text that fails ends the whole
        // check with one sentence naming it.
        if (!TextMatchesCatalogue(n, entry)) {
            const char* wanted = CatalogueArguments(n);
            // Example: a text that takes no values but holds a % gets "is shown as it stands and
            // may hold no %", then the legend of d and s.
            problem = file + ": " + name + " \"" + entry + "\" " +
                      (*wanted ? "must take exactly the values \"" + std::string(wanted) + "\""
                               : std::string("is shown as it stands and may hold no %")) +
                      " (d a number, s a text, in that order).";
            return false;
        }
    }
    return true;
}
