// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_slot.cpp Saving and loading the ten slots: written crash-safe, read and
 *  checked whole before the game is touched. */
#include "game/saves/save_slot.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <sys/stat.h>
#include <sys/uio.h>

#include "engine/atomic_file.h"
#include "engine/tools.h"
#include "game/career/booking.h"
#include "game/saves/archive_file.h"
#include "game/saves/checksum.h"
#include "game/saves/little_endian.h"
#include "game/saves/save_checks.h"
#include "game/saves/slot_layout.h"
#include "game/world/world.h"

SavedFightValues savedFightValues;

namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < SAVE_SLOT_COUNT;
}

void WriteTitle(uint8_t* out) {
    char title[SAVE_TITLE_BYTES] = {};
    int month = world.month >= 0 && world.month < BOOK_MONTHS ? world.month : 0;
    std::snprintf(title, sizeof title, "%.*s (%.3s %d)", MANAGER_NAME_SIZE - 1, world.managerName,
                  world.monthAbbreviations[month], world.year);
    std::memcpy(out, title, SAVE_TITLE_BYTES);
}

// Where a slot file's bytes go: the whole file into the image, or, when the tables' records
// lie in memory as in the file, the two tables straight into the game's and the rest into
// the image (whose table bytes are then left unread): half a megabyte not copied twice.
using SlotFileParts = std::array<std::span<uint8_t>, 4>;
SlotFileParts PartsOfSlotFile(uint8_t* image, bool tablesInPlace) {
    if (!tablesInPlace) return {std::span(image, SAVE_SLOT_BYTES)};
    return {std::span(image, SLOT_BOXERS),
            std::span(reinterpret_cast<uint8_t*>(world.boxers), SLOT_FIGHTS - SLOT_BOXERS),
            std::span(reinterpret_cast<uint8_t*>(world.fights), SLOT_RECENT_RESULTS - SLOT_FIGHTS),
            std::span(image + SLOT_RECENT_RESULTS, SAVE_SLOT_BYTES - SLOT_RECENT_RESULTS)};
}

// Reads until every part is full; false at the file's end or on an error.
bool ReadParts(int fd, const SlotFileParts& parts) {
    std::array<iovec, std::tuple_size_v<SlotFileParts>> vectors;
    size_t count = 0;
    for (std::span<uint8_t> part : parts)
        if (!part.empty()) vectors[count++] = {part.data(), part.size()};
    iovec* next = vectors.data();
    while (count > 0) {
        const ssize_t got = readv(fd, next, static_cast<int>(count));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        auto left = static_cast<size_t>(got);
        for (; count > 0 && left >= next->iov_len; ++next, --count) left -= next->iov_len;
        if (count > 0) {
            next->iov_base = static_cast<uint8_t*>(next->iov_base) + left;
            next->iov_len -= left;
        }
    }
    return true;
}

// Reads the whole file into its parts when it is a plain file of exactly a slot's size.
bool ReadSlotFile(int fd, const SlotFileParts& parts, std::string& problem) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a plain file";
    } else if (info.st_size != SAVE_SLOT_BYTES) {
        problem = "it holds " + std::to_string(info.st_size) + " bytes where a save holds " +
                  std::to_string(SAVE_SLOT_BYTES);
    } else if (!ReadParts(fd, parts)) {
        problem = "it could not be read to its end";
    }
    return problem.empty();
}

// What the player is told a save failed of: a full disk is not a missing folder.
const char* SaveFailureCaption(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "The disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "The save folder cannot be written to";
        case ENOENT:
        case ENOTDIR: return "Can't find save directory";
        default: return "The game could not be saved";
    }
}

} // namespace

std::string SlotPath(int slot) {
    const char* folder = UserDataFolder();
    if (*folder == '\0') return "";
    return std::string(folder) + "/slot" + std::to_string(slot);
}

void RemoveUnfinishedSaves() {
    const char* folder = UserDataFolder();
    if (*folder != '\0') RemoveStaleTemporaries(folder);
}

std::vector<uint8_t> MakeSlotImage() {
    std::vector<uint8_t> image(SAVE_SLOT_BYTES);
    RefreshBookedFlags(); // the flags a save stores say what the fight table says
    WriteTitle(image.data());
    SlotWriter writer(image.data(), image.size());
    writer.position = SAVE_TITLE_BYTES;
    WalkSlot(writer, {world, savedFightValues});
    // The walk and the layout were written for each other; a build where they part would
    // write saves no build reads, so it writes none.
    if (!writer.layoutHolds) {
        image.clear();
        return image;
    }
    // Worked out over the image with the key's own bytes still zero, as the walk left them.
    const uint32_t key = LaneChecksum(image.data(), image.size());
    Put32(image.data() + SLOT_ARCHIVE_KEY, key);
    return image;
}

uint32_t SaveArchiveKey(const uint8_t* image) {
    return Get32(image + SLOT_ARCHIVE_KEY);
}

namespace {

// The game as it was before a load, kept aside: a refused save puts it back byte for byte, so
// nothing changes unless every value passes. The image is read straight into the game, which
// keeps what the file does not hold: one copy of the world fewer than reading into a copy and
// copying that back. Only the parts a save holds are kept, the two tables at the world's head
// and everything from the calendar on; the nations, the categories and the name pools
// between them are the world's own, which no load writes.
class KeptWorld {
public:
    KeptWorld() {
        std::memcpy(kept, Bytes(), TABLES_END);
        std::memcpy(kept + TABLES_END, Bytes() + SAVED_FROM, sizeof(World) - SAVED_FROM);
    }
    void PutBack() const {
        std::memcpy(Bytes(), kept, TABLES_END);
        std::memcpy(Bytes() + SAVED_FROM, kept + TABLES_END, sizeof(World) - SAVED_FROM);
        savedFightValues = fight;
    }

private:
    static constexpr size_t TABLES_END = offsetof(World, nations);
    static constexpr size_t SAVED_FROM = offsetof(World, month);
    static_assert(TABLES_END == sizeof World::boxers + sizeof World::fights);
    static_assert(offsetof(World, firstNames) < SAVED_FROM &&
                  offsetof(World, surnames) < SAVED_FROM);
    // Kept for the game's whole run, as the image a slot is read into is: a load allocates
    // nothing large, and a freed half megabyte would be handed back to the system and
    // faulted in again at the next load. Loads never overlap.
    static inline uint8_t kept[TABLES_END + sizeof(World) - SAVED_FROM];
    SavedFightValues fight = savedFightValues;

    static uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(&world); }
};

// Walks a checked image into the game; the caller puts the game back when it is refused.
// With `tablesInPlace` the image's table bytes are already in the game's tables.
bool WalkImageIntoGame(const uint8_t* image, size_t size, bool tablesInPlace,
                       std::string& problem) {
    if (size != SAVE_SLOT_BYTES) {
        problem = "it holds " + std::to_string(size) + " bytes where a save holds " +
                  std::to_string(SAVE_SLOT_BYTES);
        return false;
    }
    if (!std::memchr(image, '\0', SAVE_TITLE_BYTES)) {
        problem = "its title has no end";
        return false;
    }
    SlotReader reader(image, size);
    reader.position = SAVE_TITLE_BYTES;
    reader.tablesInPlace = tablesInPlace;
    WalkSlot(reader, {world, savedFightValues});
    if (!reader.layoutHolds) {
        problem = "its blocks do not lie where a save's lie";
        return false;
    }
    if (!CheckLoadedSlot(world, savedFightValues, problem)) return false;
    RefreshBookedFlags(); // a save whose flags strayed from its fight table loads in step
    return true;
}

} // namespace

bool LoadSlotImage(const uint8_t* image, size_t size, std::string& problem) {
    const KeptWorld kept;
    if (WalkImageIntoGame(image, size, false, problem)) return true;
    kept.PutBack();
    return false;
}

bool SaveSlot(int slot) {
    if (!IsSlot(slot)) return false;
    const std::string path = SlotPath(slot);
    if (path.empty()) {
        std::string text = std::string("This game cannot be saved: ") + UserDataFolderProblem() +
                           ". The game goes on without saving.";
        ShowMessage("Saving is off", text.c_str());
        return false;
    }
    std::vector<uint8_t> image = MakeSlotImage();
    if (image.empty()) return false; // a build whose layout strays writes no save
    std::string error;
    // The archive first: a save killed between the two finds an archive written for another
    // save beside it, and refuses that alone.
    std::string archiveError;
    const bool archived =
        WriteArchiveBeside(path, SaveArchiveKey(image.data()), true, archiveError);
    int code = 0;
    if (!WriteFileAtomically(path, image.data(), image.size(), error, &code)) {
        std::string text = "The game could not be saved in " + std::string(UserDataFolder()) +
                           ": " + error + ". The slot keeps its previous save.";
        ShowMessage(SaveFailureCaption(code), text.c_str());
        return false;
    }
    // Told only when the game itself is saved: a disk that refuses both is told once.
    if (!archived) {
        std::string text = "The game is saved, but its fight archive could not be saved in " +
                           std::string(UserDataFolder()) + ": " + archiveError +
                           ". Its earlier fights cannot be replayed after loading.";
        ShowMessage("Fight archive not saved", text.c_str());
    }
    return true;
}

bool LoadSlot(int slot) {
    if (!IsSlot(slot)) return false;
    const std::string path = SlotPath(slot);
    if (path.empty()) return false; // no folder, no saves
    // Not held up by a pipe in the slot's place: only a plain file is read.
    FILE* file = OpenForReading(path.c_str());
    if (!file) return false; // an empty slot
    static uint8_t image[SAVE_SLOT_BYTES];
    const bool tablesInPlace = SlotTablesMirrorFile();
    const SlotFileParts parts = PartsOfSlotFile(image, tablesInPlace);
    std::string problem;
    // Kept aside before the read, which may fill the game's tables, and so that the image is
    // still in the cache when it is walked.
    const KeptWorld kept;
    const bool loaded = ReadSlotFile(fileno(file), parts, problem) &&
                        WalkImageIntoGame(image, SAVE_SLOT_BYTES, tablesInPlace, problem);
    std::fclose(file);
    if (loaded) {
        LoadArchiveOfSave(path, {parts[0], parts[1], parts[2], parts[3]});
        return true;
    }
    kept.PutBack();
    std::string text = "The save in " + path + " cannot be loaded: " + problem +
                       ". Your current game is unchanged.";
    ShowMessage("Damaged savegame", text.c_str());
    return false;
}

void ReadSlotTitle(int slot, char (&title)[SAVE_TITLE_BYTES]) {
    std::snprintf(title, sizeof title, "Empty Savegame Slot");
    if (!IsSlot(slot) || SlotPath(slot).empty()) return;
    FILE* file = OpenForReading(SlotPath(slot).c_str());
    if (!file) return;
    char read[SAVE_TITLE_BYTES];
    if (std::fread(read, 1, sizeof read, file) == sizeof read) {
        std::memcpy(title, read, sizeof title);
        title[SAVE_TITLE_BYTES - 1] = '\0'; // a foreign title without its end still ends
    }
    std::fclose(file);
}
