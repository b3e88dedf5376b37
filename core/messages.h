// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/io_failure.h"

namespace brisko {

// The German texts that every tool shows alike: a failed calculation and a
// failed save, write or read. Each tool's own texts live with it
// (timer_messages.h, divider_messages.h, baud_messages.h). A line break inside
// a text is a single carriage return, as the message boxes expect; a terminal
// shows it after turning it into a line feed.

// A failed calculation, in words a hobbyist understands, with the kind's name.
std::string ErrorMessage(CalcErrorKind kind);

// Why writing failed, as one sentence of its own: for a code of no kind of
// its own, the code with the system's description where it has one.
std::string WriteFailureReason(const IoFailure& failure);

// The message of a failed save of `file`, with the reason on its own line.
std::string SaveFailedMessage(std::string_view file, const IoFailure& failure);

// "Die Ausgabe konnte nicht geschrieben werden: " and the reason, one line.
std::string WriteFailedMessage(const IoFailure& failure);

// Why reading failed, from the same table as WriteFailureReason; where the
// sentence names the stream or what was being done, it names the input and
// reading.
std::string ReadFailureReason(const IoFailure& failure);

// "Die Eingabe konnte nicht gelesen werden: " and the reason, one line.
std::string ReadFailedMessage(const IoFailure& failure);

}  // namespace brisko
