// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"

namespace startup_bench {

// Prints `what`, ends Xvfb and the measured program that runs, if any, and
// ends this program with status 1.
[[noreturn]] void fail(const std::string& what);

// Ends Xvfb and the measured program that runs, if any.
void endChildren();

// A program with its arguments and environment, ready to be started without
// any work left between reading the clock and posix_spawn().
class Command {
  public:
    // `outputFd`, if not negative, takes the program's standard output and
    // standard error.
    Command(std::vector<std::string> args, std::vector<std::string> env, int outputFd);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();

    const std::string& program() const { return args_.front(); }

    // Starts the program; fails if it cannot be started.
    pid_t start() const;

  private:
    std::vector<std::string> args_;
    std::vector<std::string> env_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
    posix_spawn_file_actions_t actions_{};
};

// Starts a measured program: fail() ends it until reap() has seen it end.
pid_t startMeasured(const Command& command);

// Waits for the measured program `pid` to end, calling `meanwhile` between
// looks; kills it after `timeout` (then false). Its status and resource use
// go to `status` and `usage`.
bool reap(pid_t pid, milliseconds timeout, const std::function<void()>& meanwhile, int& status,
          rusage& usage);

// This program's environment for the measured programs: their display is the
// virtual one, on Qt's X11 platform at its own scale, with a runtime folder
// of their own. Unless `keepBus`, they have no D-Bus session bus: the address
// leads nowhere, so that libdbus fails at once instead of trying to start a
// bus for every program start (as it does where none is set), and Qt's
// accessibility bridge stays off.
std::vector<std::string> childEnvironment(const std::string& display, const std::string& runtimeDir,
                                          bool keepBus);

// Starts Xvfb on a free display (1280 x 1024 x 24, 96 dpi) and returns the
// display's name. What Xvfb writes goes to `logFd`.
std::string startXvfb(const std::string& xvfb, int logFd);

}  // namespace startup_bench
