// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_probes.cpp The fight archive's probes: how many fights it keeps, its size on
 *  disk, and the replay screen's round, end, faithfulness, speed and cards. */
#include "game/fight/fight_archive.h"
#include "game/saves/archive_file.h"
#include "game/screens/replay_screen.h"
#include "game/shell/script_probes.h"

namespace {

constexpr Probe probes[] = {
    {"archive-fights", false,
     [] { return ProbeNumber(static_cast<long long>(fightArchive.fights.size())); }},
    {"archive-inputs", false,
     [] {
         long long inputs = 0;
         for (const ArchivedFight& e : fightArchive.fights)
             inputs += static_cast<long long>(e.inputs.size());
         return ProbeNumber(inputs);
     }},
    {"archive-bytes", false,
     [] { return ProbeNumber(static_cast<long long>(MakeArchiveImage(fightArchive, 0).size())); }},
    {"replay-round", false, [] { return ProbeNumber(ReplayRoundShown()); }},
    {"replay-over", false, [] { return ProbeNumber(ReplayOverShown()); }},
    {"replay-faithful", false, [] { return ProbeNumber(ReplayFaithfulShown()); }},
    {"replay-speed", false, [] { return ProbeNumber(ReplaySpeedShown()); }},
    {"replay-cards", false, [] { return ProbeNumber(ReplayCardsShown()); }},
};

} // namespace

const std::span<const Probe> archiveProbes = probes;
