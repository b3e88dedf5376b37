// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Starting a program on Windows: CreateProcessW with inherited handles for the
// standard files or pipes, and a command line quoted the way the C runtime's
// start-up code splits it again.

#include "run_process.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

namespace brisko::test_support {

namespace {

std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// One argument as CommandLineToArgvW and the C runtime read it back: quoted
// when it is empty or holds blanks or quotes; inside the quotes a quote is
// escaped with a backslash, and so is every backslash that stands before a
// quote, the closing one included.
std::wstring QuotedArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

// The program's own name is read without escapes, up to the next quote; a
// path cannot hold a quote, so plain quotes around it suffice.
std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& args) {
    std::wstring line = L"\"" + program + L"\"";
    for (const std::string& arg : args) {
        line += L' ';
        line += QuotedArgument(Wide(arg));
    }
    return line;
}

// Windows knows no signals. A process that dies of an unhandled exception
// ends with the exception's NTSTATUS code, whose two top bits say "error"
// (0xC0000005 for an access violation); such an end counts as -1, like a
// signal on POSIX.
int ExitStatus(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || (code & 0xC0000000u) == 0xC0000000u) {
        return -1;
    }
    return static_cast<int>(code);
}

void CloseIfOpen(HANDLE& handle) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    handle = nullptr;
}

HANDLE OpenInherited(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // FILE_SHARE_DELETE: a debugger that a crashing program starts inherits
    // these handles too, and must not keep the test from removing the files.
    return CreateFileW(Wide(path).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with the three handles, which must be inheritable, as its
// standard input, output and error. Returns the process handle or nullptr.
HANDLE Start(const std::string& program, const std::vector<std::string>& args, HANDLE input,
             HANDLE output, HANDLE error) {
    const std::wstring path = Wide(program);
    std::wstring line = CommandLine(path, args);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    // The program inherits the error mode: a crash ends it at once, without
    // the error report dialog that would wait for a click in a test run.
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

// The writing end of a pipe whose reading end is already closed.
HANDLE PipeWithoutReader() {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inherit, 0)) {
        return INVALID_HANDLE_VALUE;
    }
    CloseHandle(reader);
    return writer;
}

}  // namespace

std::optional<int> RunWithFiles(const std::string& program, const std::vector<std::string>& args,
                                const StandardFiles& files) {
    // InputEnd::Closed: the program has no standard input.
    HANDLE input = files.inputEnd == InputEnd::File
                       ? OpenInherited(files.input, GENERIC_READ, OPEN_EXISTING)
                       : nullptr;
    HANDLE output = nullptr;  // OutputEnd::Closed: the program has no standard output
    switch (files.outputEnd) {
        case OutputEnd::File:
            output = OpenInherited(files.output, GENERIC_WRITE, CREATE_ALWAYS);
            break;
        case OutputEnd::Closed:
            break;
        case OutputEnd::ReaderGone:
            output = PipeWithoutReader();
            break;
    }
    HANDLE error = OpenInherited(files.error, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE process = nullptr;
    if (input != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE &&
        error != INVALID_HANDLE_VALUE) {
        process = Start(program, args, input, output, error);
    }
    for (HANDLE* handle : {&input, &output, &error}) {
        CloseIfOpen(*handle);
    }
    if (process == nullptr) {
        return std::nullopt;
    }
    const int status = ExitStatus(process);
    CloseHandle(process);
    return status;
}

std::string MakeTempFile(const std::string& folder, const std::string& prefix) {
    // CREATE_NEW fails on a name that exists, so a file made here is ours
    // alone; GetTempFileNameW would keep only three letters of the prefix.
    std::mt19937 dice{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%08x", static_cast<unsigned>(dice()));
        const std::string path = folder + prefix + suffix;
        const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return path;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return "";
        }
    }
    return "";
}

// An anonymous pipe cannot be waited on with a timeout, so a thread reads the
// program's output as it comes and ReadLine waits for that thread.
struct PipedProcess::Impl {
    HANDLE process = nullptr;
    HANDLE toChild = nullptr;
    HANDLE fromChild = nullptr;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable arrived;
    std::string received;  // read and not yet taken by ReadLine
    bool ended = false;    // the program's output has ended
    int exitStatus = -1;
    bool waited = false;

    void ReadAll() {
        char buffer[4096];
        DWORD count = 0;
        while (ReadFile(fromChild, buffer, sizeof buffer, &count, nullptr) && count > 0) {
            const std::lock_guard lock(mutex);
            received.append(buffer, count);
            arrived.notify_all();
        }
        const std::lock_guard lock(mutex);
        ended = true;
        arrived.notify_all();
    }
};

PipedProcess::PipedProcess(const std::string& program, const std::vector<std::string>& args)
    : impl_(std::make_unique<Impl>()) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    HANDLE childError = nullptr;
    // The test's own ends must not be inherited: a program holding the
    // writing end of its own input would never see that input end.
    if (CreatePipe(&childInput, &impl_->toChild, &inherit, 0) &&
        SetHandleInformation(impl_->toChild, HANDLE_FLAG_INHERIT, 0) &&
        CreatePipe(&impl_->fromChild, &childOutput, &inherit, 0) &&
        SetHandleInformation(impl_->fromChild, HANDLE_FLAG_INHERIT, 0)) {
        // Standard error stays the test's own, through a copy that can be
        // inherited whatever the original allows.
        const HANDLE ownError = GetStdHandle(STD_ERROR_HANDLE);
        if (ownError != nullptr && ownError != INVALID_HANDLE_VALUE) {
            DuplicateHandle(GetCurrentProcess(), ownError, GetCurrentProcess(), &childError, 0,
                            TRUE, DUPLICATE_SAME_ACCESS);
        }
        impl_->process = Start(program, args, childInput, childOutput, childError);
    }
    for (HANDLE* handle : {&childInput, &childOutput, &childError}) {
        CloseIfOpen(*handle);
    }
    if (impl_->process == nullptr) {
        CloseIfOpen(impl_->toChild);
        CloseIfOpen(impl_->fromChild);
        return;
    }
    impl_->reader = std::thread([impl = impl_.get()] { impl->ReadAll(); });
}

PipedProcess::~PipedProcess() {
    if (impl_->process != nullptr) {
        Wait();
        CloseIfOpen(impl_->process);
    }
}

bool PipedProcess::started() const {
    return impl_->process != nullptr;
}

bool PipedProcess::Write(std::string_view data) {
    while (!data.empty() && impl_->toChild != nullptr) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(data.size(), std::uint32_t{1} << 30));
        DWORD written = 0;
        if (!WriteFile(impl_->toChild, data.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        data.remove_prefix(written);
    }
    return data.empty();
}

bool PipedProcess::ReadLine(std::string& line, std::chrono::milliseconds timeout) {
    line.clear();
    std::unique_lock lock(impl_->mutex);
    const bool whole = impl_->arrived.wait_for(lock, timeout, [this] {
        return impl_->ended || impl_->received.find('\n') != std::string::npos;
    });
    const std::size_t end = impl_->received.find('\n');
    if (!whole || end == std::string::npos) {
        return false;
    }
    line = impl_->received.substr(0, end);
    impl_->received.erase(0, end + 1);
    return true;
}

void PipedProcess::CloseInput() {
    CloseIfOpen(impl_->toChild);
}

int PipedProcess::Wait() {
    if (impl_->process == nullptr) {
        return -1;
    }
    CloseInput();
    if (!impl_->waited) {
        impl_->exitStatus = ExitStatus(impl_->process);
        impl_->waited = true;
        // The program's end closes the writing end of its output, and the
        // reader sees the end of the pipe.
        impl_->reader.join();
        CloseIfOpen(impl_->fromChild);
    }
    return impl_->exitStatus;
}

}  // namespace brisko::test_support
