// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/jsonl_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/jsonl_refusal.h"
#include "core/number_text.h"
#include "core/timer_mode.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// Reads the field "n" of a request and writes what it read as text, so that
// readers of every type fit one table.
using Reader = std::string (*)(const json& request);

template <typename T>
std::string ReadInteger(const json& request) {
    return ToText(IntegerField<T>(request, "n"));
}

std::string ReadDouble(const json& request) {
    std::array<char, 32> text{};
    const double value = DoubleField(request, "n");
    return std::string(text.data(),
                       std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

std::string ReadFixed4(const json& request) {
    return ToText(Fixed4Field(request, "n"));
}

std::string ReadBool(const json& request) {
    return BoolField(request, "n") ? "true" : "false";
}

std::string ReadString(const json& request) {
    return StringField(request, "n");
}

std::string ReadResistors(const json& request) {
    std::string text;
    for (const double r : ResistorsField(request, "n")) {
        text += ToText(r) + ";";
    }
    return text;
}

std::string ReadTimerMode(const json& request) {
    return TimerModeField(request, "n", {.overflow = "ueberlauf", .compare = "vergleich"}) ==
                   TimerMode::Compare
               ? "Compare"
               : "Overflow";
}

std::string ReadBaud(const json& request) {
    const std::optional<std::int32_t> baud = OptionalBaudField(request, "n");
    return baud ? ToText(*baud) : "none";
}

struct FieldCase {
    std::string name;
    Reader read;
    std::string request;
    // What was read, or for a refusal a part of its message.
    std::string expected;
    bool refused = false;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, ReadsOrRefuses) {
    const FieldCase& c = GetParam();
    const json request = json::parse(c.request);
    try {
        const std::string read = c.read(request);
        EXPECT_FALSE(c.refused) << "read " << read;
        EXPECT_EQ(read, c.expected);
    } catch (const BadRequest& refusal) {
        EXPECT_TRUE(c.refused) << refusal.message;
        EXPECT_NE(refusal.message.find("\"n\""), std::string::npos) << refusal.message;
        EXPECT_NE(refusal.message.find(c.expected), std::string::npos) << refusal.message;
    }
}

const FieldCase kIntegerCases[] = {
    {"ByteLowest", ReadInteger<std::uint8_t>, R"({"n":0})", "0"},
    {"ByteHighest", ReadInteger<std::uint8_t>, R"({"n":255})", "255"},
    {"ByteAbove", ReadInteger<std::uint8_t>, R"({"n":256})", "zwischen 0 und 255", true},
    {"ByteBelow", ReadInteger<std::uint8_t>, R"({"n":-1})", "zwischen 0 und 255", true},
    {"Int16Lowest", ReadInteger<std::int16_t>, R"({"n":-32768})", "-32768"},
    {"Int16Above", ReadInteger<std::int16_t>, R"({"n":32768})", "zwischen -32768 und 32767", true},
    {"Int16Below", ReadInteger<std::int16_t>, R"({"n":-32769})", "zwischen -32768 und 32767", true},
    {"Int32Lowest", ReadInteger<std::int32_t>, R"({"n":-2147483648})", "-2147483648"},
    {"Int32Above", ReadInteger<std::int32_t>, R"({"n":2147483648})",
     "zwischen -2147483648 und 2147483647", true},
    {"Int64Lowest", ReadInteger<std::int64_t>, R"({"n":-9223372036854775808})",
     "-9223372036854775808"},
    {"Int64Highest", ReadInteger<std::int64_t>, R"({"n":9223372036854775807})",
     "9223372036854775807"},
    // Stored unsigned by the parser, beyond the signed range.
    {"Int64Above", ReadInteger<std::int64_t>, R"({"n":9223372036854775808})",
     "zwischen -9223372036854775808 und 9223372036854775807", true},
    {"Int64HighestUnsigned", ReadInteger<std::int64_t>, R"({"n":18446744073709551615})",
     "zwischen -9223372036854775808 und 9223372036854775807", true},
    {"IntegerWithPoint", ReadInteger<std::int32_t>, R"({"n":7.0})", "ganze Zahl", true},
    {"IntegerWithExponent", ReadInteger<std::int32_t>, R"({"n":7e0})", "ganze Zahl", true},
    {"IntegerAsText", ReadInteger<std::int32_t>, R"({"n":"7"})", "ganze Zahl", true},
    {"IntegerMissing", ReadInteger<std::int32_t>, R"({"m":7})", "fehlt", true},
    {"Fixed4Count", ReadFixed4, R"({"n":-20010})", "-2,001"},
    {"Fixed4Float", ReadFixed4, R"({"n":2.001})", "ganze Zahl", true},
};
INSTANTIATE_TEST_SUITE_P(Integers, FieldTest, testing::ValuesIn(kIntegerCases),
                         [](const auto& info) { return info.param.name; });

const FieldCase kOtherCases[] = {
    {"DoubleFromFloat", ReadDouble, R"({"n":3.6864})", "3.6864"},
    {"DoubleFromInteger", ReadDouble, R"({"n":-16})", "-16"},
    // Both the largest unsigned integer and the one above it round to 2^64.
    {"DoubleFromUnsigned", ReadDouble, R"({"n":18446744073709551615})", "18446744073709551616"},
    {"DoubleBeyondUint64", ReadDouble, R"({"n":18446744073709551616})", "18446744073709551616"},
    {"DoubleFromText", ReadDouble, R"({"n":"1"})", "muss eine Zahl sein", true},
    {"DoubleFromBool", ReadDouble, R"({"n":true})", "muss eine Zahl sein", true},
    // A field that is there with null is of the wrong kind, not missing.
    {"DoubleNull", ReadDouble, R"({"n":null})", "muss eine Zahl sein", true},
    {"DoubleMissing", ReadDouble, R"({})", "fehlt", true},
    {"BoolTrue", ReadBool, R"({"n":true})", "true"},
    {"BoolFalse", ReadBool, R"({"n":false})", "false"},
    {"BoolFromNumber", ReadBool, R"({"n":1})", "true oder false", true},
    {"BoolFromText", ReadBool, R"({"n":"true"})", "true oder false", true},
    {"String", ReadString, R"({"n":"3,6864 \u00e4"})", "3,6864 \u00e4"},
    {"StringEmpty", ReadString, R"({"n":""})", ""},
    {"StringFromNumber", ReadString, R"({"n":12})", "Zeichenkette", true},
    {"StringMissing", ReadString, R"({"N":"x"})", "fehlt", true},
    {"ResistorsSix", ReadResistors, R"({"n":[470,330.5,0,-1,1e3,22]})", "470;330,5;0;-1;1000;22;"},
    {"ResistorsFive", ReadResistors, R"({"n":[1,1,1,1,1]})", "sechs Zahlen", true},
    {"ResistorsSeven", ReadResistors, R"({"n":[1,1,1,1,1,1,1]})", "sechs Zahlen", true},
    {"ResistorsObject", ReadResistors, R"({"n":{"a":1,"b":1,"c":1,"d":1,"e":1,"f":1}})",
     "sechs Zahlen", true},
    {"ResistorText", ReadResistors, R"({"n":[1,1,1,1,1,"1"]})", "muss eine Zahl sein", true},
    {"TimerModeLeftOut", ReadTimerMode, R"({"m":"vergleich"})", "Overflow"},
    {"TimerModeOverflow", ReadTimerMode, R"({"n":"ueberlauf"})", "Overflow"},
    {"TimerModeCompare", ReadTimerMode, R"({"n":"vergleich"})", "Compare"},
    {"TimerModeCaseMatters", ReadTimerMode, R"({"n":"Vergleich"})",
     "muss \"ueberlauf\" oder \"vergleich\" sein", true},
    {"TimerModeEmpty", ReadTimerMode, R"({"n":""})", "muss \"ueberlauf\" oder \"vergleich\" sein",
     true},
    {"TimerModeAsBoolean", ReadTimerMode, R"({"n":true})", "Zeichenkette", true},
    // Given as null, the field is there, of the wrong kind.
    {"TimerModeNull", ReadTimerMode, R"({"n":null})", "Zeichenkette", true},
    {"BaudLeftOut", ReadBaud, R"({"baud":9600})", "none"},
    {"BaudLowest", ReadBaud, R"({"n":1})", "1"},
    {"BaudHighest", ReadBaud, R"({"n":2147483647})", "2147483647"},
    {"BaudZero", ReadBaud, R"({"n":0})", "ganze Zahl von 1 bis 2147483647", true},
    {"BaudNegative", ReadBaud, R"({"n":-9600})", "ganze Zahl von 1 bis 2147483647", true},
    {"BaudAbove", ReadBaud, R"({"n":2147483648})", "ganze Zahl von 1 bis 2147483647", true},
    {"BaudWithPoint", ReadBaud, R"({"n":9600.0})", "ohne Dezimalpunkt", true},
    {"BaudAsText", ReadBaud, R"({"n":"9600"})", "Baudrate", true},
    {"BaudNull", ReadBaud, R"({"n":null})", "Baudrate", true},
};
INSTANTIATE_TEST_SUITE_P(Others, FieldTest, testing::ValuesIn(kOtherCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brisko::cli
