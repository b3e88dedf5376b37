// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/jsonl.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/json_writer.h"
#include "cli/jsonl_operations.h"
#include "cli/jsonl_refusal.h"
#include "cli/line_reader.h"
#include "core/calc_error.h"
#include "core/number_text.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// No request nests deeper than an object holding a list. Every level costs the
// parser a heap node, so a line of a million '[' is refused before parsing.
constexpr std::int32_t kMaxDepth = 64;

bool NestsTooDeep(std::string_view line) {
    // A closing bracket without an opening one is an error that the parser
    // reports; here it must not take the count below zero, where it could
    // overflow and would let deeper nesting through after it.
    std::int32_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

json ParseRequest(std::string_view line) {
    if (NestsTooDeep(line)) {
        Refuse("Die Zeile ist zu tief verschachtelt (mehr als " + ToText(kMaxDepth) + " Ebenen).");
    }
    try {
        return json::parse(line);
    } catch (const json::parse_error& e) {
        // A position in the line, and no string is longer than PTRDIFF_MAX.
        Refuse("Die Zeile ist kein gültiges JSON (Fehler bei Byte " +
               ToText(static_cast<std::int64_t>(e.byte)) + ").");
    } catch (const json::out_of_range&) {
        Refuse("Die Zeile enthält eine Zahl außerhalb des Bereichs eines double.");
    }
}

std::string CalcErrorAnswer(CalcErrorKind kind) {
    std::string text;
    ObjectWriter answer(text);
    PutBool(answer.Field("ok"), false);
    PutString(answer.Field("error"), KindName(kind));
    answer.Close();
    return text;
}

std::string BadRequestAnswer(std::string_view message) {
    std::string text;
    ObjectWriter answer(text);
    PutBool(answer.Field("ok"), false);
    PutString(answer.Field("error"), "BadRequest");
    PutString(answer.Field("message"), message);
    answer.Close();
    return text;
}

// The answer when the program itself failed at a line: no memory to hold or
// answer it, or a library error.
constexpr std::string_view kNotHandled = "Die Anfrage konnte nicht bearbeitet werden.";

std::string TooLongAnswer(std::size_t maxLineBytes) {
    const auto shown = static_cast<std::int64_t>(
        std::min<std::uint64_t>(maxLineBytes, std::numeric_limits<std::int64_t>::max()));
    return BadRequestAnswer("Die Zeile ist zu lang (mehr als " + ToText(shown) + " Bytes).");
}

}  // namespace

std::string AnswerLine(std::string_view line) {
    try {
        return AnswerRequest(ParseRequest(line));
    } catch (const BadRequest& refusal) {
        return BadRequestAnswer(refusal.message);
    } catch (const CalcError& error) {
        return CalcErrorAnswer(error.kind());
    } catch (const std::exception&) {
        // Out of memory, or a library error that the checks above should
        // have made impossible: the line is answered and the loop goes on.
        return BadRequestAnswer(kNotHandled);
    }
}

JsonLinesEnd RunJsonLines(std::istream& in, std::ostream& out, std::size_t maxLineBytes) {
    LineReader lines(in, maxLineBytes);
    for (;;) {
        std::string answer;
        switch (lines.Next()) {
            case LineRead::Line:
                answer = AnswerLine(lines.line());
                break;
            case LineRead::TooLong:
                answer = TooLongAnswer(maxLineBytes);
                break;
            case LineRead::NoMemory:
                answer = BadRequestAnswer(kNotHandled);
                break;
            case LineRead::End:
                return JsonLinesEnd::InputEnded;
            case LineRead::Failed:
                return JsonLinesEnd::InputFailed;
        }
        // An answer that cannot be written ends the conversation: the script
        // would read the next answer as the one to this request.
        if (!(out << answer << '\n').flush()) {
            return JsonLinesEnd::OutputFailed;
        }
    }
}

}  // namespace brisko::cli
