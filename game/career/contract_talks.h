// SPDX-License-Identifier: GPL-3.0-or-later
/** @file contract_talks.h The contract tab: talking to a boxer, releasing him, renewing. */
#pragma once

// Once a month per slot: may lift his morale (messages 8, 9 or 10). False when the talk was
// already used this month or the slot is empty.
bool TalkToBoxer(int slot);

// What releasing the slot's boxer costs: the months left on his contract times (18 - his
// category), halved; 0 for an empty slot, never below 0.
int ReleaseFee(int slot);

// Releases the slot's boxer (message 35 when he has a booked fight, 11 when he is the only
// one) and charges the release fee, even into the red. The later slots move up and slot 0
// is selected. True when he left.
bool ReleaseBoxer(int slot);

// Renews the contract (message 25 with 9 or more months left, else 24 with the new terms).
bool RenewContract(int slot);
