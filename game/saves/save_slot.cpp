// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_slot.cpp Saving and loading the ten slots: written crash-safe, read and
 *  checked whole before the game is touched. */
#include "game/saves/save_slot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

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

// Reads the whole file when it is a plain file of exactly a slot's size, into an image of
// SAVE_SLOT_BYTES (not cleared first: the read fills it or the file is refused).
enum class SlotFile { MISSING, DAMAGED, READ };
SlotFile ReadSlotFile(const std::string& path, uint8_t* image, std::string& problem) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return SlotFile::MISSING;
    struct stat info {};
    SlotFile result = SlotFile::DAMAGED;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a plain file";
    } else if (info.st_size != SAVE_SLOT_BYTES) {
        problem = "it holds " + std::to_string(info.st_size) + " bytes where a save holds " +
                  std::to_string(SAVE_SLOT_BYTES);
    } else {
        if (std::fread(image, 1, SAVE_SLOT_BYTES, file) != SAVE_SLOT_BYTES) {
            problem = "it could not be read to its end";
        } else {
            result = SlotFile::READ;
        }
    }
    std::fclose(file);
    return result;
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

bool LoadSlotImage(const uint8_t* image, size_t size, std::string& problem) {
    if (size != SAVE_SLOT_BYTES) {
        problem = "it holds " + std::to_string(size) + " bytes where a save holds " +
                  std::to_string(SAVE_SLOT_BYTES);
        return false;
    }
    if (!std::memchr(image, '\0', SAVE_TITLE_BYTES)) {
        problem = "its title has no end";
        return false;
    }
    // Read straight into the game, which keeps what the file does not hold (the name pools,
    // the nations), with the game as it was kept aside: a refused save puts it back byte for
    // byte, so nothing changes unless every value passes. One copy of the world fewer than
    // reading into a copy and copying that back.
    const auto before = std::make_unique_for_overwrite<World>();
    std::memcpy(static_cast<void*>(before.get()), &world, sizeof world);
    const SavedFightValues fightBefore = savedFightValues;
    SlotReader reader(image, size);
    reader.position = SAVE_TITLE_BYTES;
    WalkSlot(reader, {world, savedFightValues});
    if (!reader.layoutHolds) problem = "its blocks do not lie where a save's lie";
    if (!reader.layoutHolds || !CheckLoadedSlot(world, savedFightValues, problem)) {
        std::memcpy(static_cast<void*>(&world), before.get(), sizeof world);
        savedFightValues = fightBefore;
        return false;
    }
    RefreshBookedFlags(); // a save whose flags strayed from its fight table loads in step
    return true;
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
    const auto image = std::make_unique_for_overwrite<uint8_t[]>(SAVE_SLOT_BYTES);
    std::string problem;
    std::string path = SlotPath(slot);
    if (path.empty()) return false; // no folder, no saves
    SlotFile file = ReadSlotFile(path, image.get(), problem);
    if (file == SlotFile::MISSING) return false;
    if (file == SlotFile::READ && LoadSlotImage(image.get(), SAVE_SLOT_BYTES, problem)) {
        LoadArchiveOfSave(path, image.get(), SAVE_SLOT_BYTES);
        return true;
    }
    std::string text = "The save in " + path + " cannot be loaded: " + problem +
                       ". Your current game is unchanged.";
    ShowMessage("Damaged savegame", text.c_str());
    return false;
}

void ReadSlotTitle(int slot, char (&title)[SAVE_TITLE_BYTES]) {
    std::snprintf(title, sizeof title, "Empty Savegame Slot");
    if (!IsSlot(slot) || SlotPath(slot).empty()) return;
    FILE* file = std::fopen(SlotPath(slot).c_str(), "rb");
    if (!file) return;
    char read[SAVE_TITLE_BYTES];
    if (std::fread(read, 1, sizeof read, file) == sizeof read) {
        std::memcpy(title, read, sizeof title);
        title[SAVE_TITLE_BYTES - 1] = '\0'; // a foreign title without its end still ends
    }
    std::fclose(file);
}
