/** @file stable.h The manager's stable: its six slots and the arrays that travel with them. */
#pragma once

// The slot holding the boxer, -1 when he is not in the stable.
int StableSlotOf(int boxer);
// How many slots hold a boxer.
int OccupiedStableSlots();

// The boxer of the slot leaves: the later slots and all their per-slot data move one place
// forward, the last slot becomes empty with a full training pool, and the stable count
// falls by one. His own record is the caller's to change.
void RemoveFromStable(int slot);
