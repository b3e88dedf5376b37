// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_error.h"
#include "core/messages.h"

namespace brisko::cli {

// A subcommand run in process on its words, with what it wrote and how it
// ended, for the tables of cases of every subcommand's tests.

struct Outcome {
    int exitStatus;
    std::string out;
    std::string err;
};

using Command = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

inline Outcome RunCommand(Command command, const std::vector<std::string_view>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitStatus = command(args, out, err);
    return {exitStatus, out.str(), err.str()};
}

// What the windows say, as a terminal shows it.
inline std::string Said(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message + '\n';
}

inline std::string Failed(CalcErrorKind kind) {
    return Said(ErrorMessage(kind));
}

struct CommandCase {
    std::string name;
    Command command;
    std::vector<std::string_view> args;
    int exitStatus;
    std::string out;
    std::string err;
};

inline void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandTest : public testing::TestWithParam<CommandCase> {};

}  // namespace brisko::cli
