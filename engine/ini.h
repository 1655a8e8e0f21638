// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini.h The reader of the game's text data files: "[section]" headers and
 *  "key=value" lines, answered with the quirks the data files are written for. */
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class KIniFile {
public:
    KIniFile() = default;
    ~KIniFile() = default;
    KIniFile(const KIniFile&) = delete;
    KIniFile& operator=(const KIniFile&) = delete;

    // Reads the whole file (through OpenDataFile) and indexes its section headers once.
    // False when it cannot be opened or is empty; the previous text is dropped either way.
    bool Open(const char* fileName);

    // The same from bytes already in memory (up to their first NUL), under a name.
    bool OpenText(std::string_view bytes, const char* name);

    // The value of key in section, cut to destinationSize - 1 characters. On any failure
    // the destination is an empty string and the result false.
    bool ReadString(const char* section, const char* key, char* destination,
                    int destinationSize) const;

    // 0 when no text is loaded; the value read as a decimal integer when found (0 when it
    // has no digits); otherwise defaultValue.
    int ReadInt(const char* section, const char* key, int defaultValue) const;

    const std::string& Text() const { return text; }
    const std::string& FileName() const { return fileName; }

private:
    bool IndexText(); // the headers of the text just read
    std::string fileName;
    std::string text; // the file up to its first NUL byte
    bool loaded = false;
    // First position of each "[name]" header, keyed by name; built in Open. Names with a
    // bracket in them or longer than 254 characters are left to the plain search.
    std::unordered_map<std::string_view, size_t> firstHeader;
    // Positions of every "[" that starts a line (follows a CR or an LF), ascending.
    std::vector<size_t> lineBrackets;
};

// The same lookup by plain search of the whole text, as the reader worked before it was
// indexed: the reference the indexed reader is tested and measured against.
bool IniPlainReadString(std::string_view text, const char* section, const char* key,
                        char* destination, int destinationSize);
