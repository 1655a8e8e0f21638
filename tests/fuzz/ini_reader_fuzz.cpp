// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini_reader_fuzz.cpp libFuzzer target: any bytes as an ini file. The indexed reader
 *  must answer every lookup exactly as the plain search of the whole text does, for the
 *  sections and keys the text itself names and for the game's own, at every destination
 *  size; every answer ends within its destination and never writes past it. */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"

namespace {

constexpr size_t MAX_LOOKUPS = 24;
constexpr int sizes[] = {0, 1, 2, 3, 21, 300};

// Names the text offers: what stands inside brackets and before equals signs, so lookups
// find things far more often than made-up names would.
std::vector<std::string> NamesIn(std::string_view text, char open, char close) {
    std::vector<std::string> names;
    for (size_t at = 0; at < text.size() && names.size() < MAX_LOOKUPS; ++at) {
        if (open != 0 && text[at] != open) continue;
        size_t start = open != 0 ? at + 1 : at;
        size_t end = text.find(close, start);
        if (end == std::string_view::npos || end - start > 300) continue;
        names.emplace_back(text.substr(start, end - start));
        if (open == 0) at = end;
    }
    return names;
}

void Compare(const KIniFile& ini, std::string_view text, const std::string& section,
             const std::string& key) {
    for (int size : sizes) {
        std::vector<char> indexed(size_t(size) + 1, 'X'), plain(size_t(size) + 1, 'X');
        bool a =
            ini.ReadString(section.c_str(), key.c_str(), size ? indexed.data() : nullptr, size);
        bool b = IniPlainReadString(text, section.c_str(), key.c_str(),
                                    size ? plain.data() : nullptr, size);
        if (a != b) std::abort();
        if (size > 0) {
            if (std::memcmp(indexed.data(), plain.data(), size_t(size)) != 0) std::abort();
            // Below two bytes the destination is left alone; from two on it is a string.
            if (size > 1 && !std::memchr(indexed.data(), '\0', size_t(size))) std::abort();
            if (indexed[size_t(size)] != 'X') std::abort(); // wrote past the destination
        }
    }
    ini.ReadInt(section.c_str(), key.c_str(), -7);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    KIniFile ini;
    bool opened = ini.OpenText(bytes, "fuzz.ini");
    if (opened != (size > 0)) std::abort();
    std::string_view text = ini.Text();
    std::vector<std::string> sections = NamesIn(text, '[', ']');
    std::vector<std::string> keys = NamesIn(text, 0, '=');
    for (const char* s : {"0", "1", "41", ""}) sections.emplace_back(s);
    for (const char* k : {"Eng", "N", "W", "Data1", ""}) keys.emplace_back(k);
    size_t lookups = 0;
    for (const std::string& section : sections)
        for (const std::string& key : keys)
            if (lookups++ < MAX_LOOKUPS * 2) Compare(ini, text, section, key);
    return 0;
}
