// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/jsonl_fields.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "cli/jsonl_refusal.h"
#include "core/number_text.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view name) {
    std::string text = "\"";
    text += name;
    text += '"';
    return text;
}

double ToDouble(const json& value, std::string_view name) {
    if (!value.is_number()) {
        Refuse("Das Feld " + Quoted(name) + " muss eine Zahl sein.");
    }
    return value.get<double>();
}

}  // namespace

const json& RequiredField(const json& request, std::string_view name) {
    const auto it = request.find(name);
    if (it == request.end()) {
        Refuse("Das Feld " + Quoted(name) + " fehlt.");
    }
    return *it;
}

double DoubleField(const json& request, std::string_view name) {
    return ToDouble(RequiredField(request, name), name);
}

template <std::integral T>
T IntegerField(const json& request, std::string_view name) {
    const json& value = RequiredField(request, name);
    if (!value.is_number_integer()) {
        Refuse("Das Feld " + Quoted(name) +
               " muss eine ganze Zahl sein (ohne Dezimalpunkt und Exponent).");
    }
    // The parser keeps a non-negative integer unsigned, a negative one signed.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (std::in_range<T>(number)) {
            return static_cast<T>(number);
        }
    } else {
        const auto number = value.get<std::int64_t>();
        if (std::in_range<T>(number)) {
            return static_cast<T>(number);
        }
    }
    Refuse("Das Feld " + Quoted(name) + " muss zwischen " + ToText(std::numeric_limits<T>::min()) +
           " und " + ToText(std::numeric_limits<T>::max()) + " liegen.");
}

template std::uint8_t IntegerField<std::uint8_t>(const json&, std::string_view);
template std::int16_t IntegerField<std::int16_t>(const json&, std::string_view);
template std::int32_t IntegerField<std::int32_t>(const json&, std::string_view);
template std::int64_t IntegerField<std::int64_t>(const json&, std::string_view);

Fixed4 Fixed4Field(const json& request, std::string_view name) {
    return Fixed4{IntegerField<std::int64_t>(request, name)};
}

bool BoolField(const json& request, std::string_view name) {
    const json& value = RequiredField(request, name);
    if (!value.is_boolean()) {
        Refuse("Das Feld " + Quoted(name) + " muss true oder false sein.");
    }
    return value.get<bool>();
}

const std::string& StringField(const json& request, std::string_view name) {
    const json& value = RequiredField(request, name);
    if (!value.is_string()) {
        Refuse("Das Feld " + Quoted(name) + " muss eine Zeichenkette sein.");
    }
    return value.get_ref<const std::string&>();
}

const std::string* OptionalStringField(const json& request, std::string_view name) {
    if (!request.contains(name)) {
        return nullptr;
    }
    return &StringField(request, name);
}

TimerMode TimerModeField(const json& request, std::string_view name, TimerModeWords words) {
    const std::string* word = OptionalStringField(request, name);
    if (word == nullptr || *word == words.overflow) {
        return TimerMode::Overflow;
    }
    if (*word == words.compare) {
        return TimerMode::Compare;
    }
    Refuse("Das Feld " + Quoted(name) + " muss " + Quoted(words.overflow) + " oder " +
           Quoted(words.compare) + " sein.");
}

std::optional<std::int32_t> OptionalBaudField(const json& request, std::string_view name) {
    const auto it = request.find(name);
    if (it == request.end()) {
        return std::nullopt;
    }
    // A non-negative integer is unsigned in the parser, a negative one signed.
    if (it->is_number_unsigned()) {
        const auto baud = it->get<std::uint64_t>();
        if (baud >= 1 && std::in_range<std::int32_t>(baud)) {
            return static_cast<std::int32_t>(baud);
        }
    }
    Refuse("Das Feld " + Quoted(name) + " muss eine Baudrate sein, eine ganze Zahl von 1 bis " +
           ToText(std::numeric_limits<std::int32_t>::max()) +
           " ohne Dezimalpunkt und Exponent, zum Beispiel 9600.");
}

std::vector<std::string> StringListField(const json& request, std::string_view name,
                                         std::size_t maxCount) {
    const json& value = RequiredField(request, name);
    const auto refusal = [&] {
        Refuse("Das Feld " + Quoted(name) + " muss eine Liste aus höchstens " +
               ToText(static_cast<std::int64_t>(maxCount)) + " Zeichenketten sein.");
    };
    if (!value.is_array() || value.size() > maxCount) {
        refusal();
    }
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const json& item : value) {
        if (!item.is_string()) {
            refusal();
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

Widerstaende ResistorsField(const json& request, std::string_view name) {
    const json& value = RequiredField(request, name);
    Widerstaende r{};
    if (!value.is_array() || value.size() != r.size()) {
        Refuse("Das Feld " + Quoted(name) + " muss eine Liste aus sechs Zahlen sein.");
    }
    for (std::size_t k = 0; k < r.size(); ++k) {
        r[k] = ToDouble(value[k], name);
    }
    return r;
}

}  // namespace brisko::cli
