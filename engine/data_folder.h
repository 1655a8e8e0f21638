// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_folder.h Where the data folder is: beside the program in a checkout or an
 *  unpacked archive, or where an install put it. */
#pragma once
#include <string>
#include <vector>

// One place a data folder may be, and why it is looked at.
struct DataFolderPlace {
    std::string folder; // empty when the place is not given (an unset variable)
    std::string what;   // "beside the program", "$KORVANTA_DATADIR", ...
};

// The places in the order they are tried: beside the program, $KORVANTA_DATADIR, the
// install's data folder relative to the program, then the one the build was configured
// with. The arguments stand for the environment and the build so tests can choose them.
std::vector<DataFolderPlace> DataFolderPlaces(const std::string& programFolder,
                                              const char* variable, const char* relativeInstall,
                                              const char* configured);
// The same for this program, this environment and this build.
std::vector<DataFolderPlace> DataFolderPlaces();

// A folder holding nation.ini (in any case of letters): the one file both programs need
// before anything else, so a half-copied or stray folder is passed over.
bool IsDataFolder(const std::string& folder);

// The first place that is a data folder; empty when none is.
std::string FirstDataFolder(const std::vector<DataFolderPlace>& places);

// One line saying that no data folder was found and where it was looked for.
std::string NoDataFolderMessage(const std::vector<DataFolderPlace>& places);

// Data files are named "data/..." as the game has always named them; once a folder is set,
// that first component stands for it wherever it lies (see ResolveDataPath). Empty: unset,
// "data/..." is relative to the current folder.
void SetDataFolder(const std::string& folder);
const std::string& DataFolder();

// "<data folder>/<relative>", or ProgramPath("data/<relative>") while none is set.
std::string DataFilePath(const char* relative);

// Looks through this program's places and sets the first data folder found. False when
// there is none; *message then holds NoDataFolderMessage.
bool LocateDataFolder(std::string* message);
