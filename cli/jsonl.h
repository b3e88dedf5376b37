// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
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

// The longest request line RunJsonLines reads, in bytes without its line end:
// 1 MiB. A request is a few hundred bytes, its longest fields are texts as a
// user types them into a window field, so no request comes near it. A longer
// line is read on to its end without being kept and refused, so that input
// without line ends cannot take the memory: parsing a line takes about five
// times its size.
inline constexpr std::size_t kMaxRequestLineBytes = std::size_t{1} << 20;

// How RunJsonLines ended.
enum class JsonLinesEnd {
    InputEnded,    // at the end of the input
    InputFailed,   // at a read that failed (`in` went bad); a line it cut is not answered
    OutputFailed,  // at an answer that `out` did not take
};

// Answers every non-blank line of `in` on `out`, in order, flushing after each
// answer so that a script can talk to the program line by line. A line longer
// than `maxLineBytes` is answered with a BadRequest, without being kept. Ends
// at the end of the input, at a read that fails, or as soon as `out` fails to
// take an answer; no line ends the loop early.
JsonLinesEnd RunJsonLines(std::istream& in, std::ostream& out,
                          std::size_t maxLineBytes = kMaxRequestLineBytes);

}  // namespace brisko::cli
