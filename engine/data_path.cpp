// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_path.cpp Finding data files whose names were written for a file system
 *  that ignores case. */
#include "engine/data_path.h"

#include "engine/data_folder.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// access with F_OK tests only that the name exists, whether it is a file or a folder.
bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Both strings must end at the same index, so "data" does not match "datafile". Only A–Z are
// folded; bytes from 0x80 up must match exactly.
bool SameIgnoringAsciiCase(const char* a, const std::string& b) {
    size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return a[i] == '\0' && i == b.size();
}

// The entry of folder whose name equals name but for case, first in byte order.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
    // A folder that cannot be listed gives the same empty result as no match.
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return "";
    std::string best;
    bool found = false;
    while (const dirent* entry = readdir(listing)) {
        if (!SameIgnoringAsciiCase(entry->d_name, name)) continue;
        // Several entries may differ only by case. Keeping the smallest by std::string order makes
        // the choice independent of readdir's order. Uppercase sorts first, so "MAP.INI" is chosen
        // over "Map.ini".
        if (!found || std::string(entry->d_name) < best) best = entry->d_name;
        found = true;
    }
    closedir(listing);
    return best;
}

// "data/..." names a file of the data folder wherever it was found; any other path is
// taken as it is.
std::string InDataFolder(const std::string& path) {
    const std::string& folder = DataFolder();
    // Only a set data folder redirects, and the "data" prefix may be in any case. Paths starting
    // with "/" or "./" never match here.
    if (folder.empty() || path.size() < 4 || !SameIgnoringAsciiCase("data", path.substr(0, 4)))
        return path;
    if (path.size() == 4) return folder;
    // "database/x" starts with the same four letters but is kept as given. "Data/a.ini" becomes
    // the folder followed by "/a.ini".
    if (path[4] != '/') return path;
    return folder + path.substr(4);
}

std::string WithForwardSlashes(const char* path) {
    std::string normalized = path;
    // Backslashes become slashes before the prefix test, so "data\x.ini" is redirected too.
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    return InDataFolder(normalized);
}

std::string Resolve(const std::string& path) {
    if (path.empty()) return "";
    // An exact match is tried first, which spares listing any folders.
    if (Exists(path)) return path;

    const bool absolute = path[0] == '/';
    std::string resolved = absolute ? "/" : "";
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string component = path.substr(start, end - start);
        start = end + 1;
        // Doubled or trailing slashes give empty components, which are skipped.
        if (component.empty()) continue;

        // The first component of a relative path is looked up in ".", but "./" is not added to the
        // result.
        const std::string folder = resolved.empty() ? "." : resolved;
        const std::string prefix =
            (resolved.empty() || resolved.back() == '/') ? resolved : resolved + "/";
        // "." and ".." are kept literally, and any component that already exists keeps its exact
        // spelling.
        if (component == "." || component == ".." || Exists(prefix + component)) {
            resolved = prefix + component;
            continue;
        }
        const std::string match = FindIgnoringCase(folder, component);
        // One component with no match in any case makes the whole path unresolved.
        if (match.empty()) return "";
        resolved = prefix + match;
    }
    return resolved;
}

bool IsWriteMode(const char* mode) {
    // Only modes that may create a file ("w", "a" and their variants) get the new-file handling;
    // "r+" needs the file to exist.
    return mode[0] == 'w' || mode[0] == 'a';
}

} // namespace

std::string ResolveDataPath(const char* path) {
    if (path == nullptr) return "";
    return Resolve(WithForwardSlashes(path));
}

FILE* OpenDataFile(const char* path, const char* mode) {
    // An empty path is refused here rather than handed to fopen.
    if (path == nullptr || mode == nullptr || *path == '\0') return nullptr;
    const std::string wanted = WithForwardSlashes(path);
    std::string resolved = Resolve(wanted);
    if (resolved.empty() && IsWriteMode(mode)) {
        // A new file: only its folder has to exist; the name is kept as it is given.
        const size_t slash = wanted.rfind('/');
        if (slash == std::string::npos) {
            resolved = wanted;
        } else {
            // Only the folder is resolved ignoring case; the new file's name keeps the caller's
            // spelling. A name with no slash is opened as given, relative to the current folder.
            const std::string folder = slash == 0 ? "/" : Resolve(wanted.substr(0, slash));
            if (folder.empty()) return nullptr;
            // Avoids a doubled slash when the folder resolved to "/".
            resolved = (folder.back() == '/' ? folder : folder + "/") + wanted.substr(slash + 1);
        }
    }
    if (resolved.empty()) return nullptr;
    return std::fopen(resolved.c_str(), mode);
}
