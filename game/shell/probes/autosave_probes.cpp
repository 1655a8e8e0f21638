// SPDX-License-Identifier: GPL-3.0-or-later
/** @file autosave_probes.cpp The autosave's probes: how many autosaves can be read, the
 *  newest one's month, the title's continue and the next-month screen's undo. */
#include "game/saves/autosave.h"
#include "game/screens/screens.h"
#include "game/screens/undo_month.h"
#include "game/shell/script_probes.h"
#include "game/world/random.h"

namespace {

// The newest autosave's month as year * 12 + month, 0 when there is none.
long long NewestMonth() {
    AutosaveSummary list[AUTOSAVE_COUNT];
    return ListAutosaves(list) > 0 ? list[0].year * 12LL + list[0].month : 0;
}

constexpr Probe probes[] = {
    {"autosave-count", false,
     [] {
         AutosaveSummary list[AUTOSAVE_COUNT];
         return ProbeNumber(ListAutosaves(list));
     }},
    {"autosave-newest-month", false, [] { return ProbeNumber(NewestMonth()); }},
    {"title-can-continue", false, [] { return ProbeNumber(TitleCanContinue()); }},
    {"undo-offered", false, [] { return ProbeNumber(UndoMonthOffered()); }},
    {"undo-question", false, [] { return ProbeNumber(UndoQuestionOpen()); }},
    {"random-state", false, [] { return ProbeNumber(RandomState()); }},
};

} // namespace

const std::span<const Probe> autosaveProbes = probes;
