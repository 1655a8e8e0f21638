// SPDX-License-Identifier: GPL-3.0-or-later
/** @file language_file_test.cpp The shipped data/languages.ini keeps the contract of every
 *  text: each format takes exactly the values the game passes, nothing is too long, and
 *  every text a table or a screen relies on is there. */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/ini.h"
#include "game/world/interface_texts.h"
#include "game/world/language_check.h"
#include "game/world/text_catalogue.h"
#include "game/world/world.h"

namespace {

const char* const LANGUAGE_FILE = KORVANTA_SOURCE_DIR "/data/languages.ini";
const char* const LANGUAGE_KEYS[] = {"Eng", "Ger", "Fre", "Spa"};

std::string FileBytes() {
    std::ifstream in(LANGUAGE_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every "key=value" of every "[n]" section of the file, read line by line (not through the
// game's reader, so a fault of the file cannot hide behind a quirk of the reader).
struct Entry {
    int section;
    std::string key;
    std::string value;
};

std::vector<Entry> Entries(const std::string& bytes) {
    std::vector<Entry> entries;
    int section = -1;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 2;
        if (!line.empty() && line.front() == '[') {
            section = std::stoi(line.substr(1));
            continue;
        }
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        entries.push_back({section, line.substr(0, equals), line.substr(equals + 1)});
    }
    return entries;
}

} // namespace

TEST(LanguageFile, IsWrittenTheWayTheReaderWantsIt) {
    std::string bytes = FileBytes();
    ASSERT_FALSE(bytes.empty());
    // Every line ends with CR LF; no bare LF or CR, no NUL.
    for (size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_NE(bytes[i], '\0') << "at byte " << i;
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "at byte " << i;
        }
    }
    // One header per text, in order, and nothing else that looks like one.
    std::istringstream lines(bytes);
    std::string line;
    int next = 0;
    while (std::getline(lines, line)) {
        if (line.front() != '[') {
            EXPECT_EQ(line.find_first_of("[]"), std::string::npos) << line;
            continue;
        }
        EXPECT_EQ(line, "[" + std::to_string(next) + "]\r");
        ++next;
    }
    EXPECT_EQ(next, INTERFACE_TEXT_COUNT);
}

TEST(LanguageFile, EveryValueFitsAndNoneIsEmpty) {
    std::set<std::string> keys(std::begin(LANGUAGE_KEYS), std::end(LANGUAGE_KEYS));
    std::vector<Entry> entries = Entries(FileBytes());
    ASSERT_GT(entries.size(), 400u);
    for (const Entry& entry : entries) {
        EXPECT_TRUE(keys.count(entry.key)) << "text " << entry.section << " key " << entry.key;
        EXPECT_FALSE(entry.value.empty()) << "text " << entry.section << " " << entry.key;
        EXPECT_LE(entry.value.size(), static_cast<size_t>(INTERFACE_TEXT_LENGTH))
            << "text " << entry.section << " " << entry.key;
    }
}

TEST(LanguageFile, EveryLanguageKeepsTheCatalogue) {
    for (const Entry& entry : Entries(FileBytes()))
        EXPECT_TRUE(TextMatchesCatalogue(entry.section, entry.value))
            << "text " << entry.section << " " << entry.key << ": \"" << entry.value
            << "\" should take \"" << CatalogueArguments(entry.section) << "\"";
}

TEST(LanguageFile, TheGameReadsEveryFormatTextAndEveryCopiedLabel) {
    ASSERT_TRUE(LoadTextsFrom(LANGUAGE_FILE));
    for (const FormatTextRow& row : formatTexts) {
        EXPECT_STRNE(Text(row.text), "") << "text " << row.text;
        EXPECT_TRUE(TextMatchesCatalogue(row.text, Text(row.text))) << "text " << row.text;
    }
    for (const auto& month : world.monthAbbreviations) EXPECT_EQ(std::strlen(month), 3u);
    auto filled = [](const auto& table) {
        for (const auto& label : table)
            if (label[0] == '\0') return false;
        return true;
    };
    EXPECT_TRUE(filled(interfaceTexts.trainingNames));
    EXPECT_TRUE(filled(interfaceTexts.traitWords));
    EXPECT_TRUE(filled(interfaceTexts.incomeItemNames));
    EXPECT_TRUE(filled(interfaceTexts.expenseItemNames));
    EXPECT_TRUE(filled(interfaceTexts.reputationNames));
    EXPECT_TRUE(filled(interfaceTexts.cornerSettingLabels));
    // A label copied whole: the file's labels fit their 23 characters.
    EXPECT_STREQ(interfaceTexts.cornerSettingLabels[0], Text(CORNER_SETTING_TEXTS));
    EXPECT_STREQ(interfaceTexts.reputationNames[9], Text(REPUTATION_TEXTS + 9));
    // The notice heading and its lines, the message heading.
    for (int n = 0; n <= 30; ++n) EXPECT_STRNE(Text(n), "") << "notice text " << n;
    EXPECT_STRNE(Text(282), "");
}

TEST(LanguageFile, EveryFormatTextFillsInItsValues) {
    ASSERT_TRUE(LoadTextsFrom(LANGUAGE_FILE));
    const TextArgument sampleNumber(4321);
    const TextArgument sampleText("Zyqwv");
    for (const FormatTextRow& row : formatTexts) {
        std::vector<TextArgument> values;
        for (const char* kind = row.arguments; *kind != '\0'; ++kind)
            values.push_back(*kind == 's' ? sampleText : sampleNumber);
        std::string out = FormatInterfaceTextArguments(row.text, values);
        size_t numbers = 0, texts = 0;
        for (size_t at = out.find("4321"); at != std::string::npos; at = out.find("4321", at + 1))
            ++numbers;
        for (const char* kind = row.arguments; *kind != '\0'; ++kind) texts += *kind == 's';
        EXPECT_EQ(numbers, std::strlen(row.arguments) - texts)
            << "text " << row.text << ": " << out;
        // A text value shows whole or as its initial ("%.1s").
        if (texts > 0) {
            EXPECT_NE(out.find('Z'), std::string::npos) << "text " << row.text;
        }
    }
}

TEST(FormatCatalogue, RowsAreAscendingAndWellFormed) {
    int previous = -1;
    for (const FormatTextRow& row : formatTexts) {
        EXPECT_GT(row.text, previous) << "text " << row.text;
        EXPECT_LT(row.text, INTERFACE_TEXT_COUNT);
        previous = row.text;
        EXPECT_GT(std::strlen(row.arguments), 0u) << "text " << row.text;
        EXPECT_EQ(std::strspn(row.arguments, "dfs"), std::strlen(row.arguments));
    }
    EXPECT_STREQ(CatalogueArguments(43), "ddd");
    EXPECT_STREQ(CatalogueArguments(44), "");
    EXPECT_STREQ(CatalogueArguments(-5), "");
}

TEST(FormatCatalogue, TellsAMatchingWordingFromABadOne) {
    EXPECT_TRUE(TextMatchesCatalogue(43, "Won %d, drawn %d, lost %d"));
    EXPECT_FALSE(TextMatchesCatalogue(43, "Won %d, drawn %d"));
    EXPECT_FALSE(TextMatchesCatalogue(43, "Won %d, drawn %d, lost %d, %d"));
    EXPECT_FALSE(TextMatchesCatalogue(43, "Won %s, drawn %d, lost %d"));
    EXPECT_FALSE(TextMatchesCatalogue(43, "Won %d, drawn %d, lost %n"));
    EXPECT_TRUE(TextMatchesCatalogue(447, "%d months, %d%% share"));
    EXPECT_TRUE(TextMatchesCatalogue(44, "A plain hint"));
    EXPECT_FALSE(TextMatchesCatalogue(44, "A plain hint with 100%% in it"));
    EXPECT_FALSE(TextMatchesCatalogue(44, "A plain hint with %d"));
}

// The language file is checked before the game starts: a missing, cut or garbled file, or a
// wording that breaks a text's contract, is named with the text; an unused text may be empty.
TEST(LanguageFile, DamageIsNamedBeforeTheGameStarts) {
    std::string problem;
    ASSERT_TRUE(CheckLanguageFile(LANGUAGE_FILE, problem)) << problem;
    const std::string bytes = FileBytes();
    const std::string path = testing::TempDir() + "languages-" + std::to_string(getpid()) + ".ini";
    auto check = [&](const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return CheckLanguageFile(path.c_str(), problem);
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = bytes;
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    EXPECT_FALSE(check(bytes.substr(0, bytes.size() / 2)));
    EXPECT_NE(problem.find("has no section for text"), std::string::npos) << problem;
    EXPECT_FALSE(check(""));
    EXPECT_NE(problem.find("cannot be read or is empty"), std::string::npos) << problem;
    // Text 41 takes the money as a number.
    size_t text41 = bytes.find("[41]");
    std::string wording = bytes.substr(bytes.find("Eng=", text41), 40);
    wording = wording.substr(0, wording.find('\r'));
    std::string wrong = wording;
    wrong.replace(wrong.find("%d"), 2, "%s");
    EXPECT_FALSE(check(replaced(wording, wrong)));
    EXPECT_NE(problem.find("text 41"), std::string::npos) << problem;
    EXPECT_FALSE(check(replaced(wording, wording + " %n")));
    // A month name is copied into a table: it must be there.
    EXPECT_FALSE(check(replaced("[509]\r\nEng=", "[509]\r\nXng=")));
    EXPECT_NE(problem.find("text 509"), std::string::npos) << problem;
    std::remove(path.c_str());
    EXPECT_FALSE(CheckLanguageFile(path.c_str(), problem));
    EXPECT_NE(problem.find("is missing"), std::string::npos) << problem;
}
