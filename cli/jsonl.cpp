// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "jsonl.h"

#include <cstdint>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "calc_error.h"
#include "json_writer.h"
#include "jsonl_operations.h"
#include "jsonl_refusal.h"
#include "number_text.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// No request nests deeper than an object holding a list. Every level costs the
// parser a heap node, so a line of millions of '[' is refused before parsing.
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

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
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
        return BadRequestAnswer("Die Anfrage konnte nicht bearbeitet werden.");
    }
}

void RunJsonLines(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (IsBlankLine(line)) {
            continue;
        }
        // An answer that cannot be written ends the conversation: the script
        // would read the next answer as the one to this request.
        if (!(out << AnswerLine(line) << '\n').flush()) {
            return;
        }
    }
}

}  // namespace brisko::cli
