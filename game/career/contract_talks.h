/** @file contract_talks.h The contract tab: talking to a boxer, releasing him, renewing. */
#pragma once

// Once a month per slot: may lift his morale (messages 8, 9 or 10). False when the talk was
// already used this month or the slot is empty.
bool TalkToBoxer(int slot);

// Releases the slot's boxer (message 35 when he has a booked fight, 11 when he is the only
// one). True when he left.
bool ReleaseBoxer(int slot);

// Renews the contract (message 25 with 9 or more months left, else 24 with the new terms).
bool RenewContract(int slot);
