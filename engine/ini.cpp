// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini.cpp The data-file reader: a plain-search lookup and the indexed one that
 *  answers exactly like it without rescanning the text for every key. */
#include "engine/ini.h"

#include "engine/data_path.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The data files put a 254-character limit on section names; longer requests are cut.
constexpr size_t SECTION_NAME_LIMIT = 254;
// Far beyond any data file; stops a hostile or endless file from eating the memory.
constexpr size_t TEXT_LIMIT = size_t{64} << 20;
constexpr int INT_VALUE_BUFFER = 256;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view UpToFirstNul(std::string_view text) {
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

std::string SectionHeader(const char* section) {
    std::string header = "[";
    header.append(section, strnlen(section, SECTION_NAME_LIMIT));
    header += ']';
    return header;
}

// Copies the value that starts at valueStart: its first character always, then up to
// the next CR. An LF does not end a value; the data files are written for that.
void CopyValue(std::string_view text, size_t valueStart, char* destination, int size) {
    size_t valueEnd = valueStart;
    if (valueStart < text.size()) {
        valueEnd = text.find('\r', valueStart + 1);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
    }
    const size_t length = std::min(valueEnd - valueStart, static_cast<size_t>(size - 1));
    std::memcpy(destination, text.data() + valueStart, length);
    destination[length] = '\0';
}

// Clears the destination; false when the request cannot be answered at all.
bool StartLookup(const char* section, const char* key, char* destination, int size) {
    if (destination == nullptr || size <= 1) return false;
    std::memset(destination, 0, static_cast<size_t>(size));
    return section != nullptr && key != nullptr;
}

// Whether a "[" that starts a line lies at a position in (header, match]: then the match
// belongs to a later section.
bool CrossesSection(std::string_view text, size_t header, size_t match) {
    for (size_t i = header; i < match; ++i) {
        if (IsLineEnd(text[i]) && text[i + 1] == '[') return true;
    }
    return false;
}

// atoi with the out-of-range cases clamped instead of undefined.
int DecimalPrefix(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

bool IniPlainReadString(std::string_view text, const char* section, const char* key,
                        char* destination, int destinationSize) {
    if (!StartLookup(section, key, destination, destinationSize)) return false;
    text = UpToFirstNul(text);
    const size_t header = text.find(SectionHeader(section));
    if (header == std::string_view::npos) return false;
    const std::string pattern = std::string(key) + '=';
    const size_t match = text.find(pattern, header);
    if (match == std::string_view::npos) return false;
    if (CrossesSection(text, header, match)) return false;
    CopyValue(text, match + pattern.size(), destination, destinationSize);
    return true;
}

bool KIniFile::Open(const char* name) {
    firstHeader.clear();
    lineBrackets.clear();
    text = std::string();
    loaded = false;
    fileName = name != nullptr ? name : "";
    if (name == nullptr) return false;

    FILE* file = OpenDataFile(name, "rb");
    if (file == nullptr) return false;
    // Reads in pieces and stops at the first NUL: the text ends there anyway, and a
    // device or pipe without an end cannot keep the reader busy.
    size_t fileBytes = 0;
    bool sawNul = false;
    char piece[16384];
    while (!sawNul && text.size() <= TEXT_LIMIT) {
        const size_t got = std::fread(piece, 1, sizeof piece, file);
        if (got == 0) break;
        fileBytes += got;
        const void* nul = std::memchr(piece, '\0', got);
        const size_t keep = nul ? static_cast<const char*>(nul) - piece : got;
        sawNul = nul != nullptr;
        text.append(piece, keep);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || fileBytes == 0 || text.size() > TEXT_LIMIT) {
        text = std::string();
        return false;
    }
    return IndexText();
}

bool KIniFile::OpenText(std::string_view bytes, const char* name) {
    firstHeader.clear();
    lineBrackets.clear();
    loaded = false;
    fileName = name != nullptr ? name : "";
    text = std::string();
    const std::string_view wanted = UpToFirstNul(bytes);
    if (bytes.empty() || wanted.size() > TEXT_LIMIT) return false;
    text = std::string(wanted);
    return IndexText();
}

bool KIniFile::IndexText() {
    text.shrink_to_fit();

    // A "[" followed by its first "]" names a header; only the last "[" before a "]"
    // gives a name without "[" in it, so each character is hashed at most once. Names
    // with a bracket inside are looked up by plain search instead.
    const std::string_view view = text;
    size_t openBracket = std::string_view::npos;
    for (size_t i = 0; i < view.size(); ++i) {
        if (view[i] == '[') {
            openBracket = i;
            if (i > 0 && IsLineEnd(view[i - 1])) lineBrackets.push_back(i);
        } else if (view[i] == ']' && openBracket != std::string_view::npos) {
            const size_t length = i - openBracket - 1;
            if (length <= SECTION_NAME_LIMIT) {
                firstHeader.emplace(view.substr(openBracket + 1, length), openBracket);
            }
            openBracket = std::string_view::npos;
        }
    }
    loaded = true;
    return true;
}

bool KIniFile::ReadString(const char* section, const char* key, char* destination,
                          int destinationSize) const {
    if (!StartLookup(section, key, destination, destinationSize)) return false;
    if (!loaded) return false;
    const std::string_view view = text;

    const std::string_view name(section, strnlen(section, SECTION_NAME_LIMIT));
    size_t header = std::string_view::npos;
    if (name.find_first_of("[]") != std::string_view::npos) {
        header = view.find(SectionHeader(section));
    } else if (const auto found = firstHeader.find(name); found != firstHeader.end()) {
        header = found->second;
    }
    if (header == std::string_view::npos) return false;

    // A line-start "[" at p stops a match at m exactly when header < p <= m, so only
    // matches starting before the first such p after the header can be accepted.
    const auto boundary = std::upper_bound(lineBrackets.begin(), lineBrackets.end(), header);
    const std::string pattern = std::string(key) + '=';
    size_t searchEnd = view.size();
    if (boundary != lineBrackets.end()) {
        searchEnd = std::min(searchEnd, *boundary - 1 + pattern.size());
    }
    const size_t match = view.substr(0, searchEnd).find(pattern, header);
    if (match == std::string_view::npos) return false;
    CopyValue(view, match + pattern.size(), destination, destinationSize);
    return true;
}

int KIniFile::ReadInt(const char* section, const char* key, int defaultValue) const {
    if (!loaded) return 0;
    char value[INT_VALUE_BUFFER];
    if (!ReadString(section, key, value, INT_VALUE_BUFFER)) return defaultValue;
    return DecimalPrefix(value);
}
