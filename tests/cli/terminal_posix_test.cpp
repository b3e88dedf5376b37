// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// brisko-cli writing into a terminal: a pseudo-terminal as its standard
// output, read back from the terminal's other end. The generated program
// arrives there in UTF-8, as the terminal shows it; into a file it stays
// Windows-1252.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/timer_program.h"
#include "core/windows1252.h"
#include "run_cli.h"

extern char** environ;

namespace {

using brisko::test_support::RunCli;
using brisko::test_support::Shown;

struct TerminalRun {
    std::optional<int> exitStatus;  // nullopt: not started, or ended by a signal
    std::string shown;              // the bytes that reached the terminal
};

// Runs brisko-cli with `args`, its standard output on a pseudo-terminal in
// raw mode, so that the bytes arrive as written (no LF turned into CR LF);
// standard input is /dev/null, standard error the test's own.
TerminalRun RunOnTerminal(const std::vector<std::string>& args) {
    TerminalRun run;
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty: " << errno;
        return run;
    }
    termios mode{};
    tcgetattr(slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);

    std::string program = BRISKO_CLI_PATH;
    std::vector<std::string> words = args;
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, slave, 1);
    posix_spawn_file_actions_addclose(&actions, slave);
    posix_spawn_file_actions_addclose(&actions, master);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(slave);
    if (spawned != 0) {
        close(master);
        ADD_FAILURE() << "posix_spawn: " << spawned;
        return run;
    }

    // Read until the program has closed its end: Linux then reports EIO.
    std::array<char, 4096> buffer{};
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10'000) <= 0) {
            ADD_FAILURE() << "no end of output within 10 s";
            break;
        }
        const ssize_t got = read(master, buffer.data(), buffer.size());
        if (got > 0) {
            run.shown.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(master);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        run.exitStatus = WEXITSTATUS(status);
    }
    return run;
}

TEST(Terminal, ShowsTheGeneratedProgramInUtf8) {
    const std::string generated = brisko::makecode(brisko::TimerSetup{
        .timerNumber = 0, .prescaler = 64, .crystalHz = 16000000, .preload = 6, .beeper = false});
    const std::vector<std::string> calls[] = {
        {"timer", "--programm", "16", "1000"},
        {"timer", "--programm", "--utf8", "16", "1000"},
    };
    for (const std::vector<std::string>& args : calls) {
        const TerminalRun run = RunOnTerminal(args);
        EXPECT_EQ(run.exitStatus, 0) << Shown(args);
        EXPECT_EQ(run.shown, generated) << Shown(args);
        EXPECT_NE(run.shown.find("f\xC3\xBCr"), std::string::npos) << Shown(args);
    }
    // The same call into a file: the bytes the BASCOM-AVR IDE reads.
    EXPECT_EQ(RunCli(calls[0]).out, brisko::ToWindows1252(generated));
}

// The other outputs are UTF-8 wherever they go.
TEST(Terminal, ShowsTheResultsAsAFileGetsThem) {
    const std::vector<std::string> args{"timer", "16", "1000"};
    const TerminalRun run = RunOnTerminal(args);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.shown, RunCli(args).out);
    EXPECT_NE(run.shown.find("Genauest mögliche Frequenz in Hz: 1000\n"), std::string::npos);
}

}  // namespace
