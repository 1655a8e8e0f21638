// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_slot.h The ten save slots: the world tables behind a 255-byte title, in the
 *  byte layout every build of the game reads and writes. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int SAVE_SLOT_COUNT = 10;
constexpr int SAVE_SLOT_BYTES = 540718;
constexpr int SAVE_TITLE_BYTES = 255;

// Writes the current game into slot 0..9. False, after a message naming the folder and
// the reason, when it cannot be written; the slot's previous save then stays whole.
bool SaveSlot(int slot);

// Loads slot 0..9. False without a word when the slot is empty; false after a message when
// the file is damaged or not a save of this game — the current game then stays as it was.
bool LoadSlot(int slot);

// The slot's title, or "Empty Savegame Slot" when it holds no save. Always terminated.
void ReadSlotTitle(int slot, char (&title)[SAVE_TITLE_BYTES]);

// Removes what saves killed mid-write left in the per-user folder; run at start-up.
void RemoveUnfinishedSaves();

// The path of slot 0..9 in the per-user folder.
std::string SlotPath(int slot);

// The file image of the current game (empty, and never written, should the walk ever stray
// from the layout), and the other way: a checked image into the game. LoadSlotImage changes
// nothing and explains why when the image is refused.
std::vector<uint8_t> MakeSlotImage();
bool LoadSlotImage(const uint8_t* image, size_t size, std::string& problem);

// What ties a save to the fight archive written beside it: a checksum of the rest of the
// save's image, worked out when the image is made and kept in it, so that matching the two
// on loading reads four bytes instead of the whole half megabyte again. 0 in saves written
// before the key was kept.
uint32_t SaveArchiveKey(const uint8_t* image);

// The opponent's first two injury values travel in the save's sponsor block.
struct SavedFightValues {
    int16_t opponentInjuries[2];
};
extern SavedFightValues savedFightValues;
