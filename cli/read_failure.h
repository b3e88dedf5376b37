// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace brisko::cli {

// Why a read from standard input failed, sorted into what a user can act on.
// Each platform sorts its own error codes into these; the German reason for
// each is in one place, ReadFailedMessage. The end of the input is no failure.
enum class ReadProblem {
    Closed,        // there is no open standard input (a shell's "<&-")
    Folder,        // standard input is a folder ("< /tmp")
    NoMemory,      // the system has no memory left for the read
    NoPermission,  // reading there is not allowed
    DeviceError,   // the drive or device reports a fault
    Other,         // any other error; the message gives its number
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::Other;
    // The system's own code: errno on POSIX systems, GetLastError() on Windows.
    std::int64_t code = 0;
};

// "Die Eingabe konnte nicht gelesen werden: " and the reason, one line.
std::string ReadFailedMessage(const ReadFailure& failure);

}  // namespace brisko::cli
