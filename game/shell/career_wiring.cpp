/** @file career_wiring.cpp The month advance's hooks, filled with the career rules. */
#include "game/shell/career_wiring.h"

#include "game/career/finances.h"
#include "game/career/random_events.h"
#include "game/career/training.h"
#include "game/career/month_advance.h"

// Only points six of the month advance's hooks at the career functions and runs none of them; a
// second call stores the same six functions again.
void ConnectCareerToMonthAdvance() {
    monthAdvanceHooks.closeMonthBooks = CloseMonthBooks;
    monthAdvanceHooks.closeSlotMonth = CloseSlotMonth;
    monthAdvanceHooks.trainBoxer = MonthlyTraining;
    monthAdvanceHooks.offerSponsor = OfferSponsor;
    monthAdvanceHooks.openMonthBooks = OpenMonthBooks;
    monthAdvanceHooks.raiseRandomEvent = RaiseRandomEvent;
}
