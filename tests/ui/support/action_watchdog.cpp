// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "action_watchdog.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "crash_report.h"

namespace brisko::ui::testing {

namespace {

struct Note {
    std::array<char, 240> header{};
    std::array<std::array<char, 240>, kNotedActions> lines{};
    int count = 0;
};
Note g_note;
std::atomic<std::int64_t> g_actionStartedMs{0};
std::atomic<const char*> g_who{""};

void copyInto(std::array<char, 240>& buffer, const QByteArray& text) {
    const std::size_t length = std::min(buffer.size() - 1, static_cast<std::size_t>(text.size()));
    std::memcpy(buffer.data(), text.constData(), length);
    buffer[length] = '\0';
}

void writeNote() {
    writeToStandardError("\n");
    writeToStandardError(g_note.header.data());
    writeToStandardError("\nlast actions:\n");
    for (int i = std::max(0, g_note.count - kNotedActions); i < g_note.count; ++i) {
        writeToStandardError("  ");
        writeToStandardError(g_note.lines[static_cast<std::size_t>(i % kNotedActions)].data());
        writeToStandardError("\n");
    }
}

void reportCrash() {
    writeToStandardError("\n");
    writeToStandardError(g_who.load());
    writeToStandardError(": the program died of a fault\n");
    writeNote();
}

// The crash report of the run named `who`.
void (*crashReportOf(const char* who))() {
    g_who = who;
    return reportCrash;
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void noteRun(const QByteArray& header) {
    copyInto(g_note.header, header);
}

void noteAction(const QByteArray& line) {
    copyInto(g_note.lines[static_cast<std::size_t>(g_note.count % kNotedActions)], line);
    ++g_note.count;
}

void actionStarted() {
    g_actionStartedMs = nowMs();
}

void actionFinished() {
    g_actionStartedMs = 0;
}

ActionWatchdog::ActionWatchdog(const char* who, std::int64_t timeoutMs)
    : report_(std::make_unique<CrashReport>(crashReportOf(who))),
      watchdog_([timeoutMs](std::stop_token stop) {
          while (!stop.stop_requested()) {
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
              const std::int64_t started = g_actionStartedMs.load();
              if (started != 0 && nowMs() - started > timeoutMs) {
                  writeToStandardError("\n");
                  writeToStandardError(g_who.load());
                  writeToStandardError(": an action has not finished; the program hangs\n");
                  std::abort();
              }
          }
      }) {}

ActionWatchdog::~ActionWatchdog() {
    g_actionStartedMs = 0;
}

}  // namespace brisko::ui::testing
