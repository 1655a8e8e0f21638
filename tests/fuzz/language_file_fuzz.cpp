// SPDX-License-Identifier: GPL-3.0-or-later
/** @file language_file_fuzz.cpp libFuzzer target: any bytes as the language file, and as a
 *  format the game fills. A refusal says why; a file the check accepts loads with every text
 *  the game fills there and keeping its directives; any wording, accepted or not, fills
 *  without reading past its values or growing without bound. */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"
#include "game/world/interface_texts.h"
#include "game/world/language_check.h"
#include "game/world/text_catalogue.h"
#include "game/world/text_format.h"

namespace {

// No directive prints more than FORMAT_LIMIT characters or a value longer than itself.
size_t Bound(std::string_view format) {
    return format.size() * (FORMAT_LIMIT + 32) + 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    KIniFile ini;
    bool opened = ini.OpenText(bytes, "languages.ini");
    std::string problem;
    bool accepted = opened && CheckLanguageText(ini, problem);
    if (opened && !accepted && problem.empty()) std::abort();
    LoadTextsFromIni(ini, opened);

    const TextArgument number(98765), text("Qzxwv");
    for (const FormatTextRow& row : formatTexts) {
        std::vector<TextArgument> values;
        for (const char* kind = row.arguments; *kind != '\0'; ++kind)
            values.push_back(*kind == 's' ? text : number);
        std::string out = FormatInterfaceTextArguments(row.text, values);
        if (out.size() > Bound(Text(row.text))) std::abort();
        // What the check accepted, the game loads: every text it fills is there and keeps
        // its directives.
        if (accepted &&
            (*Text(row.text) == '\0' || !TextMatchesCatalogue(row.text, Text(row.text))))
            std::abort();
    }
    // The bytes themselves as a format, with values of every kind and with none.
    std::string_view format = bytes.substr(0, 200);
    const TextArgument mixed[] = {TextArgument(-12), TextArgument("Abc"), TextArgument(2.5),
                                  TextArgument(7)};
    if (FormatTextArguments(format, mixed).size() > Bound(format)) std::abort();
    if (FormatTextArguments(format, {}).size() > Bound(format)) std::abort();
    std::string kinds;
    ReadDirectiveKinds(format, kinds);
    return 0;
}
