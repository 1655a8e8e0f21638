// SPDX-License-Identifier: GPL-3.0-or-later
/** @file stable.cpp Moving the stable's per-slot arrays when a boxer leaves. */
#include "game/world/stable.h"

#include "game/world/world.h"

namespace {
// The training points an emptied slot starts with.
constexpr int TRAINING_POINTS = 25;

// Copies each per-slot entry from one slot to another. RemoveFromStable calls it in ascending
// order, so each source is read before it is overwritten.
void MoveSlot(int to, int from) {
    world.manager.stable[to] = world.manager.stable[from];
    world.trainingPool[to] = world.trainingPool[from];
    for (int t = 0; t < TRAINING_TYPES; ++t)
        world.trainingAllocation[to][t] = world.trainingAllocation[from][t];
    world.booked[to] = world.booked[from];
    world.talked[to] = world.talked[from];
    world.sponsorAmount[to] = world.sponsorAmount[from];
    world.sponsorKind[to] = world.sponsorKind[from];
    world.sponsorMonths[to] = world.sponsorMonths[from];
    world.sponsorAccepted[to] = world.sponsorAccepted[from];
}

// Empties a slot: no boxer, a full training pool, and no booking, talk or sponsor deal.
void ClearSlot(int slot) {
    world.manager.stable[slot] = -1;
    world.trainingPool[slot] = TRAINING_POINTS;
    for (int16_t& points : world.trainingAllocation[slot]) points = 0;
    world.booked[slot] = 0;
    world.talked[slot] = 0;
    world.sponsorAmount[slot] = 0;
    world.sponsorKind[slot] = 0;
    world.sponsorMonths[slot] = 0;
    world.sponsorAccepted[slot] = 0;
}
} // namespace

int StableSlotOf(int boxer) {
    // A negative boxer returns -1 at once, so an empty slot's -1 never counts as a match.
    if (boxer < 0) return -1;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (world.manager.stable[slot] == boxer) return slot;
    }
    return -1;
}

int OccupiedStableSlots() {
    int count = 0;
    // Empty slots hold -1, so each slot holding 0 or above adds one.
    for (int16_t boxer : world.manager.stable) count += boxer >= 0;
    return count;
}

void SelectStableSlot(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS || !IsBoxerIndex(world.manager.stable[slot])) {
        ClearSelection();
        return;
    }
    world.selectedSlot = static_cast<int16_t>(slot);
    world.selectedBoxer = world.manager.stable[slot];
}

void ClearSelection() {
    world.selectedSlot = -1;
    world.selectedBoxer = -1;
}

void KeepSelectionInStable() {
    // A selected boxer still in the stable stays selected, and the slot follows him. For example,
    // if he was in slot 3 and slot 1's boxer left, he is now found in slot 2.
    const int slot = IsBoxerIndex(world.selectedBoxer) ? StableSlotOf(world.selectedBoxer) : -1;
    if (slot >= 0) {
        SelectStableSlot(slot);
        return;
    }
    // The first filled slot: a stable read from a damaged save may have a gap at its start.
    for (int s = 0; s < STABLE_SLOTS; ++s) {
        if (IsBoxerIndex(world.manager.stable[s])) {
            SelectStableSlot(s);
            return;
        }
    }
    ClearSelection();
}

void RemoveFromStable(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS) return;
    // With slot 2 removed, slots 3, 4 and 5 move to 2, 3 and 4, and the last slot is then cleared.
    for (int k = slot; k + 1 < STABLE_SLOTS; ++k) MoveSlot(k, k + 1);
    ClearSlot(STABLE_SLOTS - 1);
    // Never lets the count go below zero.
    if (world.stableCount > 0) --world.stableCount;
}
