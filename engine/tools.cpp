// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tools.cpp The program folder, paths beside it, the per-user folder, message
 *  boxes and the calendar year. */
#include "engine/tools.h"

#include "engine/clock.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every fixed path buffer here has this size, so a stored path holds at most 1023 characters plus
// its terminator.
constexpr size_t PATH_BUFFER = 1024;

// programFolderKnown turns true once InitProgramFolder has run. The two lookups below use it to
// start the program folder lazily.
char programFolder[PATH_BUFFER] = "";
bool programFolderKnown = false;
// The single buffer that every ProgramPath call writes over.
char programPathResult[PATH_BUFFER] = "";
char userDataFolder[PATH_BUFFER] = "";
std::string userDataFolderProblem;
MessageBoxHandler messageBoxHandler = nullptr;

// Keeps the folder part of a full file path, without the trailing "/".
bool StoreFolderOf(const char* filePath) {
    // A path with no "/" fails. The folder is everything before the last "/": "/opt/k/game" keeps
    // "/opt/k", and "/game" keeps an empty string.
    const char* slash = std::strrchr(filePath, '/');
    if (slash == nullptr) return false;
    const size_t length = static_cast<size_t>(slash - filePath);
    if (length >= PATH_BUFFER) return false;
    std::memcpy(programFolder, filePath, length);
    programFolder[length] = '\0';
    return true;
}

bool FolderOfRunningProgram() {
    char exe[PATH_BUFFER];
    // readlink does not add a terminator. A result of 1023 bytes or more may have been cut short,
    // so it is turned down instead of being stored.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof exe - 1) return false;
    exe[length] = '\0';
    return StoreFolderOf(exe);
}

bool FolderOfArgv0(const char* argv0) {
    if (argv0 == nullptr || *argv0 == '\0') return false;
    // With a null buffer, realpath allocates the result, and it is released with free.
    char* full = realpath(argv0, nullptr);
    if (full == nullptr) return false;
    const bool stored = StoreFolderOf(full);
    std::free(full);
    return stored;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p; folders we make are private to the user. errno tells why it failed.
bool MakeFolders(const std::string& path) {
    // The search starts at index 1, so the root "/" is never tried as an empty prefix. For "/a/b",
    // mkdir runs on "/a" and then on "/a/b". EEXIST is ignored so that existing parents pass. The
    // final IsFolder check catches a file standing where a folder should be, and ENOTDIR then
    // tells the caller why.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    if (IsFolder(path)) return true;
    errno = ENOTDIR;
    return false;
}

// HOME is used first, then the password entry of the user running the program. The result is ""
// when neither gives a folder.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return "";
}

// The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        folder = HomeFolder();
        if (folder.empty()) return "";
        folder += "/.local/share";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

} // namespace

// When both lookups fail, the program folder becomes ".", the current directory. Every call
// repeats the lookups and InitClock.
void InitProgramFolder(const char* argv0) {
    if (!FolderOfRunningProgram() && !FolderOfArgv0(argv0)) {
        std::snprintf(programFolder, sizeof programFolder, ".");
    }
    programFolderKnown = true;
    InitClock();
}

const char* ProgramFolder() {
    if (!programFolderKnown) InitProgramFolder();
    return programFolder;
}

const char* ProgramPath(const char* relative) {
    if (!programFolderKnown) InitProgramFolder();
    if (relative == nullptr) relative = "";
    // One leading separator is dropped, so "/data/x" becomes "data/x".
    if (*relative == '/' || *relative == ':' || *relative == '\\') ++relative;
    // Longer paths are cut at the buffer's end; the data files never come near it.
    int length = 0;
    // A second character of ":" copies the path without the program folder. "C:\x" therefore comes
    // back as "C:/x" once NormalizeSlashes has run.
    if (relative[0] != '\0' && relative[1] == ':') {
        length = std::snprintf(programPathResult, sizeof programPathResult, "%s", relative);
    } else {
        length = std::snprintf(programPathResult, sizeof programPathResult, "%s/%s", programFolder,
                               relative);
    }
    // snprintf is negative only on an encoding error; the result is then an empty string.
    if (length < 0) programPathResult[0] = '\0';
    NormalizeSlashes(programPathResult);
    return programPathResult;
}

void NormalizeSlashes(char* text) {
    if (text == nullptr) return;
    for (; *text != '\0'; ++text) {
        if (*text == '\\') *text = '/';
    }
}

const char* UserDataFolder() {
    // The buffer is cleared and everything is recomputed on each call, so a later failure returns
    // "" even after an earlier success.
    userDataFolder[0] = '\0';
    const std::string dataHome = DataHome();
    if (dataHome.empty()) {
        userDataFolderProblem = "there is no home folder to keep the game's files in";
        return userDataFolder;
    }
    const std::string folder = dataHome + "/Korvanta";
    // Keeping the length below the buffer size lets the memcpy below, terminator included, fit.
    if (folder.size() >= PATH_BUFFER) {
        userDataFolderProblem = folder.substr(0, 80) + "... is too long a folder name";
        return userDataFolder;
    }
    if (!MakeFolders(folder)) {
        userDataFolderProblem = folder + " cannot be made: " + std::strerror(errno);
        return userDataFolder;
    }
    // The folder must allow both writing and entering, since files are made inside it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        userDataFolderProblem = folder + " cannot be written to: " + std::strerror(errno);
        return userDataFolder;
    }
    userDataFolderProblem.clear();
    std::memcpy(userDataFolder, folder.c_str(), folder.size() + 1);
    return userDataFolder;
}

const char* UserDataFolderProblem() {
    return userDataFolderProblem.c_str();
}

FILE* OpenForReading(const char* path) {
    // O_NONBLOCK lets opening a FIFO with no writer return at once instead of blocking. If fdopen
    // fails, the descriptor is closed here, because nothing else holds it.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}

void ShowMessage(const char* caption, const char* text) {
    if (caption == nullptr) caption = "";
    if (text == nullptr) text = "";
    if (messageBoxHandler != nullptr) {
        messageBoxHandler(caption, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    messageBoxHandler = handler;
}

// Runs of spaces collapse into one, and spaces at the start of a line are dropped. With 10
// columns, "aa bbb cccccc" builds "aa bbb" (2 + 1 + 3 = 6), then breaks before "cccccc" because 6
// + 1 + 6 = 13 is more than 10. On an empty line, a word longer than the limit is placed as it is.
std::string WrapMessageLines(const char* text, size_t columns) {
    std::string wrapped;
    size_t lineLength = 0;
    for (const char* at = text ? text : ""; *at != '\0';) {
        if (*at == '\n') {
            wrapped += '\n';
            lineLength = 0;
            ++at;
            continue;
        }
        if (*at == ' ') {
            ++at;
            continue;
        }
        const size_t word = std::strcspn(at, " \n");
        if (lineLength > 0 && lineLength + 1 + word > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(at, word);
        lineLength += word;
        at += word;
    }
    return wrapped;
}

void ReportSkippedFile(const char* path, const char* why) {
    static std::mutex mutex;
    static std::set<std::string> named;
    std::lock_guard<std::mutex> lock(mutex);
    // A name already in the set returns silently. A null path is stored as "", so every null
    // report shares one entry. The mutex covers both the set and the printed line.
    if (!named.insert(path ? path : "").second) return;
    std::fprintf(stderr, "korvanta: %s is left out: %s\n", path ? path : "", why ? why : "");
}

int CurrentYear() {
    const time_t now = std::time(nullptr);
    tm local{};
    // If the local time cannot be worked out, the year falls back to 1970.
    if (localtime_r(&now, &local) == nullptr) return 1970;
    return local.tm_year + 1900;
}
