// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace brisko::cli {

// The machine interface of brisko-cli: one JSON object per request line, one
// JSON object per answer line. Outside tools depend on the field names and the
// error kinds; keep them as they are.
//
// This unit reads the lines and answers each; the operations and their table
// are in jsonl_operations.h, the readers of request fields in jsonl_fields.h,
// and the answers are written with json_writer.h.
//
// Answers are {"ok":true, result fields...}, {"ok":false,"error":KIND} for a
// failed calculation, or {"ok":false,"error":"BadRequest","message":TEXT}
// for a line that is no understandable request. AnswerLine never throws for
// anything a line holds.
std::string AnswerLine(std::string_view line);

// Answers every non-blank line of `in` on `out`, in order, flushing after each
// answer so that a script can talk to the program line by line. Returns at the
// end of the input, or as soon as `out` fails to take an answer; no line
// ends the loop early.
void RunJsonLines(std::istream& in, std::ostream& out);

}  // namespace brisko::cli
