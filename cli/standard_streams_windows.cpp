// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/standard_streams.h"
#include "platform/system_error.h"

namespace brisko::cli {
namespace {

// Standard input as bytes, straight from its handle: the C runtime would
// read CR LF and Ctrl+Z as text, and its own reads hide why one failed. A
// console gives the bytes of its input code page.
class HandleInput final : public InputBuffer {
  public:
    HandleInput() : handle_(GetStdHandle(STD_INPUT_HANDLE)) {}

  private:
    std::variant<std::size_t, IoFailure> ReadIn(std::span<char> bytes) override {
        const auto size =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::uint32_t{1} << 30));
        DWORD count = 0;
        if (ReadFile(handle_, bytes.data(), size, &count, nullptr)) {
            return std::size_t{count};
        }
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            // The writing end of the pipe is closed: the end of the input.
            return std::size_t{0};
        }
        return platform::ReadFailureOf(error);
    }

    // nullptr when the program was started without standard input; reading
    // it fails as a closed handle.
    HANDLE handle_;
};

DWORD HandleNumber(StandardStream stream) {
    return stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
}

// A console window (cmd.exe, PowerShell, Windows Terminal) takes text as
// characters; files and pipes take bytes.
bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// Into a file or a pipe the bytes go as they are, CR LF as CR LF, and the
// same as on Linux.
std::optional<IoFailure> WriteBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::uint32_t{1} << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            return platform::WriteFailureOf(GetLastError());
        }
        bytes.remove_prefix(written);
    }
    return std::nullopt;
}

// Onto a console the UTF-8 text goes as UTF-16 characters, which it shows as
// such whatever its code page: bytes would be read in the code page, 850 in
// a German cmd.exe, and even after "chcp 65001" the console host decides how
// it puts them together. OutputBuffer hands on whole characters, at most its
// size at a time, so each piece converts on its own; bytes that are no UTF-8
// (a program in Windows-1252) show as U+FFFD.
std::optional<IoFailure> WriteCharacters(HANDLE console, std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    std::wstring text(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    std::wstring_view left(text);
    while (!left.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(console, left.data(), static_cast<DWORD>(left.size()), &written,
                           nullptr)) {
            return platform::WriteFailureOf(GetLastError());
        }
        left.remove_prefix(written);
    }
    return std::nullopt;
}

class HandleBuffer final : public OutputBuffer {
  public:
    explicit HandleBuffer(DWORD stream)
        : handle_(GetStdHandle(stream)), console_(IsConsole(handle_)) {}

  private:
    std::optional<IoFailure> WriteOut(std::string_view bytes) override {
        return console_ ? WriteCharacters(handle_, bytes) : WriteBytes(handle_, bytes);
    }

    HANDLE handle_;
    bool console_;
};

}  // namespace

std::unique_ptr<InputBuffer> MakeStandardInputBuffer() {
    return std::make_unique<HandleInput>();
}

std::unique_ptr<OutputBuffer> MakeStandardStreamBuffer(StandardStream stream) {
    return std::make_unique<HandleBuffer>(HandleNumber(stream));
}

bool IsTerminal(StandardStream stream) {
    return IsConsole(GetStdHandle(HandleNumber(stream)));
}

}  // namespace brisko::cli
