// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_folder_test.cpp The data folder is found beside the program, through
 *  $KORVANTA_DATADIR or where an install put it, in that order; with none, the message
 *  names every place looked at. */
#include "engine/data_folder.h"

#include "engine/data_path.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A checkout-like layout: bin/ with or without data beside it, an install's share folder,
// a folder named by the variable and a configured one, each made a data folder on demand.
class DataFolderTest : public ::testing::Test {
protected:
    void TearDown() override { SetDataFolder(""); }

    void MakeDataFolder(const std::string& relative) {
        root.Write(relative + "/nation.ini", "[Nations]\n");
    }
    std::vector<DataFolderPlace> Places() {
        return DataFolderPlaces(root / "usr/bin", (root / "variable").c_str(),
                                "../share/korvanta/data", (root / "configured").c_str());
    }
    std::string Found() { return FirstDataFolder(Places()); }

    TempFolder root;
};

TEST_F(DataFolderTest, EachPlaceIsTakenInTurn) {
    EXPECT_EQ(Found(), "");
    MakeDataFolder("configured");
    EXPECT_EQ(Found(), root / "configured");
    MakeDataFolder("usr/share/korvanta/data");
    EXPECT_EQ(Found(), root / "usr/share/korvanta/data") << "the install's, from the program";
    MakeDataFolder("variable");
    EXPECT_EQ(Found(), root / "variable");
    MakeDataFolder("usr/bin/data");
    EXPECT_EQ(Found(), root / "usr/bin/data") << "beside the program comes first";
}

TEST_F(DataFolderTest, AFolderWithoutNationIniIsPassedOver) {
    root.Write("usr/bin/data/gfx/menu.jpg", "half a copy");
    root.Write("variable/NATION.INI", "[Nations]\n");
    EXPECT_EQ(Found(), root / "variable") << "the name matches in any case";
    root.Write("configured/nation.ini/inside", "a folder named like the file");
    EXPECT_FALSE(IsDataFolder(root / "configured"));
}

TEST_F(DataFolderTest, WithNoneTheMessageNamesEveryPlace) {
    const std::string message = NoDataFolderMessage(Places());
    for (const char* place :
         {"/usr/bin/data (beside the program)", "/variable ($KORVANTA_DATADIR)",
          "/usr/share/korvanta/data (the install's)", "/configured (the configured)"})
        EXPECT_NE(message.find(root.Path() + place), std::string::npos) << place;
    EXPECT_NE(message.find("KORVANTA_DATADIR"), std::string::npos);
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";

    const auto unset = DataFolderPlaces(root / "bin", nullptr, "", "");
    ASSERT_EQ(unset.size(), 2u);
    EXPECT_NE(NoDataFolderMessage(unset).find("$KORVANTA_DATADIR (not set)"), std::string::npos);
}

TEST_F(DataFolderTest, TheConfiguredFolderIsNotListedTwice) {
    const auto places = DataFolderPlaces(root / "usr/bin", "", "../share/korvanta/data",
                                         (root / "usr/share/korvanta/data/").c_str());
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[2].folder, root / "usr/share/korvanta/data");
}

TEST_F(DataFolderTest, DataNamesStartInTheFolderFound) {
    root.Write("elsewhere/Gfx/Menu.jpg", "picture");
    SetDataFolder(root / "elsewhere");
    EXPECT_EQ(ResolveDataPath("data/gfx/menu.jpg"), root / "elsewhere/Gfx/Menu.jpg");
    EXPECT_EQ(ResolveDataPath("DATA\\gfx\\MENU.jpg"), root / "elsewhere/Gfx/Menu.jpg");
    EXPECT_EQ(ResolveDataPath("data"), root / "elsewhere");
    EXPECT_EQ(DataFilePath("gfx/x.png"), root / "elsewhere/gfx/x.png");
    // Only a first component of exactly "data" is the data folder.
    CurrentFolderChange inRoot(root.Path());
    root.Write("database/x", "other");
    EXPECT_EQ(ResolveDataPath("database/x"), "database/x");
}

} // namespace
