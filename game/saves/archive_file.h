// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_file.h The fight archive on disk: a file of its own beside each save slot
 *  and each autosave, tied to the save it was written with, checked whole before it is used.
 *  A damaged archive is refused alone: the career it lies beside loads all the same. */
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/fight/fight_archive.h"

// The archive's file beside a save's ("…/slot3" → "…/slot3.fights").
std::string ArchivePathBeside(const std::string& savePath);

// The bytewise checksum of a save's whole image, which archives of the first version hold for
// the save they were written with.
uint32_t SaveImageTag(const uint8_t* image, size_t size);

// The checksum that ends an archive image, over its first bodySize bytes, as the version in
// its header has it.
uint32_t ArchiveChecksum(const uint8_t* image, size_t bodySize);

// The archive's file image, and the other way: false, with the reason, for an image that is
// not an archive of this game, is damaged, or belongs to another save than `tag`'s.
std::vector<uint8_t> MakeArchiveImage(const FightArchive& archive, uint32_t tag);
bool ReadArchiveImage(const uint8_t* image, size_t size, uint32_t tag, FightArchive& out,
                      std::string& problem);

// Writes the game's archive beside the save (flushed to disk, or only renamed into place
// for the autosaves). False, with the reason, when it cannot be written.
bool WriteArchiveBeside(const std::string& savePath, uint32_t tag, bool flushed,
                        std::string& error);

// A save's image as its archive is matched against it: whole in the first piece, or in pieces
// in file order when the save's tables were read straight into the game.
using SaveImagePieces = std::array<std::span<const uint8_t>, 4>;

enum class ArchiveLoad { LOADED, MISSING, REFUSED };
// Replaces the game's archive with the one beside the save whose image is given: empty when
// there is none (a save from before the archive was kept), empty with `problem` set when it
// is refused. The save's own checksum is only worked out for an archive of the first version.
ArchiveLoad LoadArchiveBeside(const std::string& savePath, const SaveImagePieces& saveImage,
                              std::string& problem);

// The game's own call after a save has loaded: a refused archive is told to the player, and
// the career goes on without its old fights.
void LoadArchiveOfSave(const std::string& savePath, const SaveImagePieces& saveImage);
