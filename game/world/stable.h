// SPDX-License-Identifier: GPL-3.0-or-later
/** @file stable.h The manager's stable: its six slots and the arrays that travel with them. */
#pragma once

// The slot holding the boxer, -1 when he is not in the stable.
int StableSlotOf(int boxer);
// How many slots hold a boxer.
int OccupiedStableSlots();

// The selected slot and the selected boxer always name the same man: every rule that
// selects goes through these.
// Selects the slot and its boxer; an empty or unknown slot selects nobody.
void SelectStableSlot(int slot);
// Nobody selected: slot and boxer both -1.
void ClearSelection();
// A selected boxer who is no longer in the stable gives way to the boxer of slot 0, and the
// slot follows the boxer; with nobody selected, slot 0's boxer is. An empty stable selects
// nobody.
void KeepSelectionInStable();

// The boxer of the slot leaves: the later slots and all their per-slot data move one place
// forward, the last slot becomes empty with a full training pool, and the stable count
// falls by one. His own record is the caller's to change.
void RemoveFromStable(int slot);
