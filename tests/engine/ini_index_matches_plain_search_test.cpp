// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini_index_matches_plain_search_test.cpp The indexed reader must answer every
 *  lookup exactly like the plain search of the whole text: same result, same bytes. */
#include "engine/ini.h"

#include "tests/engine/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 2 is the smallest size ReadString writes to; 3 and 21 cut values short, while 128 and 256
// usually hold them whole.
constexpr int DESTINATION_SIZES[] = {2, 3, 21, 128, 256};

// CR, LF and NUL are made visible in failure reports, where they would otherwise be unreadable or
// invisible.
std::string Printable(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

// Empty when both readers agree on every destination size, else what differed.
std::string Disagreement(const KIniFile& ini, std::string_view text, const std::string& section,
                         const std::string& key) {
    for (const int size : DESTINATION_SIZES) {
        // Different fill letters show up any byte that one reader writes and the other leaves
        // alone. The whole buffers are compared, not just up to the terminator.
        std::string indexed(static_cast<size_t>(size), 'I');
        std::string plain(static_cast<size_t>(size), 'P');
        const bool indexedFound =
            ini.ReadString(section.c_str(), key.c_str(), indexed.data(), size);
        const bool plainFound =
            IniPlainReadString(text, section.c_str(), key.c_str(), plain.data(), size);
        // Both the found flag and every byte of the destination must agree.
        if (indexedFound != plainFound || indexed != plain) {
            std::ostringstream report;
            report << "section \"" << Printable(section) << "\" key \"" << Printable(key)
                   << "\" size " << size << ": indexed " << indexedFound << " \""
                   << Printable(indexed) << "\", plain " << plainFound << " \"" << Printable(plain)
                   << "\"";
            return report.str();
        }
    }
    return "";
}

// Every name a "[" starts, up to each later "]" on its line (so names holding brackets
// are asked for too), and what stands before the "=" of every line with its suffixes.
void CollectQueries(std::string_view text, std::set<std::string>& sections,
                    std::set<std::string>& keys) {
    for (size_t open = text.find('['); open != std::string_view::npos;
         open = text.find('[', open + 1)) {
        // The scan stops at a line break or 300 bytes after "[", which is past the 254- and
        // 255-character names. Each "]" adds a name, so "[a]b]" yields both "a" and "a]b".
        for (size_t close = open + 1; close < text.size() && close - open <= 300; ++close) {
            if (text[close] == '\r' || text[close] == '\n') break;
            if (text[close] == ']') sections.emplace(text.substr(open + 1, close - open - 1));
        }
    }
    size_t lineStart = 0;
    // Using <= also takes a last line with no line end. After a text ending in "\r\n", it takes
    // one empty line and then stops when lineStart passes the size.
    while (lineStart <= text.size()) {
        // CR and LF each end a line, so "\r\n" leaves an empty line between them.
        size_t lineEnd = text.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (const size_t equals = line.find('='); equals != std::string_view::npos) {
            const std::string_view key = line.substr(0, equals);
            // Keys are also asked with 1 or 2 leading bytes cut: "XName" gives "XName", "Name" and
            // "ame", so keys that end other keys are reached.
            for (size_t cut = 0; cut <= std::min<size_t>(key.size(), 2); ++cut) {
                keys.emplace(key.substr(cut));
            }
        }
        lineStart = lineEnd + 1;
    }
    // These fixed queries are asked of every text, besides the ones collected from it.
    sections.insert({"", "NoSuchSection", "[", "]"});
    keys.insert({"", "NoSuchKey", "=", "["});
}

// Asks both readers for every pair of the given queries; reports the first few misses.
void ExpectSameAnswers(const KIniFile& ini, std::string_view text,
                       const std::set<std::string>& sections, const std::set<std::string>& keys,
                       const std::string& where) {
    // Stopping after 5 reports keeps one systematic difference from flooding the output.
    int reported = 0;
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            const std::string difference = Disagreement(ini, text, section, key);
            if (difference.empty()) continue;
            ADD_FAILURE() << where << ": " << difference;
            if (++reported == 5) return;
        }
    }
}

class IniIndexTest : public ::testing::Test {
protected:
    // Opens text from a file and compares every lookup its own headers and keys suggest,
    // together with extra queries.
    void CompareOn(const std::string& text, std::set<std::string> sections = {},
                   std::set<std::string> keys = {}) {
        const std::string path = folder.Write("test.ini", text);
        // Open's result is not checked. A text that fails to open, such as an empty one, drops the
        // earlier file, so the comparison still uses only this text.
        ini.Open(path.c_str());
        CollectQueries(text, sections, keys);
        ExpectSameAnswers(ini, text, sections, keys, "text \"" + Printable(text) + "\"");
    }

    TempFolder folder;
    KIniFile ini;
};

TEST_F(IniIndexTest, EveryDataFileOfTheGame) {
    const std::filesystem::path dataFolder = std::filesystem::path(KORVANTA_SOURCE_DIR) / "data";
    std::error_code error;
    // Without a data folder in the source tree, the test passes with nothing checked.
    if (!std::filesystem::is_directory(dataFolder, error)) return;
    // The error_code overloads report failures in error instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder, error)) {
        std::string extension = entry.path().extension().string();
        // The extension is lower-cased so that ".INI" and other spellings are included.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!entry.is_regular_file() || extension != ".ini") continue;

        KIniFile dataFile;
        if (!dataFile.Open(entry.path().c_str())) continue; // an empty file has nothing to ask
        // The queries and the plain search use Text(), the text up to the first NUL, which is what
        // the indexed reader holds.
        const std::string& text = dataFile.Text();
        std::set<std::string> sections;
        std::set<std::string> keys;
        CollectQueries(text, sections, keys);
        // Big files: each section's own keys are asked anyway (they lie in the text that
        // follows it); a spread of the others keeps the run short.
        constexpr size_t PAIR_BUDGET = 400000;
        // For example, 500 sections and 2000 keys make 1,000,000 pairs. keep = 400000 / 500 = 800
        // and stride = 2000 / 800 = 2, so every second key stays: 1000 keys and 500,000 pairs.
        if (sections.size() * keys.size() > PAIR_BUDGET) {
            std::set<std::string> sample;
            // At least 16 keys are kept, even when there are so many sections that the budget
            // share would be smaller.
            const size_t keep = std::max<size_t>(PAIR_BUDGET / sections.size(), 16);
            const size_t stride = std::max<size_t>(keys.size() / keep, 1);
            size_t index = 0;
            for (const std::string& key : keys) {
                if (index++ % stride == 0) sample.insert(key);
            }
            keys = std::move(sample);
        }
        ExpectSameAnswers(dataFile, text, sections, keys, entry.path().string());
    }
}

TEST_F(IniIndexTest, DuplicateSectionsAndKeysInLaterSections) {
    // "C" and "W" occur nowhere in the text, so both readers must fail alike.
    CompareOn("[A]\r\nX=1\r\n[B]\r\nY=2\r\n[A]\r\nX=3\r\nZ=4\r\n", {"C"}, {"W"});
    CompareOn("[A]\r\n[A]\r\nX=1\r\n");
    CompareOn("[A]\r\nX=1\r\n[A]X=2\r\n[B]Y=3");
}

TEST_F(IniIndexTest, LineEndsOfEveryKind) {
    CompareOn("[S]\nA=1\nB=2\n[T]\nA=3\n");
    CompareOn("[S]\rA=1\rB=2\r[T]\rA=3\r");
    // These texts mix "\n\r" and "\r\r\n", so line breaks come in orders other than "\r\n".
    CompareOn("[S]\n\rA=1\r\n\n[T]\r\r\nA=3");
    CompareOn("[S]\r\nA=\r\nB=\r\n[T]\r\nC=\r\n");
}

TEST_F(IniIndexTest, KeysEndingWithOtherKeysAndMatchesInsideValues) {
    CompareOn("[S]\r\nXName=1\r\nName=2\r\nAName=3\r\nV=Name=4\r\n", {}, {"me", "e", "XName"});
    CompareOn("[S]\r\nA=B=C=\r\nB=\r\n[T]B=5\r\n");
}

TEST_F(IniIndexTest, HeadersInsideValuesAndAtTheBoundary) {
    CompareOn("[S]\r\nA=[T]\r\nB=1\r\n[T]\r\nB=2\r\n");
    CompareOn("[S]\r\nA=x[T]B=1\r\n");
    CompareOn("[S]\r\n[K=1\r\n[K=2");
    CompareOn("[S]\n[=1\n");
    CompareOn("[S]\r\n=\r\n[=");
    // "x\r\n" and "x\r\n[" are keys that contain a line break, which the collected queries never
    // hold.
    CompareOn("[S]x\r\n[T]", {}, {"x\r\n", "x\r\n["});
    CompareOn("[S]=\n[=\n", {}, {"", "]", "S]"});
}

TEST_F(IniIndexTest, StartOfTextAndBracketsInNames) {
    CompareOn("[");
    CompareOn("[]");
    CompareOn("[]=\r\n");
    CompareOn("[a]b]\r\nK=1\r\n[c[d]\r\nL=2\r\n[[e]]\r\nM=3\r\n", {"a]b", "c[d", "[e", "[e]"});
    CompareOn("][S]\r\n]=1\r\n[S]]\r\nK=2");
    // A text of brackets only, with no "]", yields no collected section name.
    CompareOn(std::string(5000, '['));
    CompareOn(std::string(3000, '[') + "]\r\nK=1\r\n" + std::string(100, ']'));
}

TEST_F(IniIndexTest, LongSectionNames) {
    const std::string name254(254, 'n');
    const std::string name255(255, 'n');
    CompareOn("[" + name254 + "]\r\nK=1\r\n", {name254 + "more", name255});
    CompareOn("[" + name255 + "]\r\nK=1\r\n[" + name254 + "]\r\nK=2\r\n",
              {name254 + "more", name255});
    // The header holds a line break before "]". CollectQueries stops at line breaks, so this name
    // is added by hand.
    CompareOn("[" + name254 + "\r\n]K=1", {name254 + "\r\n"});
}

TEST_F(IniIndexTest, NulBytesAndAbruptEnds) {
    // The key B lies only after the NUL, and both readers must give the same answer for it.
    CompareOn(std::string("[S]\r\nA=1\0\r\nB=2\r\n", 16), {}, {"B"});
    CompareOn(std::string("\0[S]\r\nA=1", 9), {"S"}, {"A"});
    CompareOn("[S]\r\nA=");
    CompareOn("[S]\r\nA");
    CompareOn("[S]");
    CompareOn("[S]\r");
    CompareOn("[S]\r[");
}

// Small texts over the characters that matter to the reader, with queries over the same
// characters: the boundary cases come up thousands of times.
TEST_F(IniIndexTest, RandomSmallTexts) {
    // The fixed seed makes every run produce the same texts and queries.
    std::mt19937 random(20240611);
    // The alphabet holds the bytes the reader reacts to, plus two letters for names and values.
    const std::string alphabet = "[]=\r\nab";
    auto randomString = [&](size_t maxLength) {
        // The length is drawn from 0 to maxLength, both ends included, so empty texts and queries
        // occur.
        std::string made(std::uniform_int_distribution<size_t>(0, maxLength)(random), ' ');
        for (char& c : made) c = alphabet[random() % alphabet.size()];
        return made;
    };
    // The rounds stop at the first failure, so one difference is not reported thousands of times.
    for (int round = 0; round < 4000 && !HasFailure(); ++round) {
        const std::string text = randomString(40);
        std::set<std::string> sections;
        std::set<std::string> keys;
        for (int query = 0; query < 8; ++query) {
            sections.insert(randomString(3));
            keys.insert(randomString(3));
        }
        CompareOn(text, sections, keys);
    }
}

// Whole files built from lines, sections and keys that overlap, with mixed line ends.
TEST_F(IniIndexTest, RandomStructuredFiles) {
    std::mt19937 random(77);
    const std::vector<std::string> names = {"Boxer", "Box", "oxer", "Gym", "", "a]b", "c[d"};
    const std::vector<std::string> keyNames = {"Name", "XName", "ame", "Age", "A", "=", "[Age"};
    // An empty line end joins two lines, and "\n\r" puts the bytes in reverse order.
    const std::vector<std::string> lineEnds = {"\r\n", "\n", "\r", "", "\n\r"};
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        std::string text;
        const int lines = static_cast<int>(random() % 30);
        for (int line = 0; line < lines; ++line) {
            switch (random() % 6) {
                case 0: text += "[" + pick(names) + "]"; break;
                // The value holds a header, which the reader finds anywhere in the text.
                case 1: text += pick(keyNames) + "=[" + pick(names) + "]"; break;
                case 2: text += pick(keyNames) + "="; break;
                default: text += pick(keyNames) + "=" + std::to_string(random() % 100); break;
            }
            text += pick(lineEnds);
        }
        CompareOn(text, {names.begin(), names.end()}, {keyNames.begin(), keyNames.end()});
    }
}

} // namespace
