// SPDX-License-Identifier: GPL-3.0-or-later
/** @file autosave.cpp Three rotating autosaves: a small header (serial, generator, month,
 *  manager) before a slot's image, and a checksum over the whole. */
#include "game/saves/autosave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/tools.h"
#include "game/saves/archive_file.h"
#include "game/saves/checksum.h"
#include "game/saves/little_endian.h"
#include "game/saves/save_slot.h"
#include "game/world/labels.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

constexpr char MAGIC[8] = {'K', 'V', 'A', 'U', 'T', 'O', 'S', 'V'};
// The first version ends in the bytewise checksum, the second in the lane-wise one; both load.
constexpr uint32_t VERSION = 2, VERSION_SUMMED_BYTEWISE = 1;
// magic, version, serial, generator, month and year, the manager's name, the slot, checksum
constexpr size_t SERIAL_AT = 12, STATE_AT = 16, MONTH_AT = 20, YEAR_AT = 22, NAME_AT = 24;
constexpr size_t IMAGE_AT = NAME_AT + MANAGER_NAME_SIZE;
constexpr size_t FILE_BYTES = IMAGE_AT + SAVE_SLOT_BYTES + 4;

void Put16(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
int Get16(const uint8_t* at) {
    return static_cast<int16_t>(uint16_t(at[0] | at[1] << 8));
}

uint32_t Checksum(uint32_t version, const uint8_t* data, size_t size) {
    if (version == VERSION_SUMMED_BYTEWISE) return BytewiseChecksum(data, size);
    return LaneChecksum(data, size);
}

struct AutosaveFile {
    std::vector<uint8_t> bytes;
    AutosaveSummary summary;
    uint32_t generator = 0;
};

// Reads ring place `place` whole; false, with the reason, unless it is an autosave of this
// build whose checksum holds. The slot image inside is checked by the load itself.
bool ReadAutosave(int place, AutosaveFile& file, std::string& problem) {
    FILE* in = OpenForReading(AutosavePath(place).c_str());
    if (!in) {
        problem = "there is no autosave";
        return false;
    }
    struct stat info {};
    bool read = false;
    if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a plain file";
    } else if (static_cast<size_t>(info.st_size) != FILE_BYTES) {
        problem = "it holds " + std::to_string(info.st_size) + " bytes where an autosave holds " +
                  std::to_string(FILE_BYTES);
    } else {
        file.bytes.resize(FILE_BYTES);
        read = std::fread(file.bytes.data(), 1, FILE_BYTES, in) == FILE_BYTES;
        if (!read) problem = "it could not be read to its end";
    }
    std::fclose(in);
    if (!read) return false;
    const uint8_t* b = file.bytes.data();
    const uint32_t version = Get32(b + sizeof MAGIC);
    if (std::memcmp(b, MAGIC, sizeof MAGIC) != 0 ||
        (version != VERSION && version != VERSION_SUMMED_BYTEWISE)) {
        problem = "it is not an autosave of this game";
        return false;
    }
    if (Get32(b + FILE_BYTES - 4) != Checksum(version, b, FILE_BYTES - 4)) {
        problem = "its checksum does not hold";
        return false;
    }
    char name[MANAGER_NAME_SIZE];
    std::memcpy(name, b + NAME_AT, sizeof name);
    name[MANAGER_NAME_SIZE - 1] = '\0';
    file.summary = {Get32(b + SERIAL_AT), Get16(b + MONTH_AT), Get16(b + YEAR_AT), name};
    file.generator = Get32(b + STATE_AT);
    if (file.summary.serial == 0 || file.summary.month < 0 || file.summary.month >= BOOK_MONTHS) {
        problem = "its header is out of range";
        return false;
    }
    return true;
}

// The ring place that holds the autosave of that serial, or -1.
int PlaceOf(uint32_t serial, AutosaveFile& file) {
    std::string ignored;
    for (int place = 0; place < AUTOSAVE_COUNT; ++place)
        if (ReadAutosave(place, file, ignored) && file.summary.serial == serial) return place;
    return -1;
}

// The highest serial the ring's headers name, 0 for none: the next autosave's comes after
// it. Read from the headers alone, so the month advance does not read the ring whole.
uint32_t NewestSerial() {
    uint32_t newest = 0;
    for (int place = 0; place < AUTOSAVE_COUNT; ++place) {
        FILE* in = OpenForReading(AutosavePath(place).c_str());
        if (!in) continue;
        uint8_t header[IMAGE_AT];
        if (std::fread(header, 1, sizeof header, in) == sizeof header &&
            std::memcmp(header, MAGIC, sizeof MAGIC) == 0)
            newest = std::max(newest, Get32(header + SERIAL_AT));
        std::fclose(in);
    }
    return newest;
}

bool IsMonthBefore(const AutosaveSummary& earlier, const AutosaveSummary& later) {
    return earlier.year * BOOK_MONTHS + earlier.month + 1 == later.year * BOOK_MONTHS + later.month;
}

} // namespace

std::string AutosavePath(int place) {
    return std::string(UserDataFolder()) + "/autosave" + std::to_string(place);
}

bool WriteAutosave(std::string& error) {
    const uint32_t serial = NewestSerial() + 1;
    const std::vector<uint8_t> image = MakeSlotImage();
    if (image.empty()) {
        error = "the game's layout does not hold";
        return false;
    }
    std::vector<uint8_t> bytes(FILE_BYTES);
    uint8_t* b = bytes.data();
    std::memcpy(b, MAGIC, sizeof MAGIC);
    Put32(b + sizeof MAGIC, VERSION);
    Put32(b + SERIAL_AT, serial);
    Put32(b + STATE_AT, RandomState());
    Put16(b + MONTH_AT, world.month);
    Put16(b + YEAR_AT, world.year);
    std::memcpy(b + NAME_AT, world.managerName, MANAGER_NAME_SIZE);
    b[NAME_AT + MANAGER_NAME_SIZE - 1] = '\0';
    std::memcpy(b + IMAGE_AT, image.data(), image.size());
    Put32(b + FILE_BYTES - 4, Checksum(VERSION, b, FILE_BYTES - 4));
    // Serials run on, so the place written is always the oldest's (or an empty or damaged one).
    const std::string path = AutosavePath(static_cast<int>(serial % AUTOSAVE_COUNT));
    // The fights go beside it first; an archive that cannot be written costs only the replays
    // of this autosave (it is refused alone on loading), never the month.
    std::string ignored;
    WriteArchiveBeside(path, SaveArchiveKey(image.data()), false, ignored);
    return ReplaceFileUnflushed(path, b, bytes.size(), error);
}

void AutosaveCareer() {
    static bool told = false;
    std::string error;
    if (WriteAutosave(error) || told) return;
    told = true;
    const std::string text = "The month could not be autosaved in " +
                             std::string(UserDataFolder()) + ": " + error +
                             ". The game goes on; your save slots are untouched.";
    ShowMessage("Autosave failed", text.c_str());
}

int ListAutosaves(AutosaveSummary (&out)[AUTOSAVE_COUNT]) {
    int count = 0;
    AutosaveFile file;
    std::string ignored;
    for (int place = 0; place < AUTOSAVE_COUNT; ++place)
        if (ReadAutosave(place, file, ignored)) out[count++] = file.summary;
    std::sort(out, out + count, [](const AutosaveSummary& a, const AutosaveSummary& b) {
        return a.serial > b.serial;
    });
    return count;
}

bool LoadAutosave(uint32_t serial, std::string& problem) {
    AutosaveFile file;
    const int place = PlaceOf(serial, file);
    if (place < 0) {
        problem = "the autosave is gone or damaged";
        return false;
    }
    const uint8_t* image = file.bytes.data() + IMAGE_AT;
    if (!LoadSlotImage(image, SAVE_SLOT_BYTES, problem)) return false;
    LoadArchiveOfSave(AutosavePath(place), {std::span(image, SAVE_SLOT_BYTES)});
    // The generator goes with the world, so a month played again the same way plays the same.
    Srand(file.generator);
    return true;
}

bool ContinueAutosave(const AutosaveSummary& autosave) {
    std::string problem;
    if (LoadAutosave(autosave.serial, problem)) return true;
    const std::string text = "The autosave of " + DateLabel(autosave.month, autosave.year) +
                             " cannot be loaded: " + problem + ". Your current game is unchanged.";
    ShowMessage("Damaged autosave", text.c_str());
    return false;
}

bool FindUndoTarget(AutosaveSummary& target) {
    AutosaveSummary list[AUTOSAVE_COUNT];
    if (ListAutosaves(list) < 2) return false;
    const AutosaveSummary &newest = list[0], &before = list[1];
    const bool inPlay =
        newest.month == world.month && newest.year == world.year &&
        newest.manager ==
            std::string(world.managerName, strnlen(world.managerName, MANAGER_NAME_SIZE));
    if (!inPlay || before.manager != newest.manager || !IsMonthBefore(before, newest)) return false;
    target = before;
    return true;
}

bool UndoLastMonth() {
    AutosaveSummary target;
    if (!FindUndoTarget(target)) return false;
    AutosaveSummary list[AUTOSAVE_COUNT];
    ListAutosaves(list);
    if (!ContinueAutosave(target)) return false;
    // The month undone is no longer one to continue from.
    AutosaveFile file;
    const int place = PlaceOf(list[0].serial, file);
    if (place >= 0) {
        std::remove(AutosavePath(place).c_str());
        std::remove(ArchivePathBeside(AutosavePath(place)).c_str());
    }
    return true;
}
