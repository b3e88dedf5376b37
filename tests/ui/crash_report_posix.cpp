// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The crash report on POSIX systems: a handler for the fatal signals that
// writes the report and hands the signal back to whoever had it before.

#include "crash_report.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace brisko::ui::testing {

namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
std::array<struct sigaction, kFatalSignals.size()> g_previousHandlers{};
void (*g_report)() = nullptr;

extern "C" void onFatalSignal(int signal) {
    if (g_report != nullptr) {
        g_report();
    }
    // Back to the previous handler; the fault recurs, or the raised signal
    // arrives, when this one returns.
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (kFatalSignals[i] == signal) {
            sigaction(signal, &g_previousHandlers[i], nullptr);
        }
    }
}

}  // namespace

void writeToStandardError(const char* text) {
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

CrashReport::CrashReport(void (*report)()) {
    g_report = report;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kFatalSignals[i], &action, &g_previousHandlers[i]);
    }
}

CrashReport::~CrashReport() {
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &g_previousHandlers[i], nullptr);
    }
    g_report = nullptr;
}

}  // namespace brisko::ui::testing
