// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/divider.h"
#include "core/fixed4.h"
#include "core/timer_mode.h"

namespace brisko::cli {

// Typed fields of a request object. Each reader refuses the request
// (BadRequest, jsonl_refusal.h) with a message that names the field in quotes
// when the field is missing or its value is not of the kind asked for.

const nlohmann::json& RequiredField(const nlohmann::json& request, std::string_view name);

// Any JSON number: integer, float, or an integer too large for 64 bits.
double DoubleField(const nlohmann::json& request, std::string_view name);

// Only integer-typed JSON numbers ("7", not "7.0" or "7e0"), within T; the
// refusal of a number outside names the range. For the widths the
// operations read: std::uint8_t, std::int16_t, std::int32_t, std::int64_t.
template <std::integral T>
T IntegerField(const nlohmann::json& request, std::string_view name);

// A Fixed4 given as its count of ten-thousandths.
Fixed4 Fixed4Field(const nlohmann::json& request, std::string_view name);

bool BoolField(const nlohmann::json& request, std::string_view name);

const std::string& StringField(const nlohmann::json& request, std::string_view name);

// A text that the request may leave out: null when it does.
const std::string* OptionalStringField(const nlohmann::json& request, std::string_view name);

// The words that name the two timer modes in one operation's field.
struct TimerModeWords {
    std::string_view overflow;
    std::string_view compare;
};

// The timer mode that the text field `name` names with one of `words`
// (exactly, case included); the overflow mode, the default everywhere, when
// the request leaves the field out.
TimerMode TimerModeField(const nlohmann::json& request, std::string_view name,
                         TimerModeWords words);

// A baud rate that the request may leave out (none when it does): an integer
// JSON number from 1 to 2147483647, as every rate that a UBRR belongs to.
std::optional<std::int32_t> OptionalBaudField(const nlohmann::json& request, std::string_view name);

// A list of at most `maxCount` texts, as many as the request gives.
std::vector<std::string> StringListField(const nlohmann::json& request, std::string_view name,
                                         std::size_t maxCount);

// A list of exactly six numbers, R1 to R6.
Widerstaende ResistorsField(const nlohmann::json& request, std::string_view name);

}  // namespace brisko::cli
