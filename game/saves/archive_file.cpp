// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_file.cpp The fight archive's file: a header (magic, version, the save's tag,
 *  the count), each fight field by field in the slots' own byte order, and a checksum. The
 *  tag is the save's archive key; archives of the first version hold a checksum of the
 *  whole save image instead, and still load beside the saves they were written with. */
#include "game/saves/archive_file.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "engine/atomic_file.h"
#include "engine/tools.h"
#include "game/saves/checksum.h"
#include "game/saves/little_endian.h"
#include "game/saves/slot_layout.h"

namespace {

constexpr char MAGIC[8] = {'K', 'V', 'F', 'I', 'G', 'H', 'T', 'S'};
constexpr int32_t VERSION = 2;
constexpr int32_t VERSION_TAGGED_BY_IMAGE = 1;
constexpr size_t HEADER_BYTES = sizeof MAGIC + 4 + 4 + 4;
constexpr size_t CHECKSUM_BYTES = 4;
// Far above what ARCHIVE_FIGHTS_KEPT full fights take; a bigger file is not read at all.
constexpr size_t LARGEST_FILE = 8u << 20;

// The version an archive image says it is, 0 for an image too short to say.
uint32_t VersionOf(const uint8_t* image, size_t size) {
    return size >= sizeof MAGIC + 4 ? Get32(image + sizeof MAGIC) : 0;
}

// Counts the bytes a walk would write.
class SizeWalk {
public:
    size_t position = 0;
    bool layoutHolds = true;
    void I8(const uint8_t&) { position += 1; }
    void I16(const int16_t&) { position += 2; }
    void I32(const int32_t&) { position += 4; }
    void F32(const float&) { position += 4; }
    void Bytes(const char*, size_t n) { position += n; }
    void Reserved(size_t n) { position += n; }
    void LowHalf(const int32_t&) { position += 2; }
    void At(size_t) {}
    template <size_t N, typename Walk>
    void Record(Walk&&) {
        position += N;
    }
};

// An unsigned value walked as its signed twin, in place: a record of them can still be read
// with one copy.
template <typename Io>
void U32(Io& io, uint32_t& value) {
    io.I32(reinterpret_cast<int32_t&>(value));
}

// A round's bytes in the file: two generators and the clock, the corner's settings before and
// after, the view, the cards, each side's statistics and the digest.
constexpr size_t ARCHIVED_ROUND_BYTES = 4 + 2 * CORNER_SETTING_COUNT + 4 + 4 +
                                        2 * CORNER_SETTING_COUNT + 2 +
                                        2 * JUDGE_COUNT * FIGHTER_COUNT + FIGHTER_COUNT * 10 + 8;
constexpr size_t ARCHIVED_INPUT_BYTES = 8;

template <typename Io>
void WalkRound(Io& io, ArchivedRound& r) {
    U32(io, r.cornerRandom);
    for (int16_t& s : r.cornerSettings) io.I16(s);
    U32(io, r.startRandom);
    U32(io, r.startTime);
    for (int16_t& s : r.settings) io.I16(s);
    io.I16(r.view);
    for (auto& judge : r.cards)
        for (int16_t& score : judge) io.I16(score);
    for (RoundStatistics& s : r.stats) {
        io.I16(s.misses);
        io.I16(s.hits);
        io.I16(s.knockdowns);
        io.F32(s.damage);
    }
    uint32_t low = static_cast<uint32_t>(r.digest), high = static_cast<uint32_t>(r.digest >> 32);
    U32(io, low);
    U32(io, high);
    r.digest = uint64_t(high) << 32 | low;
}

// One fight; false once a count read is out of range (the walk then stops).
template <typename Io>
bool WalkEntry(Io& io, ArchivedFight& e) {
    io.I8(e.kind);
    io.I8(e.complete);
    io.I16(e.fightIndex);
    const auto fight = [](auto& record, FightRecord& f) { WalkFight(record, f); };
    WalkRecords<SLOT_FIGHT_BYTES>(io, &e.before, 1, fight);
    WalkRecords<SLOT_FIGHT_BYTES>(io, &e.after, 1, fight);
    const auto boxer = [](auto& record, BoxerRecord& b) { WalkBoxer(record, b); };
    WalkRecords<SLOT_BOXER_BYTES>(io, &e.boxerA, 1, boxer);
    WalkRecords<SLOT_BOXER_BYTES>(io, &e.boxerB, 1, boxer);
    U32(io, e.startRandom);
    io.I16(e.roundCount);
    if (e.roundCount < 0 || e.roundCount > MAX_ROUNDS) return false;
    WalkRecords<ARCHIVED_ROUND_BYTES>(io, e.rounds, static_cast<size_t>(e.roundCount),
                                      [](auto& record, ArchivedRound& r) { WalkRound(record, r); });
    int32_t count = static_cast<int32_t>(e.inputs.size());
    io.I32(count);
    if (count < 0 || count > ARCHIVE_INPUTS_MOST || !io.layoutHolds) return false;
    e.inputs.resize(static_cast<size_t>(count));
    WalkRecords<ARCHIVED_INPUT_BYTES>(io, e.inputs.data(), e.inputs.size(),
                                      [](auto& record, ArchivedInput& input) {
                                          record.I8(input.round);
                                          record.I8(input.kind);
                                          record.I16(input.value);
                                          U32(record, input.at);
                                      });
    return io.layoutHolds;
}

template <typename Io>
void WalkArchive(Io& io, FightArchive& archive, int32_t& version, uint32_t& tag) {
    io.I32(version);
    U32(io, tag);
    int32_t count = static_cast<int32_t>(archive.fights.size());
    io.I32(count);
    const bool known = version == VERSION || version == VERSION_TAGGED_BY_IMAGE;
    if (!known || count < 0 || count > ARCHIVE_FIGHTS_KEPT) {
        io.layoutHolds = false;
        return;
    }
    archive.fights.resize(static_cast<size_t>(count));
    for (ArchivedFight& e : archive.fights)
        if (!WalkEntry(io, e)) {
            io.layoutHolds = false;
            return;
        }
}

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

bool Finite(float value) {
    return value >= -1.0e6f && value <= 1.0e6f; // false for NaN as well
}

bool BoxerHolds(const BoxerRecord& b) {
    for (float s : b.skill)
        if (!Finite(s)) return false;
    return InRange(b.fitness, -1000, 1000) && InRange(b.morale, -1000, 1000);
}

// What the replay and the screens rely on, beyond the layout.
bool EntryHolds(const ArchivedFight& e, std::string& problem) {
    if (e.kind != ARCHIVED_WATCHED && e.kind != ARCHIVED_INSTANT) {
        problem = "a fight of an unknown kind";
        return false;
    }
    if (!InRange(e.fightIndex, 0, FIGHT_COUNT - 1) || !IsBoxerIndex(e.before.boxerA) ||
        !IsBoxerIndex(e.before.boxerB) || e.before.boxerA == e.before.boxerB) {
        problem = "a fight names no record or no two boxers";
        return false;
    }
    if (!BoxerHolds(e.boxerA) || !BoxerHolds(e.boxerB)) {
        problem = "a boxer's values are out of range";
        return false;
    }
    for (int r = 0; r < e.roundCount; ++r) {
        const ArchivedRound& round = e.rounds[r];
        if (!InRange(round.view, VIEW_RING, VIEW_COMMENTARY)) {
            problem = "a round has no view";
            return false;
        }
        for (int side = 0; side < FIGHTER_COUNT; ++side)
            if (!Finite(round.stats[side].damage)) {
                problem = "a round's damage is not a number";
                return false;
            }
    }
    for (const ArchivedInput& input : e.inputs)
        if (input.kind == 0 || input.kind >= ARCHIVED_INPUT_KINDS || input.round >= MAX_ROUNDS ||
            !InRange(input.value, -1000, 1000)) {
            problem = "an input is out of range";
            return false;
        }
    return true;
}

// The tag an archive must hold to belong to the save: the save's key, or for an archive of the
// first version the checksum of the save's whole image (its key's bytes were zeros then). A
// damaged version number gives some tag; the archive's checksum refuses it first.
uint32_t ArchiveTagOfSave(const std::vector<uint8_t>& archive, const SaveImagePieces& save) {
    if (VersionOf(archive.data(), archive.size()) == VERSION_TAGGED_BY_IMAGE) {
        uint32_t tag = BYTEWISE_CHECKSUM_START;
        for (std::span<const uint8_t> piece : save)
            tag = BytewiseChecksum(piece.data(), piece.size(), tag);
        return tag;
    }
    return SaveArchiveKey(save[0].data());
}

} // namespace

uint32_t ArchiveChecksum(const uint8_t* image, size_t bodySize) {
    if (VersionOf(image, bodySize) == VERSION_TAGGED_BY_IMAGE)
        return BytewiseChecksum(image, bodySize);
    return LaneChecksum(image, bodySize);
}

std::string ArchivePathBeside(const std::string& savePath) {
    return savePath + ".fights";
}

uint32_t SaveImageTag(const uint8_t* image, size_t size) {
    return BytewiseChecksum(image, size);
}

std::vector<uint8_t> MakeArchiveImage(const FightArchive& archive, uint32_t tag) {
    FightArchive copy = archive; // the walk takes its values by reference
    int32_t version = VERSION;
    SizeWalk size;
    WalkArchive(size, copy, version, tag);
    std::vector<uint8_t> image(sizeof MAGIC + size.position + CHECKSUM_BYTES);
    std::memcpy(image.data(), MAGIC, sizeof MAGIC);
    SlotWriter writer(image.data() + sizeof MAGIC, size.position);
    WalkArchive(writer, copy, version, tag);
    if (!writer.layoutHolds) return {};
    const size_t body = image.size() - CHECKSUM_BYTES;
    const uint32_t sum = ArchiveChecksum(image.data(), body);
    Put32(image.data() + body, sum);
    return image;
}

bool ReadArchiveImage(const uint8_t* image, size_t size, uint32_t tag, FightArchive& out,
                      std::string& problem) {
    if (size < HEADER_BYTES + CHECKSUM_BYTES || std::memcmp(image, MAGIC, sizeof MAGIC) != 0) {
        problem = "it is not a fight archive of this game";
        return false;
    }
    const size_t body = size - CHECKSUM_BYTES;
    if (Get32(image + body) != ArchiveChecksum(image, body)) {
        problem = "its checksum does not hold";
        return false;
    }
    FightArchive staged;
    int32_t version = 0;
    uint32_t written = 0;
    SlotReader reader(image + sizeof MAGIC, body - sizeof MAGIC);
    WalkArchive(reader, staged, version, written);
    if (!reader.layoutHolds || reader.position != body - sizeof MAGIC) {
        problem = "its fights do not lie where an archive's lie";
        return false;
    }
    if (written != tag) {
        problem = "it was written with another save than this one";
        return false;
    }
    for (const ArchivedFight& e : staged.fights)
        if (!EntryHolds(e, problem)) return false;
    out = std::move(staged);
    return true;
}

bool WriteArchiveBeside(const std::string& savePath, uint32_t tag, bool flushed,
                        std::string& error) {
    if (savePath.empty()) {
        error = "there is no folder for saves";
        return false;
    }
    const std::vector<uint8_t> image = MakeArchiveImage(fightArchive, tag);
    if (image.empty()) {
        error = "the archive's layout does not hold";
        return false;
    }
    const std::string path = ArchivePathBeside(savePath);
    return flushed ? WriteFileAtomically(path, image.data(), image.size(), error)
                   : ReplaceFileUnflushed(path, image.data(), image.size(), error);
}

ArchiveLoad LoadArchiveBeside(const std::string& savePath, const SaveImagePieces& saveImage,
                              std::string& problem) {
    fightArchive = FightArchive{};
    if (savePath.empty()) return ArchiveLoad::MISSING;
    FILE* in = OpenForReading(ArchivePathBeside(savePath).c_str());
    if (!in) return ArchiveLoad::MISSING;
    std::vector<uint8_t> image;
    struct stat info {};
    if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a plain file";
    } else if (info.st_size < 0 || static_cast<size_t>(info.st_size) > LARGEST_FILE) {
        problem = "it is larger than any archive";
    } else {
        image.resize(static_cast<size_t>(info.st_size));
        if (std::fread(image.data(), 1, image.size(), in) != image.size())
            problem = "it could not be read to its end";
    }
    std::fclose(in);
    if (!problem.empty()) return ArchiveLoad::REFUSED;
    FightArchive loaded;
    const uint32_t tag = ArchiveTagOfSave(image, saveImage);
    if (!ReadArchiveImage(image.data(), image.size(), tag, loaded, problem))
        return ArchiveLoad::REFUSED;
    fightArchive = std::move(loaded);
    return ArchiveLoad::LOADED;
}

void LoadArchiveOfSave(const std::string& savePath, const SaveImagePieces& saveImage) {
    std::string problem;
    if (LoadArchiveBeside(savePath, saveImage, problem) != ArchiveLoad::REFUSED) return;
    const std::string text = "The fight archive in " + ArchivePathBeside(savePath) +
                             " cannot be loaded: " + problem +
                             ". The career has loaded; its earlier fights cannot be replayed.";
    ShowMessage("Damaged fight archive", text.c_str());
}
