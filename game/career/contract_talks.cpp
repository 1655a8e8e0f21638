// SPDX-License-Identifier: GPL-3.0-or-later
/** @file contract_talks.cpp Talks, releases and renewals. */
#include "game/career/contract_talks.h"

#include <algorithm>

#include "game/career/booking.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

constexpr int MAX_MORALE = 10;
// A contract with nine or more months still to run refuses renewal.
constexpr int RENEWAL_REFUSED_FROM = 9;
// The share is bounded only on the side it moves: a rise is capped at 50 and a cut is floored at
// 3.
constexpr int MIN_SHARE = 3;
constexpr int MAX_SHARE = 50;
constexpr int FEE_CATEGORY_BASE = 18;

// Every public function starts here. An out-of-range slot, or a slot whose entry names no boxer
// (an empty slot holds -1), gives null.
BoxerRecord* BoxerOfSlot(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS || !IsBoxerIndex(world.manager.stable[slot]))
        return nullptr;
    return &world.boxers[world.manager.stable[slot]];
}

} // namespace

bool TalkToBoxer(int slot) {
    BoxerRecord* b = BoxerOfSlot(slot);
    // The per-slot talked flag is cleared at month end by CloseSlotMonth.
    if (!b || world.talked[slot]) return false;
    // The talk works when the draw R(15) falls below the manager's psychology attribute.
    if (R(15) < world.manager.attributes[ATTRIBUTE_PSYCHOLOGY]) {
        if (b->morale >= MAX_MORALE) {
            RaiseMessage(MESSAGE_MORALE_AT_TOP);
        } else {
            ++b->morale;
            RaiseMessage(MESSAGE_TALK_RAISED_MORALE);
        }
    } else {
        RaiseMessage(MESSAGE_TALK_DID_NOTHING);
    }
    // The flag is set even when the talk did nothing, so a failed talk still uses up the month's
    // chance.
    world.talked[slot] = 1;
    return true;
}

int ReleaseFee(int slot) {
    const BoxerRecord* b = BoxerOfSlot(slot);
    if (!b) return 0;
    // A lighter boxer's contract is worth less to buy out; a damaged category counts as the
    // lightest rather than as a refund.
    const int category = IsCategory(b->category) ? b->category : CATEGORY_COUNT;
    // For 10 months left in category 4, the fee is 10 * (18 - 4) / 2 = 70. The max guards against
    // negative months or a category above 18.
    return std::max(0, b->contractMonths * (FEE_CATEGORY_BASE - category) / 2);
}

bool ReleaseBoxer(int slot) {
    BoxerRecord* b = BoxerOfSlot(slot);
    if (!b) return false;
    if (world.booked[slot]) {
        RaiseMessage(MESSAGE_RELEASE_WHILE_BOOKED);
        return false;
    }
    if (world.stableCount <= 1) {
        RaiseMessage(MESSAGE_ONLY_BOXER_KEPT);
        return false;
    }
    // The buy-out the button's hint names is what the bank pays, even into the red.
    world.money -= ReleaseFee(slot);
    b->contractMonths = 0;
    b->owner = OWNER_FREE;
    // The boxer index is read from the slot before RemoveFromStable moves the later slots up.
    // Afterwards the slot would name another boxer, or none.
    FreePendingFights(world.manager.stable[slot]);
    RemoveFromStable(slot);
    SelectStableSlot(0);
    return true;
}

bool RenewContract(int slot) {
    BoxerRecord* b = BoxerOfSlot(slot);
    if (!b) return false;
    if (b->contractMonths >= RENEWAL_REFUSED_FROM) {
        RaiseMessage(MESSAGE_RENEWAL_REFUSED);
        return false;
    }
    const int negotiation = world.manager.attributes[ATTRIBUTE_NEGOTIATION];
    // v is the rank in tens, for example rank 57 gives 5. It sizes the change in share.
    const int v = b->rank / 10;
    // Every renewal adds R(negotiation) + 6 months to what is left.
    b->contractMonths = static_cast<int16_t>(b->contractMonths + R(negotiation) + 6);
    int share = b->contractPercent;
    // The first branch raises the boxer's share and the other cuts it. For v = 8, the rise is 2 at
    // negotiation 7 or more, 2 at 3..6, and 6 below 3; the cut is 4, 2 and 4 for the same bands.
    if (R(9) < 4) {
        if (negotiation >= 7) {
            share += v / 4;
        } else {
            share += v / 3;
            if (negotiation < 3) share += v / 2;
        }
        share = std::min(share, MAX_SHARE);
    } else {
        if (negotiation >= 7) {
            share -= v / 2;
        } else {
            share -= v / 3;
            if (negotiation < 3) share -= v / 4;
        }
        share = std::max(share, MIN_SHARE);
    }
    b->contractPercent = static_cast<int16_t>(share);
    RaiseMessage(MESSAGE_CONTRACT_RENEWED);
    return true;
}
