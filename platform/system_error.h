// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The system's error codes, as the timer window's save and brisko-cli's
// output and input report them: errno on POSIX systems, GetLastError() on
// Windows. One header, two forms: system_error_posix.cpp and
// system_error_windows.cpp.

#include <cstdint>
#include <filesystem>

#include "core/io_failure.h"

namespace brisko::platform {

// What a write's failure with the system's error code `code` means: its
// kind, and for a code of no kind of its own the code with the system's
// German description, where the system has one (no detail).
IoFailure WriteFailureOf(std::int64_t code);

// What a read's failure with the system's error code `code` means, in the
// same way. The end of the input is no failure and has no code here.
IoFailure ReadFailureOf(std::int64_t code);

// What it means that the file `file` could not be replaced by another one,
// with the system's error code `code`. On Windows a file that another
// program holds open refuses to be replaced as a file that may not be
// deleted does; asked for the right to delete it, it tells the one from the
// other.
IoFailure ReplaceFailureOf(const std::filesystem::path& file, std::int64_t code);

// The calling thread's last error code, and 0 in its place: cleared before a
// call that may fail without setting one, the code after it is that call's.
std::int64_t LastSystemError();
void ClearSystemError();

}  // namespace brisko::platform
