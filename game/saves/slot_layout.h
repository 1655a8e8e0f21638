// SPDX-License-Identifier: GPL-3.0-or-later
/** @file slot_layout.h The byte layout of a save slot, walked once for writing and once for
 *  reading so the two can never disagree. Little-endian, field by field, no padding. */
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/saves/save_slot.h"
#include "game/world/world.h"

// Offsets of the blocks; the walk checks it reaches each where it should (layoutHolds).
constexpr int SLOT_MANAGER_BLOCK = 5898;
constexpr int SLOT_MANAGER_BLOCK_BYTES = 4800;
constexpr int SLOT_BOXERS = 10698;
constexpr int SLOT_BOXER_BYTES = 116;
constexpr int SLOT_FIGHTS = 300698;
constexpr int SLOT_FIGHT_BYTES = 24;
constexpr int SLOT_RECENT_RESULTS = 540698;
static_assert(SLOT_BOXERS + BOXER_COUNT * SLOT_BOXER_BYTES == SLOT_FIGHTS);
static_assert(SLOT_FIGHTS + FIGHT_COUNT * SLOT_FIGHT_BYTES == SLOT_RECENT_RESULTS);
static_assert(SLOT_RECENT_RESULTS + RECENT_RESULTS * 2 == SAVE_SLOT_BYTES);
// The save's archive key (see SaveArchiveKey), in the manager block's reserved bytes after the
// career's counters; saves written before it was kept hold zeros there.
constexpr int SLOT_ARCHIVE_KEY = SLOT_MANAGER_BLOCK + 52;

struct SlotTables {
    World& world;
    SavedFightValues& fight;
};

// Io has I8(uint8_t&), I16(int16_t&), I32(int32_t&), F32(float&), Bytes(char*, n),
// Reserved(n), LowHalf(int32_t&), At(offset), which notes whether the walk is where the
// layout says, and Record<N>(walk), which walks one record of N bytes. A reader may also have
// CopyRecords<N>(table, walkOne), which reads a whole table at once when it can.
template <typename Io>
void WalkBoxer(Io& io, BoxerRecord& b) {
    io.I32(b.id);
    for (int16_t* f : {&b.firstName, &b.lastName, &b.age, &b.heightCm, &b.weightLbs, &b.owner,
                       &b.nation, &b.trait, &b.wins, &b.draws, &b.losses, &b.koWins, &b.portrait})
        io.I16(*f);
    io.I8(b.rightHanded);
    io.Reserved(1);
    for (float& s : b.skill) io.F32(s);
    for (int16_t& p : b.potential) io.I16(p);
    for (int16_t* f : {&b.category, &b.rank, &b.value, &b.contractMonths, &b.contractPercent,
                       &b.fitness, &b.morale})
        io.I16(*f);
    io.I8(b.retiring);
    io.Reserved(1);
    for (int16_t& r : b.rankHistory) io.I16(r);
    io.Reserved(2);
}

template <typename Io>
void WalkFight(Io& io, FightRecord& f) {
    for (int16_t* v : {&f.boxerA, &f.boxerB, &f.month, &f.year, &f.winner, &f.koRound, &f.tkoRound})
        io.I16(*v);
    io.I8(f.unanimous);
    io.Reserved(1);
    for (int16_t* v : {&f.scoreA, &f.scoreB, &f.purse, &f.rounds}) io.I16(*v);
}

template <typename Io>
void WalkManagerBlock(Io& io, ManagerRecord& m) {
    io.At(SLOT_MANAGER_BLOCK);
    io.I32(m.reserved);
    io.I16(m.age);
    io.Reserved(2);
    io.F32(m.reputation);
    for (int16_t& s : m.stable) io.I16(s);
    io.I16(m.nation);
    for (int16_t& a : m.attributes) io.I16(a);
    for (int16_t& c : m.counters) io.I16(c);
    io.Reserved(2);
}

// The career's own counters live in the manager block's reserved bytes, which other builds
// write as zeros and never read: the red months would otherwise start again at every load.
template <typename Io>
void WalkCareerCounters(Io& io, World& w) {
    io.At(SLOT_MANAGER_BLOCK + 48);
    io.I16(w.redMonths);
    io.I8(w.managerAgeNoticeShown);
    io.I8(w.contractWarningShown);
    io.Reserved(SLOT_MANAGER_BLOCK_BYTES - 52);
}

// Notes whether a record's fields lie in memory as they lie in the file: each field at its
// file offset with its file width, and the record as long as the file's, so that the file's
// reserved bytes fall on the compiler's padding.
class MirrorWalk {
public:
    explicit MirrorWalk(const void* record) : base(reinterpret_cast<uintptr_t>(record)) {}
    size_t position = 0;
    bool mirrors = true;
    void I8(const uint8_t& v) { Field(&v, 1); }
    void I16(const int16_t& v) { Field(&v, 2); }
    void I32(const int32_t& v) { Field(&v, 4); }
    void F32(const float& v) { Field(&v, 4); }
    void Bytes(const char* text, size_t n) { Field(text, n); }
    void Reserved(size_t n) { position += n; }
    void LowHalf(const int32_t&) { mirrors = false; } // half a value is no copy
    void At(size_t) {}

private:
    uintptr_t base;
    void Field(const void* at, size_t n) {
        mirrors = mirrors && reinterpret_cast<uintptr_t>(at) - base == position;
        position += n;
    }
};

// True when records of type T, walked by walkOne, can be read from the file with one copy:
// a little-endian machine with the file's float format and T laid out as the file's N bytes.
template <size_t N, typename T, typename WalkOne>
bool RecordMirrorsFile(WalkOne walkOne) {
    if constexpr (std::endian::native != std::endian::little ||
                  !std::numeric_limits<float>::is_iec559 || sizeof(T) != N) {
        return false;
    } else {
        T probe{};
        MirrorWalk mirror(&probe);
        walkOne(mirror, probe);
        return mirror.mirrors && mirror.position == N;
    }
}

// A table of records of N bytes each: read with one copy by a walk that can (CopyRecords),
// otherwise record by record.
template <size_t N, typename Io, typename T, typename WalkOne>
void WalkRecords(Io& io, T* records, size_t count, WalkOne walkOne) {
    if constexpr (requires { io.template CopyRecords<N>(records, count, walkOne); }) {
        if (io.template CopyRecords<N>(records, count, walkOne)) return;
    }
    for (size_t i = 0; i < count; ++i)
        io.template Record<N>([&](auto& record) { walkOne(record, records[i]); });
}
template <size_t N, typename Io, typename T, size_t COUNT, typename WalkOne>
void WalkRecords(Io& io, T (&records)[COUNT], WalkOne walkOne) {
    WalkRecords<N>(io, records, COUNT, walkOne);
}

// Everything after the title, in file order.
template <typename Io>
void WalkSlot(Io& io, SlotTables t) {
    World& w = t.world;
    io.At(SAVE_TITLE_BYTES);
    io.I16(w.stableCount);
    io.I32(w.money);
    io.I32(w.month);
    io.I32(w.year);
    io.Bytes(w.managerName, MANAGER_NAME_SIZE);
    io.I16(w.selectedBoxer);
    io.I16(w.overviewTab);
    for (auto& slot : w.trainingAllocation)
        for (int16_t& points : slot) io.I16(points);
    io.I16(w.selectedSlot);
    for (int16_t& p : w.trainingPool) io.I16(p);
    for (int s = 0; s < SKILL_COUNT; ++s) io.I16(w.searchFilters[s]);
    io.At(405);
    for (int16_t& r : w.searchResults) io.I16(r);
    io.I16(w.searchResultCount);
    io.At(5407);
    for (auto& row : w.income)
        for (int16_t& v : row) io.I16(v);
    for (auto& row : w.expense)
        for (int16_t& v : row) io.I16(v);
    io.I16(w.browsedEquipmentLevel);
    io.I16(w.browsedStaffLevel);
    for (int16_t& p : w.equipmentPrices) io.I16(p);
    for (int16_t& p : w.staffPrices) io.I16(p);
    for (int16_t& v : w.sponsorAmount) io.I16(v);
    for (int16_t& v : w.sponsorKind) io.I16(v);
    for (int16_t& v : w.sponsorMonths) io.I16(v);
    io.At(5653);
    for (uint8_t& v : w.sponsorAccepted) io.I8(v);
    io.Reserved(2);
    for (int16_t& v : t.fight.opponentInjuries) io.I16(v);
    io.I16(w.staffLevel);
    io.I16(w.equipmentLevel);
    io.I16(w.viewCategory);
    for (int16_t& r : w.rankingRows) io.I16(r);
    io.At(5871);
    for (uint8_t& v : w.booked) io.I8(v);
    io.I16(w.opponent);
    // The head of the result list again; on loading this later copy is the one that counts.
    io.I16(w.searchResults[0]);
    io.I16(w.searchResults[1]);
    io.I8(w.searchSwitchOne);
    io.I8(w.searchSwitchTwo);
    io.I16(w.negotiatingBoxer);
    io.I16(w.shownBooking);
    io.LowHalf(w.careerEarnings);
    io.I8(w.managerPanelOpen);
    for (uint8_t& v : w.talked) io.I8(v);
    WalkManagerBlock(io, w.manager);
    WalkCareerCounters(io, w);
    io.At(SLOT_BOXERS);
    WalkRecords<SLOT_BOXER_BYTES>(io, w.boxers,
                                  [](auto& record, BoxerRecord& b) { WalkBoxer(record, b); });
    io.At(SLOT_FIGHTS);
    WalkRecords<SLOT_FIGHT_BYTES>(io, w.fights,
                                  [](auto& record, FightRecord& f) { WalkFight(record, f); });
    io.At(SLOT_RECENT_RESULTS);
    for (int16_t& r : w.recentResults) io.I16(r);
    io.At(SAVE_SLOT_BYTES);
}

// Both sides of the walk keep `layoutHolds`: every At() found the walk at the offset the
// layout names, and no value ran past the end of the image. A walk that strays leaves the
// rest unread or unwritten rather than touch memory beyond the image.
class SlotWalk {
public:
    explicit SlotWalk(size_t size) : size(size) {}
    size_t position = 0;
    bool layoutHolds = true;
    void At(size_t offset) { layoutHolds = layoutHolds && position == offset; }

protected:
    // True when n more bytes fit; otherwise the walk has strayed and stays at the end.
    bool Fits(size_t n) {
        if (position + n <= size) return true;
        layoutHolds = false;
        position = size;
        return false;
    }

private:
    size_t size;
};

// Writes values little-endian into a buffer of the whole slot.
class SlotWriter : public SlotWalk {
public:
    SlotWriter(uint8_t* out, size_t size) : SlotWalk(size), out(out) {}

    void I8(const uint8_t& v) { Put(v, 1); }
    void I16(const int16_t& v) { Put(static_cast<uint16_t>(v), 2); }
    void I32(const int32_t& v) { Put(static_cast<uint32_t>(v), 4); }
    void F32(const float& v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(bits, 4);
    }
    void Bytes(const char* text, size_t n) {
        if (!Fits(n)) return;
        std::memcpy(out + position, text, n);
        position += n;
    }
    void Reserved(size_t n) {
        if (!Fits(n)) return;
        std::memset(out + position, 0, n);
        position += n;
    }
    // The file holds the low 16 bits only.
    void LowHalf(const int32_t& v) { Put(static_cast<uint32_t>(v) & 0xFFFFu, 2); }
    // One record of exactly N bytes, written by a walk of its own.
    template <size_t N, typename Walk>
    void Record(Walk&& walk) {
        if (!Fits(N)) return;
        SlotWriter record(out + position, N);
        walk(record);
        layoutHolds = layoutHolds && record.layoutHolds && record.position == N;
        position += N;
    }

private:
    uint8_t* out;
    void Put(uint32_t v, int bytes) {
        if (!Fits(static_cast<size_t>(bytes))) return;
        for (int i = 0; i < bytes; ++i) out[position++] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// Reads values little-endian from a whole slot image.
class SlotReader : public SlotWalk {
public:
    SlotReader(const uint8_t* in, size_t size) : SlotWalk(size), in(in) {}

    void I8(uint8_t& v) { v = static_cast<uint8_t>(Get(1)); }
    void I16(int16_t& v) { v = static_cast<int16_t>(Get(2)); }
    void I32(int32_t& v) { v = static_cast<int32_t>(Get(4)); }
    void F32(float& v) {
        uint32_t bits = Get(4);
        std::memcpy(&v, &bits, 4);
    }
    void Bytes(char* text, size_t n) {
        if (!Fits(n)) return;
        std::memcpy(text, in + position, n);
        position += n;
    }
    void Reserved(size_t n) {
        if (Fits(n)) position += n;
    }
    void LowHalf(int32_t& v) { v = static_cast<int32_t>(Get(2)); }
    // One record of exactly N bytes, read by a walk of its own: its bounds are checked once,
    // and the record's own walk, which cannot be seen from outside, runs on registers.
    template <size_t N, typename Walk>
    void Record(Walk&& walk) {
        if (!Fits(N)) return;
        SlotReader record(in + position, N);
        walk(record);
        layoutHolds = layoutHolds && record.layoutHolds && record.position == N;
        position += N;
    }

    // The tables were read from the file straight into their records (see
    // SlotTablesMirrorFile): the walk passes over their bytes in the image.
    bool tablesInPlace = false;

    // A table whose records lie in memory as in the file, in one copy: a slot's boxers and
    // fights are half a million bytes and a quarter of a million values.
    template <size_t N, typename T, typename WalkOne>
    bool CopyRecords(T* records, size_t count, WalkOne walkOne) {
        static const bool mirrors = RecordMirrorsFile<N, T>(walkOne);
        if (!mirrors && tablesInPlace) layoutHolds = false; // the table was never read
        if (!mirrors) return tablesInPlace;
        if (Fits(N * count)) {
            if (!tablesInPlace && count > 0)
                std::memcpy(static_cast<void*>(records), in + position, N * count);
            position += N * count;
        }
        return true;
    }

private:
    const uint8_t* in;
    // One load per value: a quarter of a million of them make a slot.
    uint32_t Get(int bytes) {
        if (!Fits(static_cast<size_t>(bytes))) return 0;
        const uint8_t* at = in + position;
        position += static_cast<size_t>(bytes);
        if constexpr (std::endian::native == std::endian::little) {
            if (bytes == 2) {
                uint16_t v;
                std::memcpy(&v, at, 2);
                return v;
            }
            if (bytes == 4) {
                uint32_t v;
                std::memcpy(&v, at, 4);
                return v;
            }
        }
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(at[i]) << (8 * i);
        return v;
    }
};

// True when both of a slot's tables lie in memory as in the file, so that a save can be read
// from its file straight into them.
inline bool SlotTablesMirrorFile() {
    static const bool mirror = RecordMirrorsFile<SLOT_BOXER_BYTES, BoxerRecord>(
                                   [](auto& record, BoxerRecord& b) { WalkBoxer(record, b); }) &&
                               RecordMirrorsFile<SLOT_FIGHT_BYTES, FightRecord>(
                                   [](auto& record, FightRecord& f) { WalkFight(record, f); });
    return mirror;
}
