// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_folder.cpp Finding the data folder in a checkout, an unpacked archive or an
 *  install. */
#include "engine/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "engine/data_path.h"
#include "engine/tools.h"

// Where the install rules put the data, relative to the installed program and in full; the
// build passes both in. A build that does not (a test program) looks beside itself only.
#ifndef KORVANTA_INSTALL_DATA_RELATIVE
#define KORVANTA_INSTALL_DATA_RELATIVE ""
#endif
#ifndef KORVANTA_INSTALL_DATA_DIR
#define KORVANTA_INSTALL_DATA_DIR ""
#endif

namespace {

std::string dataFolder;

// A tidy spelling for messages and comparisons: "/usr/bin/../share" becomes "/usr/share".
std::string Tidy(const std::string& folder) {
    if (folder.empty()) return folder;
    std::string tidy = std::filesystem::path(folder).lexically_normal().string();
    while (tidy.size() > 1 && tidy.back() == '/') tidy.pop_back();
    return tidy;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::vector<DataFolderPlace> DataFolderPlaces(const std::string& programFolder,
                                              const char* variable, const char* relativeInstall,
                                              const char* configured) {
    std::vector<DataFolderPlace> places;
    places.push_back({Tidy(programFolder + "/data"), "beside the program"});
    places.push_back({variable && *variable ? Tidy(variable) : "", "$KORVANTA_DATADIR"});
    if (relativeInstall && *relativeInstall)
        places.push_back({Tidy(programFolder + "/" + relativeInstall), "the install's"});
    if (configured && *configured) {
        // The install's folder seen from the program is often this very folder.
        const std::string folder = Tidy(configured);
        bool seen = false;
        for (const DataFolderPlace& place : places) seen = seen || place.folder == folder;
        if (!seen) places.push_back({folder, "the configured"});
    }
    return places;
}

std::vector<DataFolderPlace> DataFolderPlaces() {
    return DataFolderPlaces(ProgramFolder(), std::getenv("KORVANTA_DATADIR"),
                            KORVANTA_INSTALL_DATA_RELATIVE, KORVANTA_INSTALL_DATA_DIR);
}

bool IsDataFolder(const std::string& folder) {
    if (folder.empty() || !IsFolder(folder)) return false;
    const std::string marker = ResolveDataPath((folder + "/nation.ini").c_str());
    struct stat info {};
    return !marker.empty() && stat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FirstDataFolder(const std::vector<DataFolderPlace>& places) {
    for (const DataFolderPlace& place : places)
        if (IsDataFolder(place.folder)) return place.folder;
    return "";
}

std::string NoDataFolderMessage(const std::vector<DataFolderPlace>& places) {
    std::string message = "no data folder (one holding nation.ini) was found: looked";
    bool first = true;
    for (const DataFolderPlace& place : places) {
        message += first ? " " : ", ";
        first = false;
        if (place.folder.empty())
            message += "not at " + place.what + " (not set)";
        else
            message += "in " + place.folder + " (" + place.what + ")";
    }
    return message + "; set KORVANTA_DATADIR to the game's data folder";
}

void SetDataFolder(const std::string& folder) {
    dataFolder = folder;
}

const std::string& DataFolder() {
    return dataFolder;
}

std::string DataFilePath(const char* relative) {
    std::string rest = relative ? relative : "";
    if (dataFolder.empty()) return ProgramPath(("data/" + rest).c_str());
    return rest.empty() ? dataFolder : dataFolder + "/" + rest;
}

bool LocateDataFolder(std::string* message) {
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    std::string found = FirstDataFolder(places);
    if (found.empty()) {
        if (message) *message = NoDataFolderMessage(places);
        return false;
    }
    // Absolute, so that the program may change its current folder without losing it.
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(found, failure);
    SetDataFolder(failure ? found : Tidy(absolute.string()));
    return true;
}
