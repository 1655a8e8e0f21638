/** @file sim_options.h Reading a simulator command's options, with plain refusals. */
#pragma once
#include <cstdint>
#include <string>

// Walks argv from a start index. Each Take* call consumes the option's value; a bad or
// missing value records an error (the first one wins) and the command exits with status 2.
class SimOptions {
public:
    SimOptions(int argc, char** argv, int first) : argc(argc), argv(argv), next(first) {}

    // The next argument, or nullptr at the end.
    const char* Next() { return next < argc ? argv[next++] : nullptr; }
    bool TakeNumber(const char* option, long lo, long hi, long& value);
    void Refuse(const std::string& why);
    void RefuseUnknown(const char* arg) {
        Refuse(std::string("unknown argument '") + arg + "' (try --help)");
    }
    // Prints the first refusal; the command's exit status for it.
    int ReportRefusal() const;

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

private:
    int argc;
    char** argv;
    int next;
    std::string error;
};

// Common seeding: the given seed, or one from the clock as the game does.
void SeedGenerator(bool seeded, uint32_t seed);
