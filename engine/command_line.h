// SPDX-License-Identifier: GPL-3.0-or-later
/** @file command_line.h GNU command lines through glibc's getopt_long: "--opt=value" and
 *  "--opt value", unambiguous abbreviations, and one usage-error status for every
 *  program. */
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include <getopt.h>

// The exit status of every command line that is refused.
constexpr int USAGE_ERROR_STATUS = 2;

// Walks one program's (or one command's) options. Next() gives each option's id in turn
// and 0 at the end; --help prints the usage and ends the walk, a refusal prints its line
// and a hint to standard error and ends it. After the walk, Ended() says whether the
// program should stop now with Status().
class KCommandLine {
public:
    // name: how messages name the program ("korvanta", "korvanta-sim world").
    // options: getopt_long's table, ended by a zero row; "help" is added when missing, with
    // id 'h'. stopAtCommand: stop at the first argument that is not an option (a command).
    KCommandLine(const char* name, const char* usage, int argc, char** argv, const option* options,
                 bool stopAtCommand = false, FILE* out = stdout, FILE* err = stderr);

    int Next();
    // The current option's value, and its name as typed in full ("--seed").
    const char* Value() const { return optarg ? optarg : ""; }
    std::string OptionName() const;

    // The current option's value as a whole number from lo to hi; refuses otherwise.
    bool Number(long long lo, long long hi, long long* value);
    // Refuses the command line with one line of reason.
    void Refuse(const std::string& why);

    // The arguments that are not options, in order (once Next() has returned 0).
    std::vector<const char*> Operands() const;

    // After the walk: refuses arguments that are not options; true when the program
    // should end now, with Status().
    bool Finish();

    bool Ended() const { return ended; }
    int Status() const { return status; }
    const char* Name() const { return name.c_str(); }

private:
    std::string name;
    const char* usage;
    std::vector<char*> arguments;
    std::vector<option> table;
    std::string shortOptions;
    int lastIndex = -1;
    int firstOperand = 1;
    bool ended = false;
    int status = 0;
    FILE* out;
    FILE* err;
};

// The whole of text as a decimal whole number from lo to hi.
bool ParseWholeNumber(const char* text, long long lo, long long hi, long long* value);
