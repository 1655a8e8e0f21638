// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_probes.h The named values a script's expectations read, in tables: the
 *  shell's own and one for each screen that has values worth watching, each in a file of its
 *  own under game/shell/probes. */
#pragma once
#include <span>
#include <string>

struct Probe {
    const char* name;
    bool text; // compared as the rest of the line, not as a number
    std::string (*read)();
};

inline std::string ProbeNumber(long long value) {
    return std::to_string(value);
}

// Every table of probes; a screen's table joins the list in script_probes.cpp.
extern const std::span<const Probe> shellProbes;
extern const std::span<const Probe> financesProbes;
extern const std::span<const Probe> overviewProbes;
extern const std::span<const Probe> rankingsProbes;
extern const std::span<const Probe> fightProbes;
extern const std::span<const Probe> marketProbes;
extern const std::span<const Probe> nextMonthProbes;
extern const std::span<const Probe> tutorialProbes;
extern const std::span<const Probe> autosaveProbes;
extern const std::span<const Probe> archiveProbes;

// Every table, in the order a name is looked up: a name may stand in one table only.
std::span<const std::span<const Probe>> ProbeTables();
