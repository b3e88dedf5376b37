// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// A last word from a test program that dies of a fault: the test says what it
// was doing before the program goes down. One header, two forms:
// crash_report_posix.cpp (signal handlers) and crash_report_windows.cpp (the
// unhandled-exception filter).

namespace brisko::ui::testing {

// Writes text to standard error at once, past the C library's buffers and
// without allocating, so that a crash report and a watchdog thread can use it.
void writeToStandardError(const char* text);

// While one exists, report runs when the program dies of a fault: an invalid
// memory access, an abort, an arithmetic fault or an illegal instruction.
// Afterwards the program dies as it would have without it. report may only
// write plain memory and call writeToStandardError. One at a time.
class CrashReport {
  public:
    explicit CrashReport(void (*report)());
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;
};

}  // namespace brisko::ui::testing
