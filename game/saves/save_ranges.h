// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_ranges.h The range of every value a save stores: what the game's own rules can
 *  write into each field, so that a load refuses any value a running game cannot hold. */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct World;
struct SavedFightValues;

enum class StoredType : uint8_t { U8, I16, I32, F32 };

// One stored value with the range the rules keep it in (inclusive; a NaN is outside every
// range). A value the rules may leave anywhere in its width carries the width's own range.
struct StoredRange {
    const void* value;
    StoredType type;
    double lo, hi;
    const char* record; // "boxer", "fight", "stable slot", ... or nullptr for a single value
    int index;          // the record's number when there is a record
    const char* field;
};

// "boxer 12's age", "the manager's age".
std::string StoredRangeName(const StoredRange& range);
// The value as a number (a float as it is, NaN included).
[[gnu::always_inline]] inline double StoredNumber(const StoredRange& range) {
    switch (range.type) {
        case StoredType::U8: return *static_cast<const uint8_t*>(range.value);
        case StoredType::I16: return *static_cast<const int16_t*>(range.value);
        case StoredType::I32: return *static_cast<const int32_t*>(range.value);
        case StoredType::F32: return *static_cast<const float*>(range.value);
    }
    return 0;
}

// Every value a save holds, in the order of the file, each once. The fight's values are left
// out when they are not given.
void ForEachStoredRange(const World& w, const SavedFightValues* fight,
                        const std::function<void(const StoredRange&)>& visit);

// True when every stored value lies in its range; otherwise false and a sentence naming the
// first value, in file order, that does not.
bool CheckStoredRanges(const World& w, const SavedFightValues* fight, std::string& problem);

// The quick answer for a save about to load: true when every stored value lies in its range
// and every boxer and fight agrees with itself (record_agreement.h), found in one pass over
// each table. It names nothing: a save it refuses is checked again to say why.
bool StoredValuesHoldAndAgree(const World& w, const SavedFightValues* fight);
