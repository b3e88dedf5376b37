// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// A last word from a long run of user actions: when the program dies of a
// fault, or one action does not finish in time, it writes what the run was
// and its last actions to standard error before it goes down. The note lives
// in plain buffers, so that a crash report or the watchdog thread can write
// it without allocating.

#include <cstdint>
#include <memory>
#include <thread>

#include <QByteArray>

namespace brisko::ui::testing {

class CrashReport;

// How many of the last actions the note keeps.
inline constexpr int kNotedActions = 20;

// What the run is, for the first line of the note; cut at 239 bytes.
void noteRun(const QByteArray& header);

// One more action of the run; the note keeps the last kNotedActions.
void noteAction(const QByteArray& line);

// The action under way: from actionStarted until actionFinished the watchdog
// counts its time.
void actionStarted();
void actionFinished();

// While one exists, a fault writes the note, and an action that takes longer
// than `timeoutMs` writes that it hangs and aborts the program (which then
// writes the note, too). `who` names the run in those lines; it must live as
// long as the watchdog, a string literal does. One at a time.
class ActionWatchdog {
  public:
    ActionWatchdog(const char* who, std::int64_t timeoutMs);
    ~ActionWatchdog();
    ActionWatchdog(const ActionWatchdog&) = delete;
    ActionWatchdog& operator=(const ActionWatchdog&) = delete;

  private:
    std::unique_ptr<CrashReport> report_;
    std::jthread watchdog_;
};

}  // namespace brisko::ui::testing
