// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_loader_fuzz.cpp libFuzzer target: a fight archive's file. An input that starts
 *  as an archive does is read as it stands; any other is a list of patches to a base archive
 *  of a watched fight and one decided at once: three bytes of offset, then the byte. Either
 *  way the checksum is then sealed anew, and the archive is read with the tag it names, so
 *  damage reaches every count and check behind them. A refused archive must say why and leave
 *  what it was read into as it was; an accepted one, written and read again, must come back
 *  byte for byte. */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/fight/fight_archive.h"
#include "game/saves/archive_file.h"

namespace {

constexpr size_t TAG_AT = 12, SMALLEST = 8 + 12 + 4;

ArchivedFight Fight(uint8_t kind, int rounds, int inputs) {
    ArchivedFight e;
    e.kind = kind;
    e.fightIndex = 3;
    e.before = FightRecord{4, 9, 2, 2031, WINNER_NOT_FOUGHT, -1, -1, 0, 0, 0, 700, 10};
    e.after = e.before;
    e.after.winner = 4;
    e.roundCount = static_cast<int16_t>(rounds);
    for (int r = 0; r < rounds; ++r) {
        e.rounds[r].view = static_cast<int16_t>(r % 2);
        e.rounds[r].cards[0][0] = 10;
        e.rounds[r].stats[1] = {2, 9, 0, 40.5f};
    }
    for (int i = 0; i < inputs; ++i)
        e.inputs.push_back({static_cast<uint8_t>(i % rounds), INPUT_SPEED, 2, 50u * i});
    return e;
}

const std::vector<uint8_t>& BaseArchive() {
    static const std::vector<uint8_t> base = [] {
        FightArchive archive;
        KeepArchivedFight(archive, Fight(ARCHIVED_WATCHED, 3, 4));
        KeepArchivedFight(archive, Fight(ARCHIVED_INSTANT, 0, 0));
        return MakeArchiveImage(archive, 0x5EED);
    }();
    return base;
}

std::vector<uint8_t> Patched(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image = BaseArchive();
    for (size_t at = 0; at + 4 <= size; at += 4) {
        const uint32_t offset = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
        image[offset % image.size()] = data[at + 3];
    }
    return image;
}

uint32_t Get32(const std::vector<uint8_t>& image, size_t at) {
    return image[at] | image[at + 1] << 8 | image[at + 2] << 16 | uint32_t(image[at + 3]) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool whole = size >= 8 && std::memcmp(data, BaseArchive().data(), 8) == 0;
    std::vector<uint8_t> image =
        whole ? std::vector<uint8_t>(data, data + size) : Patched(data, size);
    uint32_t tag = 0;
    if (image.size() >= SMALLEST) {
        const size_t body = image.size() - 4;
        const uint32_t sum = ArchiveChecksum(image.data(), body);
        for (int i = 0; i < 4; ++i) image[body + i] = static_cast<uint8_t>(sum >> (8 * i));
        tag = Get32(image, TAG_AT);
    }

    FightArchive read;
    read.fights.push_back(Fight(ARCHIVED_INSTANT, 0, 0));
    const std::vector<uint8_t> before = MakeArchiveImage(read, 1);
    std::string problem;
    if (!ReadArchiveImage(image.data(), image.size(), tag, read, problem)) {
        if (problem.empty()) std::abort();
        if (MakeArchiveImage(read, 1) != before)
            std::abort(); // a refusal changed what it read into
        return 0;
    }
    const std::vector<uint8_t> again = MakeArchiveImage(read, tag);
    FightArchive reread;
    if (!ReadArchiveImage(again.data(), again.size(), tag, reread, problem)) std::abort();
    if (MakeArchiveImage(reread, tag) != again) std::abort();
    return 0;
}
