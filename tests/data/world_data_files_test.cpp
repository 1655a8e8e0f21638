// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the shipped world data files in data/ byte by byte: encoding,
// line ends, section layout, value limits, and that the game's ini lookup
// (first "[N]", then the first "Key=" after it, value up to the next CR)
// finds every value where it is meant to be found.
//
// The files are read directly; no engine code is involved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef KORVANTA_SOURCE_DIR
#error "KORVANTA_SOURCE_DIR must name the repository root"
#endif

namespace {

// Every data file is read from this folder under the repository root, so the tests check the files
// as they sit in the source tree.
const std::string kDataDir = std::string(KORVANTA_SOURCE_DIR) + "/data/";

// Name files and the number of sections the game reads from each.
const std::vector<std::pair<std::string, int>> kNameFiles = {
    {"chinese-name.ini", 19},    {"east-name.ini", 62},
    {"east-surname.ini", 87},    {"english-name.ini", 19},
    {"english-surname.ini", 3589}, {"french-name.ini", 19},
    {"french-surname.ini", 509}, {"german-name.ini", 19},
    {"german-surname.ini", 462}, {"holland-name.ini", 42},
    {"holland-surname.ini", 59}, {"italian-name.ini", 169},
    {"italian-surname.ini", 249}, {"japanese-name.ini", 19},
    {"japanese-surname.ini", 29}, {"spanish-name.ini", 19},
    {"spanish-surname.ini", 637},
};

// A byte limit shared by the name files, the nation Long names and the weight class N names;
// cp1252 stores one byte per character.
constexpr std::size_t kNameMax = 20;
// NationTable reads nations[30] by index, so this count must stay above 30.
constexpr int kNationCount = 60;
constexpr int kWeightCount = 17;

// nation.ini and weights.ini come first, then the name files in kNameFiles order; the encoding and
// game-lookup tests walk this list.
std::vector<std::string> AllFiles() {
  std::vector<std::string> files = {"nation.ini", "weights.ini"};
  for (const auto& [file, count] : kNameFiles) files.push_back(file);
  return files;
}

// Binary mode keeps CR LF pairs intact, which the line-end checks depend on. A missing file comes
// back as an empty string, and every caller treats that as a failure.
std::string ReadFile(const std::string& name) {
  std::ifstream in(kDataDir + name, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One "[N]" block. Entries keep file order and duplicate keys, so LoadChecked can compare the
// exact key sequence.
struct Section {
  int number = 0;
  std::vector<std::pair<std::string, std::string>> entries;  // in file order

  // Returns the first entry with this key, so a later duplicate is invisible here; LoadChecked's
  // exact key-list comparison is what catches duplicates.
  std::optional<std::string> Get(const std::string& key) const {
    for (const auto& [k, v] : entries)
      if (k == key) return v;
    return std::nullopt;
  }
};

// Strict parse: "[N]" lines and "Key=Value" lines separated by CR LF.
// Anything else is reported in *error and parsing stops.
std::vector<Section> ParseIni(const std::string& text, std::string* error) {
  std::vector<Section> sections;
  std::size_t pos = 0;
  int line_no = 0;
  // Empty text yields no sections and no error. A file that ends in CR LF ends the loop with pos
  // exactly at size.
  while (pos < text.size()) {
    ++line_no;
    // A last line without CR LF is an error, so every file must end with CR LF.
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      *error = "line " + std::to_string(line_no) + " has no CR LF";
      return sections;
    }
    const std::string line = text.substr(pos, end - pos);
    pos = end + 2;
    // The line was already cut at the first CR LF pair, so any CR or LF left in it stands alone,
    // as in "N=Smith\nN=Jones" from the helper test.
    if (line.find_first_of("\r\n") != std::string::npos) {
      *error = "line " + std::to_string(line_no) + " holds a lone CR or LF";
      return sections;
    }
    if (!line.empty() && line.front() == '[') {
      // A header needs at least one digit and only digits, with no leading zero: "[]", "[1a]",
      // "[01]" and "[0]" are all rejected.
      if (line.size() < 3 || line.back() != ']' ||
          !std::all_of(line.begin() + 1, line.end() - 1,
                       [](char c) { return c >= '0' && c <= '9'; }) ||
          line[1] == '0') {
        *error = "bad section header '" + line + "'";
        return sections;
      }
      Section s;
      s.number = std::stoi(line.substr(1, line.size() - 2));
      sections.push_back(s);
      continue;
    }
    const std::size_t eq = line.find('=');
    // Rejects a Key=Value line before any header, a line without '=' (an empty line included) and
    // an empty key. An empty value passes here and is caught by LoadChecked.
    if (sections.empty() || eq == std::string::npos || eq == 0) {
      *error = "line " + std::to_string(line_no) + " is not Key=Value: '" + line + "'";
      return sections;
    }
    // The split is at the first '=', so a value may still hold '=' here; HasForbiddenChar rejects
    // that later.
    sections.back().entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return sections;
}

// The game's own lookup, quirks included.
std::optional<std::string> GameLookup(const std::string& text, int section,
                                      const std::string& key) {
  const std::string header = "[" + std::to_string(section) + "]";
  // The closing bracket keeps "[1]" from matching "[12]". The search is not tied to a line start,
  // so a "[1]" inside an earlier value would be found; HasForbiddenChar keeps brackets out of
  // values.
  const std::size_t at = text.find(header);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t body = at + header.size();
  // This is a plain substring search: for key "N", "XN=wrong" matches first, as the helper test
  // shows. It can also run past the section's end, which the loop below detects.
  const std::size_t k = text.find(key + "=", body);
  if (k == std::string::npos) return std::nullopt;
  // a line starting with '[' between the header and the key: not this section's
  for (std::size_t i = body; i < k; ++i)
    if (text[i] == '[' && i > 0 && text[i - 1] == '\n') return std::nullopt;
  // In the helper test's [2] case, "N=" is found only under [3]. The '[' after an LF between body
  // and k shows that the match belongs to a later section.
  const std::size_t value = k + key.size() + 1;
  // The value runs to the next CR; if there is none, it runs to the end of the text.
  const std::size_t cr = text.find('\r', value);
  return text.substr(value, cr == std::string::npos ? std::string::npos : cr - value);
}

// Lower-case ASCII form of a cp1252 text, accented letters folded to their
// base letters, for alphabetical comparison.
std::string FoldCp1252(const std::string& s) {
  // Indexed by byte minus 0xC0, so the table must hold exactly 64 entries covering 0xC0 to 0xFF.
  // Some entries expand to two letters.
  static const char* const kHigh[64] = {
      // 0xC0 .. 0xFF
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      "d", "n", "o", "o", "o", "o", "o", "x", "o", "u", "u", "u", "u", "y", "th", "ss",
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y"};
  std::string out;
  for (const char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0xC0) {
      out += kHigh[b - 0xC0];
    } else if (b == 0x8A || b == 0x9A) {
      out += 's';
    } else if (b == 0x8E || b == 0x9E) {
      out += 'z';
    } else if (b == 0x8C || b == 0x9C) {
      out += "oe";
    } else if (b == 0x9F) {
      out += 'y';
    } else if (b >= 'A' && b <= 'Z') {
      out += static_cast<char>(b - 'A' + 'a');
    } else {
      out += ch;
    }
  }
  return out;
}

// The nine-digit cap keeps std::stoi within int range (999999999 at most). Signs, spaces and empty
// text are rejected; leading zeros are allowed.
bool IsInteger(const std::string& s) {
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A '[' after a line end would pose as a header to GameLookup, and an '=' could create a false
// Key= match. A CR would cut the value short.
bool HasForbiddenChar(const std::string& value) {
  return value.find_first_of("[]=\r\n") != std::string::npos;
}

// Parses a file and checks that its sections are exactly [1]..[count] in
// order, each with exactly the given keys in the given order.
std::vector<Section> LoadChecked(const std::string& file, int count,
                                 const std::vector<std::string>& keys) {
  // Checks use EXPECT so one run reports every fault in the file. Callers must ASSERT the section
  // count themselves before indexing the result.
  const std::string text = ReadFile(file);
  EXPECT_FALSE(text.empty()) << file << " is missing or empty";
  std::string error;
  std::vector<Section> sections = ParseIni(text, &error);
  // An empty error means ParseIni reached the end of the text.
  EXPECT_EQ(error, "") << file;
  EXPECT_EQ(static_cast<int>(sections.size()), count) << file;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Section& s = sections[i];
    // Requiring number i+1 at position i forces [1]..[count] with no gap, repeat or reordering.
    EXPECT_EQ(s.number, static_cast<int>(i) + 1) << file << ": sections out of order";
    std::vector<std::string> got;
    for (const auto& [k, v] : s.entries) {
      got.push_back(k);
      EXPECT_FALSE(v.empty()) << file << " [" << s.number << "] " << k << " is empty";
      EXPECT_FALSE(HasForbiddenChar(v)) << file << " [" << s.number << "] " << k;
    }
    // The key names must match exactly and in order, so a missing, extra, repeated or reordered
    // key fails.
    EXPECT_EQ(got, keys) << file << " [" << s.number << "]";
  }
  return sections;
}

TEST(WorldDataFiles, EncodingAndLineEnds) {
  for (const std::string& file : AllFiles()) {
    const std::string text = ReadFile(file);
    ASSERT_FALSE(text.empty()) << file << " is missing or empty";
    // Rejects a UTF-8 byte order mark: the files are meant to be single-byte cp1252.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << file << " starts with a BOM";
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << file << " must end with CR LF";
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      // Together with the CR branch, this leaves only CR LF pairs in the file. ASSERT ends the
      // whole test at the first bad byte, so later files go unchecked in that run.
      if (b == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << file << ": LF without CR at byte " << i;
      } else if (b == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n')
            << file << ": CR without LF at byte " << i;
      } else {
        ASSERT_NE(b, 0) << file << ": NUL at byte " << i;
        ASSERT_FALSE(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            << file << ": byte " << i << " is undefined in Windows-1252";
        // CR and LF were handled above, so tab and every other control byte are refused here.
        ASSERT_FALSE(b < 0x20) << file << ": control byte at " << i;
      }
    }
  }
}

TEST(WorldDataFiles, NameFilesHaveExactSectionsAndUniqueNames) {
  for (const auto& [file, count] : kNameFiles) {
    // Each name section must hold exactly one key, N, with a nonempty value.
    const std::vector<Section> sections = LoadChecked(file, count, {"N"});
    std::set<std::string> seen;
    for (const Section& s : sections) {
      const std::string name = s.Get("N").value_or("");
      EXPECT_LE(name.size(), kNameMax) << file << " [" << s.number << "] " << name;
      EXPECT_NE(name.front(), ' ') << file << " [" << s.number << "]";
      EXPECT_NE(name.back(), ' ') << file << " [" << s.number << "]";
      // Duplicates are compared after folding, so two names that differ only in case or accents
      // count as the same name.
      EXPECT_TRUE(seen.insert(FoldCp1252(name)).second)
          << file << ": " << name << " appears twice";
    }
  }
}

TEST(WorldDataFiles, NationTable) {
  const std::vector<Section> nations =
      LoadChecked("nation.ini", kNationCount, {"Long", "Short", "Data1", "Data2"});
  // ASSERT guards the fixed indices used below.
  ASSERT_EQ(static_cast<int>(nations.size()), kNationCount);

  bool any_light = false;
  bool any_heavy = false;
  std::set<std::string> shorts;
  std::string previous;
  for (const Section& n : nations) {
    const std::string long_name = n.Get("Long").value_or("");
    const std::string short_name = n.Get("Short").value_or("");
    EXPECT_LE(long_name.size(), kNameMax) << long_name;
    // ASSERT is used because the character check below only makes sense on a three-byte code.
    ASSERT_EQ(short_name.size(), 3u) << "[" << n.number << "] " << short_name;
    EXPECT_TRUE(std::all_of(short_name.begin(), short_name.end(),
                            [](char c) { return c >= 'A' && c <= 'Z'; }))
        << short_name;
    EXPECT_TRUE(shorts.insert(short_name).second) << short_name << " used twice";

    for (const char* key : {"Data1", "Data2"}) {
      const std::string v = n.Get(key).value_or("");
      // IsInteger excludes a minus sign, so each value lies between 0 and 10. The ASSERT also
      // makes the dereferences below safe.
      ASSERT_TRUE(IsInteger(v)) << "[" << n.number << "] " << key << "=" << v;
      EXPECT_LE(std::stoi(v), 10) << "[" << n.number << "] " << key;
    }
    any_light = any_light || std::stoi(*n.Get("Data1")) > 0;
    any_heavy = any_heavy || std::stoi(*n.Get("Data2")) > 0;

    // The check is strict, so a repeated name fails as well as one out of order. previous starts
    // empty, so the first name always passes. For example, "C\xF4te" folds to "cote", which sorts
    // before "croatia".
    const std::string folded = FoldCp1252(long_name);
    EXPECT_LT(previous, folded) << "nation " << n.number << " (" << long_name
                                << ") is out of alphabetical order";
    previous = folded;
  }
  EXPECT_TRUE(any_light) << "no nation has boxers in the light classes";
  EXPECT_TRUE(any_heavy) << "no nation has boxers in the heavy classes";

  // Indices the game ties to one name culture each.
  EXPECT_NE(nations[8].Get("Long")->find("China"), std::string::npos);
  const std::string dutch = *nations[24].Get("Long");
  EXPECT_TRUE(dutch == "Holland" || dutch == "Netherlands") << dutch;
  EXPECT_NE(nations[28].Get("Long")->find("Ital"), std::string::npos);
  EXPECT_NE(nations[30].Get("Long")->find("Japan"), std::string::npos);
}

TEST(WorldDataFiles, WeightClassesFallStrictly) {
  const std::vector<Section> classes = LoadChecked("weights.ini", kWeightCount, {"N", "S", "W"});
  // ASSERT guards the walk over all classes below.
  ASSERT_EQ(static_cast<int>(classes.size()), kWeightCount);
  int previous = 0;
  for (const Section& c : classes) {
    EXPECT_LE(c.Get("N")->size(), kNameMax) << *c.Get("N");
    EXPECT_LE(c.Get("S")->size(), 10u) << *c.Get("S");
    const std::string w = *c.Get("W");
    ASSERT_TRUE(IsInteger(w)) << "W=" << w;
    const int limit = std::stoi(w);
    EXPECT_GT(limit, 0);
    // Class 1 has no predecessor. From class 2 on, each limit must be strictly lower, so the
    // classes run from heaviest to lightest.
    if (c.number > 1) {
      EXPECT_LT(limit, previous) << "class " << c.number;
    }
    previous = limit;
  }
  // The lightest class is drawn as limit - rand() % 10: it must stay positive.
  EXPECT_GT(previous, 10);
}

// Fails when a key is also the tail of an earlier key in the same section, or when a value would
// mislead the substring search, even if the file parses strictly.
TEST(WorldDataFiles, GameLookupFindsEveryValue) {
  for (const std::string& file : AllFiles()) {
    const std::string text = ReadFile(file);
    std::string error;
    const std::vector<Section> sections = ParseIni(text, &error);
    ASSERT_EQ(error, "") << file;
    ASSERT_FALSE(sections.empty()) << file;
    for (const Section& s : sections) {
      for (const auto& [key, value] : s.entries) {
        const std::optional<std::string> found = GameLookup(text, s.number, key);
        ASSERT_TRUE(found.has_value()) << file << " [" << s.number << "] " << key;
        ASSERT_EQ(*found, value) << file << " [" << s.number << "] " << key;
      }
    }
    // One past the last section must not be found.
    EXPECT_FALSE(GameLookup(text, static_cast<int>(sections.size()) + 1,
                            sections.front().entries.front().first)
                     .has_value())
        << file;
  }
}

// The helpers above are what the checks rest on; make sure they reject
// what they should.
TEST(WorldDataFiles, CheckHelpersRejectBadInput) {
  std::string error;
  // Only the first LF is bare, so the strict parser must refuse the whole line.
  ParseIni("[1]\r\nN=Smith\nN=Jones\r\n", &error);
  EXPECT_NE(error, "") << "a bare LF inside a value must not parse as a line end";
  error.clear();
  ParseIni("[1]\r\nSmith\r\n", &error);
  EXPECT_NE(error, "");
  error.clear();
  // A leading zero is refused, because the game searches for the exact text "[1]".
  ParseIni("[01]\r\nN=Smith\r\n", &error);
  EXPECT_NE(error, "");

  // [1] has XN before N to show the substring quirk. [2] lacks N, so the search reaches [3]. There
  // is no [4].
  const std::string text = "[1]\r\nXN=wrong\r\nN=right\r\n[2]\r\nS=x\r\n[3]\r\nN=three\r\n";
  EXPECT_EQ(GameLookup(text, 1, "N").value_or(""), "wrong") << "substring quirk";
  EXPECT_FALSE(GameLookup(text, 2, "N").has_value()) << "must not read into [3]";
  EXPECT_EQ(GameLookup(text, 3, "N").value_or(""), "three");
  EXPECT_FALSE(GameLookup(text, 4, "N").has_value());

  EXPECT_EQ(FoldCp1252("\xC9mile \xD6zil \x8Aime"), "emile ozil sime");
  // After folding, 'o' sorts before 'r'. The raw byte 0xF4 would have put "C\xF4te" after
  // "Croatia".
  EXPECT_LT(FoldCp1252("C\xF4te"), FoldCp1252("Croatia"));
}

}  // namespace
