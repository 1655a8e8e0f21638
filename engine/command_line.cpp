// SPDX-License-Identifier: GPL-3.0-or-later
/** @file command_line.cpp Walking a command line with getopt_long. */
#include "engine/command_line.h"

#include <charconv>
#include <cstring>

KCommandLine::KCommandLine(const char* programName, const char* usageText, int argc, char** argv,
                           const option* options, bool stopAtCommand, FILE* outStream,
                           FILE* errStream)
    : name(programName), usage(usageText), out(outStream), err(errStream) {
    // getopt_long names the program by argv[0] in its own messages and reorders the
    // arguments it is given: it works on a copy whose first entry is our name.
    arguments.push_back(name.data());
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    bool hasHelp = false;
    for (const option* row = options; row && row->name; ++row) {
        table.push_back(*row);
        hasHelp = hasHelp || std::strcmp(row->name, "help") == 0;
    }
    if (!hasHelp) table.push_back({"help", no_argument, nullptr, 'h'});
    table.push_back({nullptr, 0, nullptr, 0});
    shortOptions = stopAtCommand ? "+h" : "h";
    optind = 0; // glibc starts afresh, forgetting a previous walk
    opterr = 1; // its messages are the GNU ones: "unrecognized option '--frob'"
}

int KCommandLine::Next() {
    if (ended) return 0;
    lastIndex = -1;
    const int argc = static_cast<int>(arguments.size()) - 1;
    std::fflush(out);
    const int id =
        getopt_long(argc, arguments.data(), shortOptions.c_str(), table.data(), &lastIndex);
    if (id == -1) {
        firstOperand = optind;
        return 0;
    }
    if (id == '?' || id == ':') {
        // getopt_long has said what is wrong.
        std::fprintf(err, "Try '%s --help' for more information.\n", name.c_str());
        ended = true;
        status = USAGE_ERROR_STATUS;
        return 0;
    }
    if (id == 'h') {
        std::fputs(usage, out);
        ended = true;
        status = 0;
        return 0;
    }
    return id;
}

std::string KCommandLine::OptionName() const {
    if (lastIndex >= 0 && lastIndex < static_cast<int>(table.size()) && table[lastIndex].name)
        return std::string("--") + table[lastIndex].name;
    return "the option";
}

bool KCommandLine::Number(long long lo, long long hi, long long* value) {
    if (ParseWholeNumber(Value(), lo, hi, value)) return true;
    Refuse(OptionName() + " needs a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi) + ", not '" + Value() + "'");
    return false;
}

void KCommandLine::Refuse(const std::string& why) {
    if (ended && status != 0) return; // the first refusal is the one told
    std::fprintf(err, "%s: %s\n", name.c_str(), why.c_str());
    std::fprintf(err, "Try '%s --help' for more information.\n", name.c_str());
    ended = true;
    status = USAGE_ERROR_STATUS;
}

std::vector<const char*> KCommandLine::Operands() const {
    std::vector<const char*> operands;
    const int argc = static_cast<int>(arguments.size()) - 1;
    for (int i = firstOperand; i < argc; ++i) operands.push_back(arguments[i]);
    return operands;
}

bool KCommandLine::Finish() {
    if (!ended) {
        const std::vector<const char*> operands = Operands();
        if (!operands.empty()) Refuse(std::string("unexpected argument '") + operands[0] + "'");
    }
    return ended;
}

bool ParseWholeNumber(const char* text, long long lo, long long hi, long long* value) {
    if (text == nullptr || *text == '\0') return false;
    const char* end = text + std::strlen(text);
    long long parsed = 0;
    auto [last, error] = std::from_chars(text, end, parsed);
    if (error != std::errc() || last != end || parsed < lo || parsed > hi) return false;
    *value = parsed;
    return true;
}
