// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Starting a program on POSIX systems: posix_spawn, with the standard files
// opened or the pipes put in place by the spawn itself.

#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace brisko::test_support {

namespace {

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// argv for posix_spawn: the program's path first, a null pointer last. The
// pointers point into args, which must outlive the result.
std::vector<char*> Argv(std::string& program, std::vector<std::string>& args) {
    std::vector<char*> argv{program.data()};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

std::optional<int> RunWithFiles(const std::string& program, const std::vector<std::string>& args,
                                const StandardFiles& files) {
    int readerGone[2] = {-1, -1};
    if (files.outputEnd == OutputEnd::ReaderGone) {
        if (pipe(readerGone) != 0) {
            return std::nullopt;
        }
        close(readerGone[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (files.inputEnd == InputEnd::File) {
        posix_spawn_file_actions_addopen(&actions, 0, files.input.c_str(), O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&actions, 0);
    }
    switch (files.outputEnd) {
        case OutputEnd::File:
            posix_spawn_file_actions_addopen(&actions, 1, files.output.c_str(), O_WRONLY | O_TRUNC,
                                             0);
            break;
        case OutputEnd::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        case OutputEnd::ReaderGone:
            posix_spawn_file_actions_adddup2(&actions, readerGone[1], 1);
            posix_spawn_file_actions_addclose(&actions, readerGone[1]);
            break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, files.error.c_str(), O_WRONLY | O_TRUNC, 0);
    // The test runner may ignore SIGPIPE, and an ignored signal stays ignored
    // across exec; a shell starts its programs with the default action. To
    // start one with the signal ignored, the test ignores it meanwhile.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    struct sigaction pipeBefore {};
    if (files.pipeSignalIgnored) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &pipeBefore);
    } else {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    std::string path = program;
    std::vector<std::string> argCopy = args;
    std::vector<char*> argv = Argv(path, argCopy);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    if (files.pipeSignalIgnored) {
        sigaction(SIGPIPE, &pipeBefore, nullptr);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    CloseIfOpen(readerGone[1]);
    if (spawned != 0) {
        return std::nullopt;
    }
    return WaitFor(pid);
}

std::string MakeTempFile(const std::string& folder, const std::string& prefix) {
    std::string path = folder + prefix + "_XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        return "";
    }
    close(fd);
    return path;
}

struct PipedProcess::Impl {
    pid_t pid = 0;
    bool started = false;
    int toChild = -1;
    int fromChild = -1;
    int exitStatus = -1;
    bool waited = false;
};

PipedProcess::PipedProcess(const std::string& program, const std::vector<std::string>& args)
    : impl_(std::make_unique<Impl>()) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0) {
        return;
    }
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string path = program;
    std::vector<std::string> argCopy = args;
    std::vector<char*> argv = Argv(path, argCopy);
    const int spawned = posix_spawn(&impl_->pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    impl_->toChild = toChild[1];
    impl_->fromChild = fromChild[0];
    impl_->started = spawned == 0;
    if (!impl_->started) {
        CloseIfOpen(impl_->toChild);
        CloseIfOpen(impl_->fromChild);
    }
}

PipedProcess::~PipedProcess() {
    if (impl_->started) {
        Wait();
    }
}

bool PipedProcess::started() const {
    return impl_->started;
}

bool PipedProcess::Write(std::string_view data) {
    while (!data.empty() && impl_->toChild >= 0) {
        const ssize_t written = write(impl_->toChild, data.data(), data.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return data.empty();
}

bool PipedProcess::ReadLine(std::string& line, std::chrono::milliseconds timeout) {
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char c = 0;
    while (impl_->fromChild >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{impl_->fromChild, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1 ||
            read(impl_->fromChild, &c, 1) != 1) {
            return false;
        }
        if (c == '\n') {
            return true;
        }
        line += c;
    }
    return false;
}

void PipedProcess::CloseInput() {
    CloseIfOpen(impl_->toChild);
}

int PipedProcess::Wait() {
    if (!impl_->started) {
        return -1;
    }
    CloseInput();
    if (!impl_->waited) {
        impl_->exitStatus = WaitFor(impl_->pid);
        impl_->waited = true;
    }
    CloseIfOpen(impl_->fromChild);
    return impl_->exitStatus;
}

}  // namespace brisko::test_support
