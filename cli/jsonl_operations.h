// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace brisko::cli {

// Answers one parsed request: finds the operation named by its "op" field,
// reads and checks every field that operation needs, calls the core and
// returns {"ok":true, result fields...} as one line without its line end.
// Raises BadRequest (jsonl_refusal.h) for a request that is not an object,
// names no known operation or lacks a field, or whose texts the divider
// design refuses (TeilerZiel, with the dialog's message) or whose crystal
// the baud table refuses (BaudRates, with the window's message), and
// CalcError for a failed calculation: every field is read before the core is
// called, so a calculation error always belongs to a well-formed request.
// The two presses (TimerPress, TeilerPress) answer a CalcError of theirs as
// part of the result, as the windows report it.
std::string AnswerRequest(const nlohmann::json& request);

}  // namespace brisko::cli
