// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

extern char** environ;

namespace startup_bench {
namespace {

// What a failure has to end besides this program.
pid_t xvfbPid = -1;
pid_t childPid = -1;

}  // namespace

void endChildren() {
    for (pid_t* pid : {&childPid, &xvfbPid}) {
        if (*pid > 0) {
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
    }
}

void fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    endChildren();
    std::exit(1);
}

Command::Command(std::vector<std::string> args, std::vector<std::string> env, int outputFd)
    : args_(std::move(args)), env_(std::move(env)) {
    for (std::string& arg : args_) {
        argv_.push_back(arg.data());
    }
    argv_.push_back(nullptr);
    for (std::string& entry : env_) {
        envp_.push_back(entry.data());
    }
    envp_.push_back(nullptr);
    posix_spawn_file_actions_init(&actions_);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions_, outputFd, STDERR_FILENO);
    }
}

Command::~Command() {
    posix_spawn_file_actions_destroy(&actions_);
}

pid_t Command::start() const {
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv_[0], &actions_, nullptr, argv_.data(), envp_.data());
    if (error != 0) {
        fail("cannot start " + args_.front() + ": " + std::strerror(error));
    }
    return pid;
}

pid_t startMeasured(const Command& command) {
    childPid = command.start();
    return childPid;
}

bool reap(pid_t pid, milliseconds timeout, const std::function<void()>& meanwhile, int& status,
          rusage& usage) {
    const TimePoint deadline = Clock::now() + timeout;
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            childPid = -1;
            return true;
        }
        if (done < 0 && errno != EINTR) {
            fail("wait4 failed");
        }
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            childPid = -1;
            return false;
        }
        meanwhile();
    }
}

std::vector<std::string> childEnvironment(const std::string& display, const std::string& runtimeDir,
                                          bool keepBus) {
    static constexpr std::array<std::string_view, 11> dropped{
        "DISPLAY",         "WAYLAND_DISPLAY",           "XAUTHORITY",
        "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",           "QT_SCREEN_SCALE_FACTORS",
        "QT_FONT_DPI",     "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
        "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"};
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (std::find(dropped.begin(), dropped.end(), name) == dropped.end() ||
            (keepBus && name == "DBUS_SESSION_BUS_ADDRESS")) {
            env.emplace_back(text);
        }
    }
    env.push_back("DISPLAY=" + display);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    if (!keepBus) {
        env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtimeDir + "/no-bus");
    }
    return env;
}

std::string startXvfb(const std::string& xvfb, int logFd) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        fail("pipe2 failed");
    }
    // Xvfb writes the display number to the write end, which it inherits.
    fcntl(fds[1], F_SETFD, 0);
    const Command command({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                          {}, logFd);
    xvfbPid = command.start();
    close(fds[1]);
    std::string number;
    const TimePoint deadline = Clock::now() + std::chrono::seconds(15);
    while (number.empty() || number.back() != '\n') {
        pollfd fd{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            fail("Xvfb did not report its display");
        }
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            fail("Xvfb ended before it reported its display (is xvfb installed?)");
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    number.pop_back();
    return ":" + number;
}

}  // namespace startup_bench
