// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances.h The monthly books: paying for equipment and staff, new prices, red
 *  months, sponsor offers and the charisma income; the choices on the finances screen. */
#pragma once

constexpr int RED_MONTHS_TO_RUIN = 6;

// Month-end, before the month changes: pay the month, draw new prices, count a red month.
void CloseMonthBooks();
// Month-end per stable slot: the talked flag clears, an accepted sponsorship loses a month.
void CloseSlotMonth(int slot);
// Month-end per stable boxer, after his training: a sponsor offer may arrive.
void OfferSponsor(int slot);
// Start of the new month: its rows, its running costs, the charisma income (paid into the
// bank as it is booked).
void OpenMonthBooks();

// The prices of every level for the present stable count.
void DrawRunningCostPrices();

// The finances screen's choose and accept buttons.
void ChooseEquipmentLevel(int level);
void ChooseStaffLevel(int level);
// False when the slot has no offer to accept (nothing changes).
bool AcceptSponsorOffer(int slot);

// What the advertising panel makes of a stable slot's sponsor offer.
enum class SponsorOfferState {
    NONE,    // no offer, an empty slot, or an accepted deal whose months have run out
    PENDING, // an offer with an amount and months, waiting to be accepted
    RUNNING, // an accepted deal with months left
};
SponsorOfferState SponsorOfferStateOf(int slot);
