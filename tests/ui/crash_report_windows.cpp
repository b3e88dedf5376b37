// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The crash report on Windows. Faults arrive as structured exceptions, which
// the unhandled-exception filter sees before the process ends; abort() does
// not raise an exception but the C runtime's SIGABRT, so that one still goes
// through signal().

#include "crash_report.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <csignal>
#include <cstring>

namespace brisko::ui::testing {

namespace {

void (*g_report)() = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = nullptr;
void (*g_previousAbortHandler)(int) = SIG_DFL;

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    if (g_report != nullptr) {
        g_report();
    }
    // Qt Test's own filter, when it set one, still prints its crash note.
    return g_previousFilter != nullptr ? g_previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

extern "C" void onAbort(int) {
    if (g_report != nullptr) {
        g_report();
    }
    // The C runtime has put SIG_DFL back before calling this handler; abort()
    // ends the process when it returns.
}

}  // namespace

void writeToStandardError(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
              nullptr);
}

CrashReport::CrashReport(void (*report)()) {
    g_report = report;
    g_previousFilter = SetUnhandledExceptionFilter(onUnhandledException);
    g_previousAbortHandler = std::signal(SIGABRT, onAbort);
}

CrashReport::~CrashReport() {
    SetUnhandledExceptionFilter(g_previousFilter);
    std::signal(SIGABRT, g_previousAbortHandler == SIG_ERR ? SIG_DFL : g_previousAbortHandler);
    g_report = nullptr;
}

}  // namespace brisko::ui::testing
