// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that cannot make a world are refused with a message naming the file, and the
// world stays as it was; damage that still allows a world never gives a nameless boxer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/tools.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_data_check.h"
#include "game/world/world_json.h"

namespace fs = std::filesystem;

namespace {

// Hold the caption and text of the latest message box. SetUp clears them so a message from an
// earlier test cannot satisfy a check.
std::string lastCaption;
std::string lastMessage;

// Installed as the message box handler, so refusals are recorded instead of shown.
void RecordMessage(const char* caption, const char* text) {
    lastCaption = caption;
    lastMessage = text;
}

// Each test works on its own copy of the data folder in the temp directory, named by process id
// and test name. The world is first generated from the untouched source data with seed 3, so a
// refusal test has a known world to compare against.
class DamagedData : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("korvanta-data-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left over from an earlier run, since fs::copy without an overwrite
        // option reports an error for files that already exist.
        fs::remove_all(folder);
        fs::copy(KORVANTA_SOURCE_DIR "/data", folder, fs::copy_options::recursive);
        lastCaption.clear();
        lastMessage.clear();
        SetMessageBoxHandler(RecordMessage);
        Srand(3);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    }
    void TearDown() override {
        SetMessageBoxHandler(nullptr);
        fs::remove_all(folder);
    }

    // Binary mode keeps the CRLF line ends, which ZeroKey and the damage table search for as "\r".
    std::string Read(const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Sets every "key=<number>" line of a file to zero.
    void ZeroKey(const char* name, const std::string& key) {
        std::string text = Read(name);
        // The needle starts with a newline, so only a key at the start of a line matches, never
        // one embedded in a longer key.
        std::string needle = "\n" + key + "=";
        for (size_t at = text.find(needle); at != std::string::npos;
             at = text.find(needle, at + 1)) {
            size_t start = at + needle.size();
            // The value runs up to the line's \r, so "\nData2=3\r" becomes "\nData2=0\r". With no
            // \r after it, npos makes the replace run to the end of the text.
            size_t end = text.find('\r', start);
            text.replace(start, end - start, "0");
        }
        Write(name, text);
    }
    // Snapshots the world as JSON, then expects the load to fail, a caption, a message naming the
    // file, and the same JSON afterwards.
    void ExpectRefusedNaming(const std::string& file) {
        std::string before = WorldToJson();
        EXPECT_FALSE(GenerateWorldFromFolder(folder.string()));
        EXPECT_NE(lastMessage.find(file), std::string::npos) << lastMessage;
        EXPECT_FALSE(lastCaption.empty());
        EXPECT_EQ(WorldToJson(), before) << "a refused world must leave the old one alone";
    }
};

} // namespace

TEST_F(DamagedData, MissingNationFileIsRefused) {
    fs::remove(folder / "nation.ini");
    ExpectRefusedNaming("nation.ini");
}

TEST_F(DamagedData, NoNationForTheHeavyCategoriesIsRefused) {
    ZeroKey("nation.ini", "Data2");
    ExpectRefusedNaming("nation.ini");
    EXPECT_NE(lastMessage.find("1 to 4"), std::string::npos) << lastMessage;
}

TEST_F(DamagedData, NoNationForTheLightCategoriesIsRefused) {
    ZeroKey("nation.ini", "Data1");
    ExpectRefusedNaming("nation.ini");
    EXPECT_NE(lastMessage.find("5 to 17"), std::string::npos) << lastMessage;
}

TEST_F(DamagedData, MissingNamesOfACultureInUseAreRefused) {
    fs::remove(folder / "japanese-surname.ini");
    ExpectRefusedNaming("japanese-surname.ini");
    EXPECT_NE(lastMessage.find("japanese"), std::string::npos);

    // Puts the Japanese surnames back so the empty Dutch first-name file is the only damage left.
    fs::copy_file(KORVANTA_SOURCE_DIR "/data/japanese-surname.ini",
                  folder / "japanese-surname.ini");
    Write("holland-name.ini", "");
    ExpectRefusedNaming("holland-name.ini");
}

TEST_F(DamagedData, ACultureNoNationDrawsMayLackNames) {
    // Japan is the only Japanese nation: with no weight it is never drawn, so its names
    // may go missing without stopping the world.
    std::string text = Read("nation.ini");
    // Finds Japan's section header, CRLF included.
    size_t japan = text.find("[31]\r\n");
    ASSERT_NE(japan, std::string::npos);
    for (const char* key : {"Data1=", "Data2="}) {
        // The search starts at Japan's header, so it finds Japan's own key; +6 skips the six
        // characters of "Data1=" or "Data2=".
        size_t at = text.find(key, japan) + 6;
        text.replace(at, text.find('\r', at) - at, "0");
    }
    Write("nation.ini", text);
    fs::remove(folder / "japanese-surname.ini");
    fs::remove(folder / "japanese-name.ini");

    EXPECT_TRUE(GenerateWorldFromFolder(folder.string())) << lastMessage;
    // No boxer is generated with nation 31, which is why its missing names go unnoticed.
    for (const BoxerRecord& b : world.boxers) EXPECT_NE(b.nation, 31);
}

TEST_F(DamagedData, AFileWithHolesNeverGivesANamelessBoxer) {
    // Drop most of the English first names: the rest still name every English boxer.
    std::string text = Read("english-name.ini");
    // Keeps only the text before the first "[4]", dropping that entry and everything after it.
    text = text.substr(0, text.find("[4]"));
    Write("english-name.ini", text);

    ASSERT_TRUE(GenerateWorldFromFolder(folder.string())) << lastMessage;
    for (const BoxerRecord& b : world.boxers) {
        ASSERT_NE(world.firstNames[b.firstName].name[0], '\0');
        // A lastName of 0 is left out of the surname check.
        if (b.lastName != 0) {
            ASSERT_NE(world.surnames[b.lastName].name[0], '\0');
        }
    }
}

// Before the game starts, each file is checked entry by entry: damage the lenient reading
// would turn into an odd world stops the game, naming the file and the entry.
TEST_F(DamagedData, EveryDamageToAFileIsNamedBeforeTheGameStarts) {
    std::string problem;
    // The untouched copy must pass first; otherwise the failures below would prove nothing.
    ASSERT_TRUE(CheckWorldDataFiles(folder.string(), problem)) << problem;
    struct Damage {
        const char* file;
        std::string from, to; // the first occurrence of from becomes to
        const char* words;
    };
    const Damage damages[] = {
        {"nation.ini", "Short=AUS", "Short=", "nation 2's short name"},
        {"nation.ini", "Data1=7", "Data1=x7", "Data1"},
        {"nation.ini", "Data2=3", "Data2=11", "from 0 to 10"},
        {"nation.ini", "[60]", "[6O]", "nation 60"},
        {"weights.ini", "W=250", "W=150", "category 2"},
        {"weights.ini", "N=Heavyweight", "M=Heavyweight", "category 1's name"},
        {"weights.ini", "W=250\r", "W=250\n", "line end"},
        {"french-name.ini", "[7]", "[8]", "name 7 of 19"},
        {"spanish-surname.ini", "\r\n[637]", "", "name 637"},
    };
    // Each damage is applied alone to the first match of from. For example, "W=250\r" becoming
    // "W=250\n" breaks one CRLF line end, and "line end" must appear in the problem text.
    for (const Damage& d : damages) {
        SCOPED_TRACE(std::string(d.file) + ": " + d.words);
        const std::string original = Read(d.file);
        std::string text = original;
        size_t at = text.find(d.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, d.from.size(), d.to);
        Write(d.file, text);
        EXPECT_FALSE(CheckWorldDataFiles(folder.string(), problem));
        EXPECT_NE(problem.find(d.file), std::string::npos) << problem;
        EXPECT_NE(problem.find(d.words), std::string::npos) << problem;
        // Restoring the original keeps every damage independent of the ones before it.
        Write(d.file, original);
    }
    // A missing file and an empty one must produce different messages.
    fs::remove(folder / "holland-surname.ini");
    EXPECT_FALSE(CheckWorldDataFiles(folder.string(), problem));
    EXPECT_NE(problem.find("holland-surname.ini is missing"), std::string::npos) << problem;
    Write("holland-surname.ini", "");
    EXPECT_FALSE(CheckWorldDataFiles(folder.string(), problem));
    EXPECT_NE(problem.find("holland-surname.ini cannot be read or is empty"), std::string::npos);
}
