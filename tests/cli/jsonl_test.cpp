// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/jsonl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/io_failure.h"
#include "core/timer_mode.h"
#include "core/timer_program.h"
#include "scripted_input.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// Equal values of the same JSON kind: an answer of 1000 where 1000.0 is due
// fails, and so does 0.0 for -0.0. Integers compare by value whether the
// parser stored them signed or unsigned.
bool SameJson(const json& expected, const json& actual) {
    if (expected.is_number_float() || actual.is_number_float()) {
        return expected.is_number_float() && actual.is_number_float() &&
               std::bit_cast<std::uint64_t>(expected.get<double>()) ==
                   std::bit_cast<std::uint64_t>(actual.get<double>());
    }
    if (expected.is_number_integer() && actual.is_number_integer()) {
        return expected == actual;
    }
    if (expected.type() != actual.type() || expected.size() != actual.size()) {
        return false;
    }
    if (expected.is_array()) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!SameJson(expected[i], actual[i])) {
                return false;
            }
        }
        return true;
    }
    if (expected.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) || !SameJson(value, actual[key])) {
                return false;
            }
        }
        return true;
    }
    return expected == actual;
}

json ParseAnswer(const std::string& answer) {
    EXPECT_EQ(answer.find('\n'), std::string::npos) << "an answer is one line";
    return json::parse(answer);
}

struct AnswerCase {
    std::string name;
    std::string request;
    // The whole answer; for a refusal only {"ok":false,"error":"BadRequest"}.
    std::string expected;
    // A refusal's message must contain this, usually the field it is about.
    std::string messageMentions = {};
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerLineTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerLineTest, AnswersAsExpected) {
    const AnswerCase& c = GetParam();
    const json answer = ParseAnswer(AnswerLine(c.request));
    const json expected = json::parse(c.expected);
    if (expected.value("error", "") == "BadRequest") {
        ASSERT_EQ(answer.size(), 3u) << answer.dump();
        EXPECT_EQ(answer["ok"], false);
        EXPECT_EQ(answer["error"], "BadRequest");
        ASSERT_TRUE(answer["message"].is_string()) << answer.dump();
        const auto message = answer["message"].get<std::string>();
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.messageMentions), std::string::npos) << message;
    } else {
        EXPECT_TRUE(SameJson(expected, answer))
            << "expected " << expected.dump() << "\n     got " << answer.dump();
    }
}

const std::string kBad = R"({"ok":false,"error":"BadRequest"})";

std::string Fails(const std::string& kind) {
    return R"({"ok":false,"error":")" + kind + "\"}";
}

const AnswerCase kConversionCases[] = {
    {"ToNumberComma", R"({"op":"ToNumber","text":"3,6864"})", R"({"ok":true,"value":3.6864})"},
    {"ToNumberPointGroups", R"({"op":"ToNumber","text":"4.5"})", R"({"ok":true,"value":45.0})"},
    {"ToNumberWholeStaysDouble", R"({"op":"ToNumber","text":"1000"})",
     R"({"ok":true,"value":1000.0})"},
    {"ToNumberNegativeZero", R"({"op":"ToNumber","text":"-0"})", R"({"ok":true,"value":-0.0})"},
    {"ToNumberTinyExponent", R"({"op":"ToNumber","text":"5E-324"})",
     R"({"ok":true,"value":5e-324})"},
    {"ToNumberNoNumber", R"({"op":"ToNumber","text":"1,2,3"})", Fails("TypeMismatch")},
    {"ToNumberFullwidthDigits", R"({"op":"ToNumber","text":"\uff11\uff12"})",
     Fails("TypeMismatch")},
    {"ToNumberTooLarge", R"({"op":"ToNumber","text":"1E400"})", Fails("Overflow")},
    {"ToNumberTextNull", R"({"op":"ToNumber","text":null})", kBad, "\"text\""},
    {"NormalizeCommaUnicode",
     R"({"op":"NormalizeComma","text":"1.000,5 \u00e4\u00f6\u00fc\u00df \ud834\udd1e \u0000."})",
     R"({"ok":true,"text":"1,000,5 äöüß 𝄞 \u0000,"})"},
    {"NormalizeCommaNumberText", R"({"op":"NormalizeComma","text":12})", kBad, "\"text\""},
    {"ToFixed4", R"({"op":"ToFixed4","x":993.1034482758621})", R"({"ok":true,"count":9931034})"},
    {"ToFixed4IntegerX", R"({"op":"ToFixed4","x":2})", R"({"ok":true,"count":20000})"},
    {"ToFixed4LowestCount", R"({"op":"ToFixed4","x":-922337203685477.5808})",
     R"({"ok":true,"count":-9223372036854775808})"},
    {"ToFixed4Overflow", R"({"op":"ToFixed4","x":1e15})", Fails("Overflow")},
    {"ToFixed4BeyondUint64IsANumber", R"({"op":"ToFixed4","x":18446744073709551616})",
     Fails("Overflow")},
    {"ToFixed4StringX", R"({"op":"ToFixed4","x":"1"})", kBad, "\"x\""},
    {"ToInt32HalfToEven", R"({"op":"ToInt32","x":-2.5})", R"({"ok":true,"value":-2})"},
    {"ToInt32Overflow", R"({"op":"ToInt32","x":2147483647.5})", Fails("Overflow")},
    {"ToInt16", R"({"op":"ToInt16","x":32767.4})", R"({"ok":true,"value":32767})"},
    {"ToInt16Overflow", R"({"op":"ToInt16","x":32767.5})", Fails("Overflow")},
    {"ToInt16MissingX", R"({"op":"ToInt16","y":1})", kBad, "\"x\""},
    {"ToByte", R"({"op":"ToByte","i":255})", R"({"ok":true,"value":255})"},
    {"ToByteOverflow", R"({"op":"ToByte","i":-1})", Fails("Overflow")},
    {"ToByteBeyondInt16", R"({"op":"ToByte","i":32768})", kBad, "\"i\""},
    {"ToByteLowestInt16", R"({"op":"ToByte","i":-32768})", Fails("Overflow")},
    {"ToByteFloatI", R"({"op":"ToByte","i":1.0})", kBad, "\"i\""},
    {"RundeHalfUp", R"({"op":"Runde","count":-20005})", R"({"ok":true,"count":-20000})"},
    {"RundeLargestAccepted", R"({"op":"Runde","count":9223372036854770})",
     R"({"ok":true,"count":9223372036854770})"},
    {"RundeOverflow", R"({"op":"Runde","count":9223372036854771})", Fails("Overflow")},
    {"RundeHighestCount", R"({"op":"Runde","count":9223372036854775807})", Fails("Overflow")},
    {"RundeLowestCount", R"({"op":"Runde","count":-9223372036854775808})", Fails("Overflow")},
    {"RundeCountBeyondInt64", R"({"op":"Runde","count":9223372036854775808})", kBad, "\"count\""},
    {"ToTextInt", R"({"op":"ToText","int":-2147483648})", R"({"ok":true,"text":"-2147483648"})"},
    {"ToTextIntBeyondInt32", R"({"op":"ToText","int":2147483648})", kBad, "\"int\""},
    {"ToTextIntFloat", R"({"op":"ToText","int":1.5})", kBad, "\"int\""},
    {"ToTextDouble", R"({"op":"ToText","double":0.30000000000000004})",
     R"({"ok":true,"text":"0,3"})"},
    {"ToTextDoubleExponent", R"({"op":"ToText","double":5.551115123125783e-17})",
     R"({"ok":true,"text":"5,55111512312578E-17"})"},
    {"ToTextFixed4", R"({"op":"ToText","fixed4":20010})", R"({"ok":true,"text":"2,001"})"},
    {"ToTextFixed4Lowest", R"({"op":"ToText","fixed4":-9223372036854775808})",
     R"({"ok":true,"text":"-922337203685477,5808"})"},
    {"ToTextFixed4Highest", R"({"op":"ToText","fixed4":9223372036854775807})",
     R"({"ok":true,"text":"922337203685477,5807"})"},
    {"ToTextNoValue", R"({"op":"ToText"})", kBad, "genau eines"},
    {"ToTextTwoValues", R"({"op":"ToText","int":1,"double":1.5})", kBad, "genau eines"},
};
INSTANTIATE_TEST_SUITE_P(Conversions, AnswerLineTest, testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return info.param.name; });

const AnswerCase kToolCases[] = {
    {"TimerChosen",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0})",
     R"({"ok":true,"candidates":[
           {"prescaler":1024,"ticks":16,"preload":240,"deviationUs":24,"tickUs":64.0,"compareValue":0},
           {"prescaler":256,"ticks":62,"preload":194,"deviationUs":8,"tickUs":16.0,"compareValue":0},
           {"prescaler":64,"ticks":250,"preload":6,"deviationUs":0,"tickUs":4.0,"compareValue":0}],
         "chosen":2,"crystalHz":16000000,"intervalUs":1000.0,"frequencyHz":10000000,
         "achievedUs":1000.0,"maxIntervalMs":null,"timer1Hint":null,"tooShort":false,
         "mode":"Overflow"})"},
    {"TimerCompareChosen",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0,"mode":"Compare"})",
     R"({"ok":true,"candidates":[
           {"prescaler":1024,"ticks":16,"preload":0,"deviationUs":24,"tickUs":64.0,"compareValue":15},
           {"prescaler":256,"ticks":62,"preload":0,"deviationUs":8,"tickUs":16.0,"compareValue":61},
           {"prescaler":64,"ticks":250,"preload":0,"deviationUs":0,"tickUs":4.0,"compareValue":249}],
         "chosen":2,"crystalHz":16000000,"intervalUs":1000.0,"frequencyHz":10000000,
         "achievedUs":1000.0,"maxIntervalMs":null,"timer1Hint":null,"tooShort":false,
         "mode":"Compare"})"},
    {"TimerOverflowNamed",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":1,"mode":"Overflow"})",
     R"({"ok":true,"candidates":[
           {"prescaler":1024,"ticks":16,"preload":65520,"deviationUs":24,"tickUs":64.0,"compareValue":0},
           {"prescaler":256,"ticks":62,"preload":65474,"deviationUs":8,"tickUs":16.0,"compareValue":0},
           {"prescaler":64,"ticks":250,"preload":65286,"deviationUs":0,"tickUs":4.0,"compareValue":0},
           {"prescaler":8,"ticks":2000,"preload":63536,"deviationUs":0,"tickUs":0.5,"compareValue":0},
           {"prescaler":1,"ticks":16000,"preload":49536,"deviationUs":0,"tickUs":0.0625,"compareValue":0}],
         "chosen":4,"crystalHz":16000000,"intervalUs":1000.0,"frequencyHz":10000000,
         "achievedUs":1000.0,"maxIntervalMs":null,"timer1Hint":null,"tooShort":false,
         "mode":"Overflow"})"},
    // The search chooses a compare setting that the press refuses as too
    // fast for the program: the search itself knows nothing of the routine.
    {"TimerCompareFasterThanTheProgram",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000000,"timerNumber":0,"mode":"Compare"})",
     R"({"ok":true,"candidates":[
           {"prescaler":8,"ticks":2,"preload":0,"deviationUs":0,"tickUs":0.5,"compareValue":1},
           {"prescaler":1,"ticks":16,"preload":0,"deviationUs":0,"tickUs":0.0625,"compareValue":15}],
         "chosen":1,"crystalHz":16000000,"intervalUs":1.0,"frequencyHz":10000000000,
         "achievedUs":1.0,"maxIntervalMs":null,"timer1Hint":null,"tooShort":false,
         "mode":"Compare"})"},
    {"TimerCompareIntervalTooLong",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1,"timerNumber":0,"mode":"Compare"})",
     R"({"ok":true,"candidates":[],"chosen":-1,"crystalHz":16000000,"intervalUs":1000000.0,
         "frequencyHz":null,"achievedUs":null,"maxIntervalMs":16.384,"timer1Hint":true,
         "tooShort":false,"mode":"Compare"})"},
    {"TimerModeUnknown",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0,"mode":"CTC"})",
     kBad, "\"Overflow\" oder \"Compare\""},
    // The core's names, not the press's German ones.
    {"TimerModeInGerman",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0,"mode":"vergleich"})",
     kBad, "\"mode\""},
    {"TimerModeNotText",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":0,"mode":true})",
     kBad, "\"mode\""},
    {"TimerIntervalTooLong",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1,"timerNumber":0})",
     R"({"ok":true,"candidates":[],"chosen":-1,"crystalHz":16000000,"intervalUs":1000000.0,
         "frequencyHz":null,"achievedUs":null,"maxIntervalMs":16.384,"timer1Hint":true,
         "tooShort":false,"mode":"Overflow"})"},
    {"TimerIntervalTooShort",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1e9,"timerNumber":0})",
     R"({"ok":true,"candidates":[],"chosen":-1,"crystalHz":16000000,"intervalUs":0.001,
         "frequencyHz":null,"achievedUs":null,"maxIntervalMs":0.016,"timer1Hint":true,
         "tooShort":true,"mode":"Overflow"})"},
    {"TimerNoCount",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":0,"timerNumber":0})",
     Fails("DivisionByZero")},
    {"TimerCrystalTooLarge",
     R"({"op":"FindTimerSetting","crystalMHz":2147.484,"interruptsPerSecond":1,"timerNumber":0})",
     Fails("Overflow")},
    {"TimerNumberOutsideTable",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":2})",
     Fails("SubscriptOutOfRange")},
    {"TimerNumberBeyondByte",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":256})",
     kBad, "\"timerNumber\""},
    {"TimerNumberNegative",
     R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":1000,"timerNumber":-1})",
     kBad, "\"timerNumber\""},
    {"TimerCrystalMissing",
     R"({"op":"FindTimerSetting","interruptsPerSecond":1000,"timerNumber":0})", kBad,
     "\"crystalMHz\""},
    // Each mode asks for the value its program writes, and only for that.
    {"MakecodeCompareWithoutItsValue",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":16000000,"preload":6,"beeper":false,"mode":"Compare"})",
     kBad, "\"compareValue\""},
    {"MakecodeOverflowWithoutPreload",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":16000000,"compareValue":249,"beeper":false})",
     kBad, "\"preload\""},
    {"MakecodeModeUnknown",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":16000000,"preload":6,"beeper":false,"mode":"compare"})",
     kBad, "\"mode\""},
    {"MakecodeBeeperNotBoolean",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":16000000,"preload":6,"beeper":1})",
     kBad, "\"beeper\""},
    {"MakecodePrescalerBeyondInt16",
     R"({"op":"makecode","timerNumber":0,"prescaler":32768,"crystalHz":16000000,"preload":6,"beeper":false})",
     kBad, "\"prescaler\""},
    {"MakecodeCrystalBeyondInt32",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":2147483648,"preload":6,"beeper":false})",
     kBad, "\"crystalHz\""},
    {"TeilerSix", R"({"op":"RechneTeiler","r":[470,330,220,100,47,22],"u":5})",
     R"({"ok":true,"rGesamt":1189.0,"kurzschluss":false,"iGesamt":42050,
         "uR":[30240,16360,7110,2900,930,0]})"},
    {"TeilerNegativeVoltage",
     R"({"op":"RechneTeiler","r":[1000,1000,1000,1000,1000,1000],"u":-12})",
     R"({"ok":true,"rGesamt":6000.0,"kurzschluss":false,"iGesamt":-20000,
         "uR":[-100000,-80000,-60000,-40000,-20000,0]})"},
    {"TeilerKurzschluss", R"({"op":"RechneTeiler","r":[100,-100,0,0,0,0],"u":12})",
     R"({"ok":true,"rGesamt":0.0,"kurzschluss":true,"iGesamt":null,"uR":null})"},
    {"TeilerAlmostZero", R"({"op":"RechneTeiler","r":[0.1,0.2,-0.3,0,0,0],"u":12})",
     Fails("Overflow")},
    {"TeilerTotalOverflow", R"({"op":"RechneTeiler","r":[1e308,1e308,0,0,0,0],"u":1})",
     Fails("Overflow")},
    {"TeilerFiveResistors", R"({"op":"RechneTeiler","r":[1,1,1,1,1],"u":1})", kBad, "\"r\""},
    {"TeilerResistorText", R"({"op":"RechneTeiler","r":[1,1,1,1,1,"1"],"u":1})", kBad, "\"r\""},
    {"TeilerVoltageMissing", R"({"op":"RechneTeiler","r":[1,1,1,1,1,1]})", kBad, "\"u\""},
};
INSTANTIATE_TEST_SUITE_P(Tools, AnswerLineTest, testing::ValuesIn(kToolCases),
                         [](const auto& info) { return info.param.name; });

// The presses and the divider design on the wire, byte for byte: key order,
// nulls for the parts a press did not write, the windows' CR line breaks.
struct ExactCase {
    std::string name;
    std::string request;
    std::string answer;
};

void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.name;
}

class ExactAnswerTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactAnswerTest, AnswersByteForByte) {
    EXPECT_EQ(AnswerLine(GetParam().request), GetParam().answer);
}

std::string Refused(const std::string& message) {
    return R"({"ok":false,"error":"BadRequest","message":")" + message + "\"}";
}

const std::string kTimerNothingShown =
    R"("teiler":null,"frequenz":null,"abstand":null,"timervorgabe":null,"chipHinweis":null,"chip":null,"baudHinweis":null,"programm":null,"dateiname":null,)";

const ExactCase kPressCases[] = {
    {"TimerNoSettingFits",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1","timer":0,"piepser":false})",
     R"({"ok":true,"quarz":"16","intAnzahl":"1",)" + kTimerNothingShown +
         R"("meldung":"Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden !  Versuch es mit dem 16 Bit Timer1 !","fehler":null})"},
    {"TimerCrystalRefusedFieldsNormalised",
     R"({"op":"TimerPress","quarz":"-1.5","intAnzahl":"","timer":1,"piepser":true})",
     R"({"ok":true,"quarz":"-1,5","intAnzahl":"1",)" + kTimerNothingShown +
         R"("meldung":"Die Quarzfrequenz darf nicht negativ sein!\rBitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.","fehler":null})"},
    {"TimerCalcErrorIsPartOfTheAnswer",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"0","timer":0,"piepser":false})",
     R"({"ok":true,"quarz":"16","intAnzahl":"0",)" + kTimerNothingShown +
         R"("meldung":null,"fehler":"DivisionByZero"})"},
    {"TimerNumberTwo",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":2,"piepser":false})",
     Refused(R"(Das Feld \"timer\" muss 0 oder 1 sein.)")},
    {"TimerMissing", R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","piepser":false})",
     Refused(R"(Das Feld \"timer\" fehlt.)")},
    {"TimerCrystalAsNumber",
     R"({"op":"TimerPress","quarz":16,"intAnzahl":"1000","timer":0,"piepser":false})",
     Refused(R"(Das Feld \"quarz\" muss eine Zeichenkette sein.)")},
    {"TimerCompareFasterThanTheProgram",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000000","timer":0,"piepser":false,"modus":"vergleich"})",
     R"({"ok":true,"quarz":"16","intAnzahl":"1000000",)" + kTimerNothingShown +
         R"("meldung":"Im Vergleichsmodus käme alle 16 Takte ein Interrupt, aber jeder Interrupt braucht mit Aufruf und Interruptroutine allein etwa 123 Takte!\rMit 16 MHz schafft das Programm höchstens etwa 128000 Interrupts pro Sekunde.","fehler":null})"},
    {"TimerCompareNoSettingFits",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1","timer":0,"piepser":false,"modus":"vergleich"})",
     R"({"ok":true,"quarz":"16","intAnzahl":"1",)" + kTimerNothingShown +
         R"("meldung":"Mit diesem Timer lassen sich keine Timer-Interrupts mit so großen Zeitabständen generieren!\rDas maximale Zeitintervall beträgt 16,384 Millisekunden !  Versuch es mit dem 16 Bit Timer1 !","fehler":null})"},
    {"TimerModeUnknown",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":0,"piepser":false,"modus":"CTC"})",
     Refused(R"(Das Feld \"modus\" muss \"ueberlauf\" oder \"vergleich\" sein.)")},
    {"TimerModeWithUmlaut",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":0,"piepser":false,"modus":"überlauf"})",
     Refused(R"(Das Feld \"modus\" muss \"ueberlauf\" oder \"vergleich\" sein.)")},
    {"TimerModeAsBoolean",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":0,"piepser":false,"modus":true})",
     Refused(R"(Das Feld \"modus\" muss eine Zeichenkette sein.)")},
    {"TimerBeeperAsNumber",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":0,"piepser":1})",
     Refused(R"(Das Feld \"piepser\" muss true oder false sein.)")},
    {"TeilerThreeResistors", R"({"op":"TeilerPress","uEingang":"12","r":["1000","2200","470"]})",
     R"({"ok":true,"r":["1000","2200","470","0","0","0"],"uEingang":"12","rGesamt":"3670","iGesamt":"3,27","uR":["8,73","1,537","0","0","0","0"],"meldung":null,"fehler":null})"},
    {"TeilerPointsBecomeCommas", R"({"op":"TeilerPress","uEingang":"4.5","r":["1","1"]})",
     R"({"ok":true,"r":["1","1","0","0","0","0"],"uEingang":"4,5","rGesamt":"2","iGesamt":"2250","uR":["2,25","0","0","0","0","0"],"meldung":null,"fehler":null})"},
    {"TeilerShortCircuitLeavesTheVoltageUnread", R"({"op":"TeilerPress","uEingang":"5","r":[]})",
     R"x({"ok":true,"r":["0","0","0","0","0","0"],"uEingang":null,"rGesamt":"0","iGesamt":null,"uR":null,"meldung":"Das ist ein Kurzschluss :-)","fehler":null})x"},
    {"TeilerStopsAtTheResistorItCannotRead",
     R"({"op":"TeilerPress","uEingang":"12","r":["1000","2.2kV","470"]})",
     R"({"ok":true,"r":["1000","2,2kV"],"uEingang":null,"rGesamt":null,"iGesamt":null,"uR":null,"meldung":null,"fehler":"TypeMismatch"})"},
    {"TeilerReadsResistorCodes", R"({"op":"TeilerPress","uEingang":"12","r":["1k","2.2k","4R7"]})",
     R"({"ok":true,"r":["1k","2,2k","4R7","0","0","0"],"uEingang":"12","rGesamt":"3204,7","iGesamt":"3,745","uR":["8,256","0,018","0","0","0","0"],"meldung":null,"fehler":null})"},
    {"TeilerTotalShownBeforeTheOverflow",
     R"({"op":"TeilerPress","uEingang":"12","r":["0,1","0,2","-0,3"]})",
     R"({"ok":true,"r":["0,1","0,2","-0,3","0","0","0"],"uEingang":"12","rGesamt":"5,55111512312578E-17","iGesamt":null,"uR":null,"meldung":null,"fehler":"Overflow"})"},
    {"TeilerVoltageNoNumber", R"({"op":"TeilerPress","uEingang":"x","r":["1","1"]})",
     R"({"ok":true,"r":["1","1","0","0","0","0"],"uEingang":"x","rGesamt":"2","iGesamt":null,"uR":null,"meldung":null,"fehler":"TypeMismatch"})"},
    {"TeilerSevenResistors",
     R"({"op":"TeilerPress","uEingang":"5","r":["1","1","1","1","1","1","1"]})",
     Refused(R"(Das Feld \"r\" muss eine Liste aus höchstens 6 Zeichenketten sein.)")},
    {"TeilerResistorAsNumber", R"({"op":"TeilerPress","uEingang":"5","r":["1",1]})",
     Refused(R"(Das Feld \"r\" muss eine Liste aus höchstens 6 Zeichenketten sein.)")},
    {"TeilerResistorsNotAList", R"({"op":"TeilerPress","uEingang":"5","r":"1"})",
     Refused(R"(Das Feld \"r\" muss eine Liste aus höchstens 6 Zeichenketten sein.)")},
    {"TeilerVoltageMissing", R"({"op":"TeilerPress","r":["1"]})",
     Refused(R"(Das Feld \"uEingang\" fehlt.)")},
    {"ZielThreePairsInRange",
     R"({"op":"TeilerZiel","uEingang":"12","uZiel":"5","reihe":"E6","gesamtMin":"2000","gesamtMax":"2200"})",
     R"({"ok":true,"rows":[{"rOben":1000.0,"rUnten":1000.0,"uAus":6.0,"rObenText":"1k","rUntenText":"1k","uAusText":"6","abweichungMv":"1000","abweichungProzent":"20","strom":"6"},)"
     R"({"rOben":1500.0,"rUnten":680.0,"uAus":3.743119266055046,"rObenText":"1,5k","rUntenText":"680","uAusText":"3,743","abweichungMv":"-1256,881","abweichungProzent":"-25,138","strom":"5,505"},)"
     R"({"rOben":680.0,"rUnten":1500.0,"uAus":8.256880733944953,"rObenText":"680","rUntenText":"1,5k","uAusText":"8,257","abweichungMv":"3256,881","abweichungProzent":"65,138","strom":"5,505"}]})"},
    {"ZielWantedVoltageAboveInput", R"({"op":"TeilerZiel","uEingang":"5","uZiel":"6"})",
     Refused(
         R"(Die gewünschte Spannung muss zwischen 0 und der Eingangsspannung liegen!\rGenau 0 oder genau die Eingangsspannung liefert kein Spannungsteiler aus zwei Widerständen.)")},
    {"ZielUnknownSeries", R"({"op":"TeilerZiel","uEingang":"12","uZiel":"5","reihe":"E7"})",
     Refused(R"(Die Reihe „E7“ gibt es nicht!\rBitte E6, E12, E24, E48 oder E96 wählen.)")},
    {"ZielNoPairInRange",
     R"({"op":"TeilerZiel","uEingang":"12","uZiel":"5","reihe":" e6","gesamtMin":"1","gesamtMax":"5"})",
     Refused(
         R"(Keine zwei Widerstände der Reihe E6 ergeben zusammen 1 bis 5 Ohm!\rZwei Widerstände der Reihe ergeben zusammen 20 bis 13600000 Ohm, aber nicht jeden Wert dazwischen.)")},
    {"ZielRangeReversed",
     R"({"op":"TeilerZiel","uEingang":"12","uZiel":"5","gesamtMin":"2000","gesamtMax":"1000"})",
     Refused(
         R"(Der kleinste Gesamtwiderstand ist größer als der größte!\rBitte den Bereich von klein nach groß angeben, zum Beispiel 1000 bis 100000 Ohm.)")},
    {"ZielVoltageNoNumber", R"({"op":"TeilerZiel","uEingang":"12","uZiel":"x"})",
     R"({"ok":false,"error":"TypeMismatch"})"},
    {"ZielWantedVoltageMissing", R"({"op":"TeilerZiel","uEingang":"12"})",
     Refused(R"(Das Feld \"uZiel\" fehlt.)")},
    {"ZielSeriesAsNumber", R"({"op":"TeilerZiel","uEingang":"12","uZiel":"5","reihe":24})",
     Refused(R"(Das Feld \"reihe\" muss eine Zeichenkette sein.)")},
};
INSTANTIATE_TEST_SUITE_P(Presses, ExactAnswerTest, testing::ValuesIn(kPressCases),
                         [](const auto& info) { return info.param.name; });

const std::string kBaudRefused = Refused(
    R"(Das Feld \"baud\" muss eine Baudrate sein, eine ganze Zahl von 1 bis 2147483647 ohne Dezimalpunkt und Exponent, zum Beispiel 9600.)");

// The baud table on the wire: one rate with the timer window's line, a rate
// that no UBRR belongs to, the crystal read as the press reads it and
// refused in its words, and the rate refused as a field.
const ExactCase kBaudCases[] = {
    {"OneRateThatDoesNotWork", R"({"op":"BaudRates","quarz":"1","baud":9600})",
     R"({"ok":true,"crystalMHz":1.0,"crystalHz":1000000,"rows":[{"baud":9600,"normal":{"ubrr":6,"actualBaud":89285710,"errorPercent":-69940,"works":false},"u2x":{"ubrr":12,"actualBaud":96153850,"errorPercent":1600,"works":true},"texts":["9600","6","8928,571","-6,994","passt nicht: Grenze ±2 %","12","9615,385","+0,16","passt"]}],"baudHinweis":"Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. 4800 Baud: +0,16 %."})"},
    {"OneRateThatWorks", R"({"op":"BaudRates","quarz":"8","baud":9600})",
     R"({"ok":true,"crystalMHz":8.0,"crystalHz":8000000,"rows":[{"baud":9600,"normal":{"ubrr":51,"actualBaud":96153850,"errorPercent":1600,"works":true},"u2x":{"ubrr":103,"actualBaud":96153850,"errorPercent":1600,"works":true},"texts":["9600","51","9615,385","+0,16","passt","103","9615,385","+0,16","passt"]}],"baudHinweis":null})"},
    {"NoUbrrForTheRate", R"({"op":"BaudRates","quarz":"1","baud":1000000})",
     R"({"ok":true,"crystalMHz":1.0,"crystalHz":1000000,"rows":[{"baud":1000000,"normal":{"ubrr":-1,"actualBaud":null,"errorPercent":null,"works":false},"u2x":{"ubrr":-1,"actualBaud":null,"errorPercent":null,"works":false},"texts":["1000000","-","-","-","nicht möglich: UBRR wäre -1, mindestens 0","-","-","-","nicht möglich: UBRR wäre -1, mindestens 0"]}],"baudHinweis":"Mit 1 MHz lässt sich 1000000 Baud nicht einstellen (UBRR wäre -1, mindestens 0); RS232 arbeitet so nicht. 4800 Baud: +0,16 %."})"},
    {"CrystalTypedWithAPoint", R"({"op":"BaudRates","quarz":"7.3728","baud":115200})",
     R"({"ok":true,"crystalMHz":7.3728,"crystalHz":7372800,"rows":[{"baud":115200,"normal":{"ubrr":3,"actualBaud":1152000000,"errorPercent":0,"works":true},"u2x":{"ubrr":7,"actualBaud":1152000000,"errorPercent":0,"works":true},"texts":["115200","3","115200","0","passt","7","115200","0","passt"]}],"baudHinweis":null})"},
    {"NegativeCrystal", R"({"op":"BaudRates","quarz":"-1"})",
     Refused(
         R"(Die Quarzfrequenz darf nicht negativ sein!\rBitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.)")},
    {"CrystalOfZeroHz", R"({"op":"BaudRates","quarz":"0,0000004"})",
     Refused(
         R"(Die Quarzfrequenz ist so klein, dass sie auf ganze Hertz gerundet 0 Hz ergibt!\rBitte eine Frequenz in MHz eingeben, zum Beispiel 16 oder 7,3728.)")},
    {"CrystalOfZero", R"({"op":"BaudRates","quarz":"0"})", Fails("DivisionByZero")},
    {"CrystalNoNumber", R"({"op":"BaudRates","quarz":"16 MHz"})", Fails("TypeMismatch")},
    {"CrystalTooLarge", R"({"op":"BaudRates","quarz":"2147,4836475"})", Fails("Overflow")},
    {"CrystalAsNumber", R"({"op":"BaudRates","quarz":16})",
     Refused(R"(Das Feld \"quarz\" muss eine Zeichenkette sein.)")},
    {"CrystalMissing", R"({"op":"BaudRates","baud":9600})",
     Refused(R"(Das Feld \"quarz\" fehlt.)")},
    {"RateZero", R"({"op":"BaudRates","quarz":"16","baud":0})", kBaudRefused},
    {"RateNegative", R"({"op":"BaudRates","quarz":"16","baud":-9600})", kBaudRefused},
    {"RateBeyondInt32", R"({"op":"BaudRates","quarz":"16","baud":2147483648})", kBaudRefused},
    {"RateWithPoint", R"({"op":"BaudRates","quarz":"16","baud":9600.0})", kBaudRefused},
    {"RateAsText", R"({"op":"BaudRates","quarz":"16","baud":"9600"})", kBaudRefused},
    // The field is read before the crystal: a bad request, whatever the crystal.
    {"RateRefusedBeforeTheCrystal", R"({"op":"BaudRates","quarz":"x","baud":0})", kBaudRefused},
    {"TimerPressRateZero",
     R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000","timer":0,"piepser":false,"baud":0})",
     kBaudRefused},
    {"MakecodeRateAsText",
     R"({"op":"makecode","timerNumber":0,"prescaler":64,"crystalHz":16000000,"preload":6,"beeper":false,"baud":"19200"})",
     kBaudRefused},
};
INSTANTIATE_TEST_SUITE_P(Baud, ExactAnswerTest, testing::ValuesIn(kBaudCases),
                         [](const auto& info) { return info.param.name; });

// Without "baud", the standard rates: on a baud-rate crystal every one up to
// 230400 exact at both speeds, and the rows' texts those of the table.
TEST(AnswerLineBaudRates, TheStandardRatesOfACrystal) {
    const json answer = ParseAnswer(AnswerLine(R"({"op":"BaudRates","quarz":"3,6864"})"));
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_TRUE(answer["baudHinweis"].is_null());
    const json& rows = answer["rows"];
    const std::int32_t rates[] = {1200,  2400,  4800,   9600,   14400,  19200,  28800,  38400,
                                  57600, 76800, 115200, 230400, 250000, 500000, 1000000};
    ASSERT_EQ(rows.size(), std::size(rates));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        SCOPED_TRACE(row.dump());
        EXPECT_EQ(row["baud"], rates[i]);
        ASSERT_EQ(row["texts"].size(), 9u);
        EXPECT_EQ(row["texts"][0], std::to_string(rates[i]));
        if (rates[i] <= 230400) {
            for (const char* speed : {"normal", "u2x"}) {
                EXPECT_EQ(row[speed]["errorPercent"], 0);
                EXPECT_EQ(row[speed]["actualBaud"], std::int64_t{rates[i]} * 10000);
                EXPECT_EQ(row[speed]["works"], true);
            }
            EXPECT_EQ(row["texts"][4], "passt");
        } else {
            EXPECT_EQ(row["normal"]["works"], false);
            EXPECT_NE(row["texts"][4], "passt");
        }
    }
    EXPECT_EQ(rows[11]["normal"]["ubrr"], 0);              // 230400 Baud
    EXPECT_EQ(rows[13]["normal"]["actualBaud"], nullptr);  // 500000 Baud: UBRR -1
    EXPECT_EQ(rows[13]["u2x"]["ubrr"], 0);
}

// The program's baud rate in a press: "$baud" in the listing, the window's
// line where the rate does not work, the figures the same; 9600 when the
// request leaves it out.
TEST(AnswerLineTimerPress, TheProgramsBaudRate) {
    const auto press = [](const char* quarz, std::optional<std::int32_t> baud) {
        json request = {{"op", "TimerPress"}, {"quarz", quarz},   {"intAnzahl", "1000"},
                        {"timer", 0},         {"piepser", false}, {"modus", "vergleich"}};
        if (baud) {
            request["baud"] = *baud;
        }
        return ParseAnswer(AnswerLine(request.dump()));
    };
    const json standard = press("16", std::nullopt);
    EXPECT_TRUE(SameJson(standard, press("16", 9600))) << standard.dump();
    EXPECT_TRUE(standard["baudHinweis"].is_null());

    const json fast = press("16", 115200);
    EXPECT_EQ(fast["baudHinweis"],
              "Mit 16 MHz weicht 115200 Baud um -3,549 % ab; RS232 arbeitet so nicht "
              "zuverlässig. 76800 Baud: +0,16 %.");
    EXPECT_EQ(fast["timervorgabe"], standard["timervorgabe"]);
    EXPECT_EQ(fast["programm"], makecode(TimerSetup{.timerNumber = 0,
                                                    .prescaler = 64,
                                                    .crystalHz = 16000000,
                                                    .preload = 0,
                                                    .beeper = false,
                                                    .mode = TimerMode::Compare,
                                                    .compareValue = 249,
                                                    .baud = 115200}));

    // 9600 Baud on 1 MHz, as every program before has set it: the line.
    EXPECT_EQ(press("1", std::nullopt)["baudHinweis"],
              "Mit 1 MHz weicht 9600 Baud um -6,994 % ab; RS232 arbeitet so nicht zuverlässig. "
              "4800 Baud: +0,16 %.");
}

// makecode writes the rate it is given into "$baud", and 9600 without one.
TEST(AnswerLineProgram, TheBaudRateRow) {
    json request = {{"op", "makecode"},      {"timerNumber", 1}, {"prescaler", 256},
                    {"crystalHz", 16000000}, {"preload", 3036},  {"beeper", false}};
    const TimerSetup setup{.timerNumber = 1,
                           .prescaler = 256,
                           .crystalHz = 16000000,
                           .preload = 3036,
                           .beeper = false};
    EXPECT_EQ(ParseAnswer(AnswerLine(request.dump()))["text"], makecode(setup));
    request["baud"] = 19200;
    TimerSetup faster = setup;
    faster.baud = 19200;
    const json answer = ParseAnswer(AnswerLine(request.dump()));
    EXPECT_EQ(answer["text"], makecode(faster));
    EXPECT_NE(answer["text"].get<std::string>().find("\r\n$baud = 19200\r\n"), std::string::npos);
}

// A chosen setting: the figures the labels show, and the program that
// makecode writes for the setting with the beeper as asked.
TEST(AnswerLineTimerPress, ChosenSettingCarriesFiguresAndProgram) {
    for (const bool beeper : {false, true}) {
        const json request = {{"op", "TimerPress"},
                              {"quarz", "16"},
                              {"intAnzahl", "1000"},
                              {"timer", 0},
                              {"piepser", beeper}};
        const json answer = ParseAnswer(AnswerLine(request.dump()));
        const json expected = {
            {"ok", true},
            {"quarz", "16"},
            {"intAnzahl", "1000"},
            {"teiler", "64"},
            {"frequenz", "1000"},
            {"abstand", "1000"},
            {"timervorgabe", "6"},
            {"chipHinweis",
             "Am Chip erreicht dieses Programm zwischen 996,016 und 1000 Hz (-0,398 bis 0 %): die "
             "Interruptroutine setzt die Timervorgabe erst 62 bis 64 Takte nach dem Überlauf. "
             "Genau wird es im Vergleichsmodus (CTC)."},
            {"chip",
             {{"verlorenMin", 0},
              {"verlorenMax", 1},
              {"setztNachMin", 62},
              {"setztNachMax", 64},
              {"takteMin", 16000},
              {"takteMax", 16064},
              {"abstandMin", "1000"},
              {"abstandMax", "1004"},
              {"frequenzMin", "996,016"},
              {"frequenzMax", "1000"},
              {"abweichungMin", "-0,398"},
              {"abweichungMax", "0"},
              {"cpuProzent", "0,769"},
              {"kommtMit", true}}},
            {"baudHinweis", nullptr},
            {"programm", makecode(TimerSetup{.timerNumber = 0,
                                             .prescaler = 64,
                                             .crystalHz = 16000000,
                                             .preload = 6,
                                             .beeper = beeper})},
            {"dateiname", "timer0_16MHz_1000Hz.bas"},
            {"meldung", nullptr},
            {"fehler", nullptr},
        };
        EXPECT_TRUE(SameJson(expected, answer))
            << "expected " << expected.dump() << "\n     got " << answer.dump();
    }
}

// The two modes of one press: the overflow mode, named or left out, with what
// its program reaches on the chip, both ends of each figure; the compare
// mode with the compare value, its own listing and file name, and no chip
// figures, since its rate is the figures' own.
TEST(AnswerLineTimerPress, BothModes) {
    const auto press = [](const char* modus) {
        json request = {{"op", "TimerPress"},
                        {"quarz", "16"},
                        {"intAnzahl", "1000"},
                        {"timer", 1},
                        {"piepser", false}};
        if (modus != nullptr) {
            request["modus"] = modus;
        }
        return ParseAnswer(AnswerLine(request.dump()));
    };
    const json overflow = press(nullptr);
    EXPECT_TRUE(SameJson(overflow, press("ueberlauf"))) << overflow.dump();
    EXPECT_EQ(overflow["timervorgabe"], "49536");
    EXPECT_EQ(overflow["dateiname"], "timer1_16MHz_1000Hz.bas");
    EXPECT_EQ(overflow["chipHinweis"],
              "Am Chip erreicht dieses Programm zwischen 995,892 und 996,016 Hz (-0,411 bis "
              "-0,398 %): die Interruptroutine setzt die Timervorgabe erst 64 bis 66 Takte nach "
              "dem Überlauf. Genau wird es im Vergleichsmodus (CTC).");
    const json chip = {
        {"verlorenMin", 64},        {"verlorenMax", 66},         {"setztNachMin", 64},
        {"setztNachMax", 66},       {"takteMin", 16064},         {"takteMax", 16066},
        {"abstandMin", "1004"},     {"abstandMax", "1004,125"},  {"frequenzMin", "995,892"},
        {"frequenzMax", "996,016"}, {"abweichungMin", "-0,411"}, {"abweichungMax", "-0,398"},
        {"cpuProzent", "0,766"},    {"kommtMit", true}};
    EXPECT_TRUE(SameJson(chip, overflow["chip"])) << overflow["chip"].dump();

    const json compare = press("vergleich");
    const json expected = {
        {"ok", true},
        {"quarz", "16"},
        {"intAnzahl", "1000"},
        {"teiler", "1"},
        {"frequenz", "1000"},
        {"abstand", "1000"},
        {"timervorgabe", "15999"},
        {"chipHinweis", nullptr},
        {"chip", nullptr},
        {"baudHinweis", nullptr},
        {"programm", makecode(TimerSetup{.timerNumber = 1,
                                         .prescaler = 1,
                                         .crystalHz = 16000000,
                                         .preload = 0,
                                         .beeper = false,
                                         .mode = TimerMode::Compare,
                                         .compareValue = 15999})},
        {"dateiname", "timer1_16MHz_1000Hz_ctc.bas"},
        {"meldung", nullptr},
        {"fehler", nullptr},
    };
    EXPECT_TRUE(SameJson(expected, compare))
        << "expected " << expected.dump() << "\n     got " << compare.dump();
}

// Where the chip loses nothing, the figures are there and the line is not;
// where the program cannot keep up, the figures say so too.
TEST(AnswerLineTimerPress, ChipFiguresWithoutLineAndCannotKeepUp) {
    const json timer1 = ParseAnswer(AnswerLine(
        R"({"op":"TimerPress","quarz":"16","intAnzahl":"1","timer":1,"piepser":false})"));
    EXPECT_EQ(timer1["teiler"], "256");
    EXPECT_TRUE(timer1["chipHinweis"].is_null()) << timer1.dump();
    const json nothingLost = {
        {"verlorenMin", 0},        {"verlorenMax", 0},        {"setztNachMin", 64},
        {"setztNachMax", 66},      {"takteMin", 16000000},    {"takteMax", 16000000},
        {"abstandMin", "1000000"}, {"abstandMax", "1000000"}, {"frequenzMin", "1"},
        {"frequenzMax", "1"},      {"abweichungMin", "0"},    {"abweichungMax", "0"},
        {"cpuProzent", "0,001"},   {"kommtMit", true}};
    EXPECT_TRUE(SameJson(nothingLost, timer1["chip"])) << timer1["chip"].dump();

    const json fast = ParseAnswer(AnswerLine(
        R"({"op":"TimerPress","quarz":"16","intAnzahl":"1000000","timer":0,"piepser":false})"));
    EXPECT_EQ(fast["timervorgabe"], "240");
    ASSERT_TRUE(fast["chipHinweis"].is_string()) << fast.dump();
    EXPECT_TRUE(fast["chipHinweis"].get<std::string>().starts_with(
        "Am Chip kommt dieses Programm nicht mit: der Timer läuft schon alle 78 bis 80 Takte"))
        << fast["chipHinweis"];
    const json cannotKeepUp = {
        {"verlorenMin", 62},           {"verlorenMax", 64},      {"setztNachMin", 62},
        {"setztNachMax", 64},          {"takteMin", 78},         {"takteMax", 80},
        {"abstandMin", "4,875"},       {"abstandMax", "5"},      {"frequenzMin", "200000"},
        {"frequenzMax", "205128,205"}, {"abweichungMin", "-80"}, {"abweichungMax", "-79,487"},
        {"cpuProzent", "157,692"},     {"kommtMit", false}};
    EXPECT_TRUE(SameJson(cannotKeepUp, fast["chip"])) << fast["chip"].dump();
}

// makecode in compare mode: the compare listing with the value given, for
// both timers and the beeper; no preload is asked for.
TEST(AnswerLineProgram, CompareModeListing) {
    for (const std::uint8_t timer : {std::uint8_t{0}, std::uint8_t{1}}) {
        for (const bool beeper : {false, true}) {
            const json request = {{"op", "makecode"},  {"timerNumber", timer},
                                  {"prescaler", 64},   {"crystalHz", 16000000},
                                  {"mode", "Compare"}, {"compareValue", 249},
                                  {"beeper", beeper}};
            const json answer = ParseAnswer(AnswerLine(request.dump()));
            ASSERT_EQ(answer["ok"], true) << answer.dump();
            EXPECT_EQ(answer["text"].get<std::string>(),
                      makecode(TimerSetup{.timerNumber = timer,
                                          .prescaler = 64,
                                          .crystalHz = 16000000,
                                          .preload = 0,
                                          .beeper = beeper,
                                          .mode = TimerMode::Compare,
                                          .compareValue = 249}))
                << request.dump();
            EXPECT_NE(answer["text"].get<std::string>().find("Const Vergleichswert = 249\r\n"),
                      std::string::npos);
        }
    }
}

// Leaving out the series and the range means the dialog's defaults.
TEST(AnswerLineTeilerZiel, OptionalFieldsDefaultToTheDialogsStart) {
    const std::string given = AnswerLine(
        R"({"op":"TeilerZiel","uEingang":"5","uZiel":"3,3","reihe":"E24","gesamtMin":"1000","gesamtMax":"100000"})");
    ASSERT_TRUE(given.starts_with(R"({"ok":true,"rows":[{"rOben":4700.0,"rUnten":9100.0,)"))
        << given;
    EXPECT_EQ(AnswerLine(R"({"op":"TeilerZiel","uEingang":"5","uZiel":"3,3"})"), given);
    EXPECT_EQ(ParseAnswer(given)["rows"].size(), 10u);
}

const AnswerCase kMalformedCases[] = {
    {"NotJson", "kein json", kBad, "JSON"},
    {"TrailingText", R"({"op":"ToNumber","text":"1"} x)", kBad, "JSON"},
    {"Array", "[1,2]", kBad, "Objekt"},
    {"Number", "42", kBad, "Objekt"},
    {"NoOp", "{}", kBad, "\"op\""},
    {"OpNotText", R"({"op":5})", kBad, "\"op\""},
    {"UnknownOp", R"({"op":"Wurzel","x":4})", kBad, "\"op\""},
    {"OpNamesAreCaseSensitive", R"({"op":"tonumber","text":"1"})", kBad, "\"op\""},
    {"InvalidUtf8InText", "{\"op\":\"NormalizeComma\",\"text\":\"a\xff\"}", kBad, "JSON"},
    {"LoneSurrogate", R"({"op":"NormalizeComma","text":"\ud800"})", kBad, "JSON"},
    {"NumberBeyondDouble", R"({"op":"ToFixed4","x":1e400})", kBad, "double"},
    {"DeepNesting", std::string(100000, '['), kBad, "verschachtelt"},
    {"DeepNestingInIgnoredField",
     R"({"op":"ToInt32","x":1,"extra":)" + std::string(65, '[') + std::string(65, ']') + "}", kBad,
     "verschachtelt"},
    // Closing brackets without opening ones take the count no lower than
    // zero, where 2^31 of them would overflow it: 65 levels after them are
    // still too deep.
    {"DeepNestingAfterClosingBrackets", std::string(100, ']') + std::string(65, '['), kBad,
     "verschachtelt"},
    // Brackets inside a string, behind an escaped quote, are text, not nesting.
    {"BracketsInText", R"({"op":"NormalizeComma","text":"\"\\)" + std::string(100, '[') + "\"}",
     R"({"ok":true,"text":"\"\\)" + std::string(100, '[') + "\"}"},
    {"ExtraFieldsIgnored", R"({"op":"ToInt32","x":2.5,"id":7})", R"({"ok":true,"value":2})"},
};
INSTANTIATE_TEST_SUITE_P(Malformed, AnswerLineTest, testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return info.param.name; });

// The generated program comes through unchanged: UTF-8 umlauts, CR LF, the
// beeper rows.
TEST(AnswerLineProgram, CarriesTheWholeProgram) {
    for (const bool beeper : {false, true}) {
        const json request = {{"op", "makecode"},      {"timerNumber", 1}, {"prescaler", 256},
                              {"crystalHz", 16000000}, {"preload", 3036},  {"beeper", beeper}};
        const json answer = ParseAnswer(AnswerLine(request.dump()));
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        const auto text = answer["text"].get<std::string>();
        EXPECT_EQ(text, makecode(TimerSetup{.timerNumber = 1,
                                            .prescaler = 256,
                                            .crystalHz = 16000000,
                                            .preload = 3036,
                                            .beeper = beeper}));
        std::size_t rows = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + 2)) {
            ++rows;
        }
        EXPECT_EQ(rows, beeper ? 81u : 74u);
        EXPECT_NE(text.find("Config Timer1 = Timer, Prescale = 256\r\n"), std::string::npos);
        EXPECT_NE(text.find("' Timer Beispiel für das universelle Controllerboard\r\n"),
                  std::string::npos);
    }
}

// Candidates exist, but every one misses the accuracy limit: nothing is
// achieved, and the limits of an empty list do not apply either.
TEST(AnswerLineTimer, NoCandidateChosen) {
    const json answer = ParseAnswer(AnswerLine(
        R"({"op":"FindTimerSetting","crystalMHz":0.015625,"interruptsPerSecond":0.1518695137138171,"timerNumber":0})"));
    const json expected = {
        {"ok", true},
        {"candidates", json::array({{{"prescaler", 1024},
                                     {"ticks", 100},
                                     {"preload", 156},
                                     {"deviationUs", 31000},
                                     {"tickUs", 65536.0},
                                     {"compareValue", 0}}})},
        {"chosen", -1},
        {"crystalHz", 15625},
        {"intervalUs", 1'000'000.0 / 0.1518695137138171},
        {"frequencyHz", nullptr},
        {"achievedUs", nullptr},
        {"maxIntervalMs", nullptr},
        {"timer1Hint", nullptr},
        {"tooShort", false},
        {"mode", "Overflow"},
    };
    EXPECT_TRUE(SameJson(expected, answer))
        << "expected " << expected.dump() << "\n     got " << answer.dump();
}

// Doubles go out in the shortest form that reads back to the same value, and
// a whole number still reads as a double.
TEST(AnswerLineNumbers, DoublesInShortestFormThatReadsBack) {
    const struct {
        double value;
        std::string_view written;
    } cases[] = {
        {0.1, "0.1"},
        {2.0 / 3.0, "0.6666666666666666"},
        {1000.0, "1000.0"},
        {-0.0, "-0.0"},
        {123456789012345.0, "123456789012345.0"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        // 17 significant digits read back exactly; ToNumber takes the comma
        // and the exponent.
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), "%.16E", c.value);
        std::string german(text.data());
        std::replace(german.begin(), german.end(), '.', ',');

        const std::string answer = AnswerLine(json{{"op", "ToNumber"}, {"text", german}}.dump());
        EXPECT_EQ(answer, R"({"ok":true,"value":)" + std::string(c.written) + "}") << german;
        const json parsed = ParseAnswer(answer);
        ASSERT_TRUE(parsed["value"].is_number_float()) << answer;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed["value"].get<double>()),
                  std::bit_cast<std::uint64_t>(c.value))
            << answer;
    }
}

// Text comes back exactly, whatever it holds: every control character,
// quote, backslash, DEL, and characters of one to four UTF-8 bytes.
TEST(AnswerLineText, EveryCharacterComesBack) {
    std::string text;
    for (char c = 0; c < 0x20; ++c) {
        text += c;
        text += "\x7f\"\\a";
    }
    text += "\u00e4\u20ac\U0001D11E";
    const json answer =
        ParseAnswer(AnswerLine(json{{"op", "NormalizeComma"}, {"text", text}}.dump()));
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["text"].get<std::string>(), text);
}

std::vector<json> Answers(const std::string& out) {
    std::vector<json> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(json::parse(line));
    }
    return answers;
}

// The loop: answers in order, one line each, blank lines and CR LF handled,
// a last line without a line end still answered.
TEST(RunJsonLines, AnswersEveryNonBlankLineInOrder) {
    std::istringstream in(
        "{\"op\":\"ToInt32\",\"x\":1}\r\n"
        "\n"
        "  \t \r\n"
        "kaputt\n"
        "{\"op\":\"ToInt32\",\"x\":2}\r\n"
        "{\"op\":\"ToInt32\",\"x\":3}");
    std::ostringstream out;
    EXPECT_EQ(RunJsonLines(in, out), JsonLinesEnd::InputEnded);

    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_EQ(answers[0]["value"], 1);
    EXPECT_EQ(answers[1]["error"], "BadRequest");
    EXPECT_EQ(answers[2]["value"], 2);
    EXPECT_EQ(answers[3]["value"], 3);
    EXPECT_EQ(out.str().back(), '\n');
}

// A request padded with blanks to `bytes` bytes, without its line end.
std::string PaddedRequest(int x, std::size_t bytes) {
    std::string request = R"({"op":"ToInt32","x":)" + std::to_string(x) + "}";
    request.resize(bytes, ' ');
    return request;
}

// A line over the limit gets a refusal that names the limit, the line at the
// limit an answer, and the loop goes on after both, LF or CR LF.
TEST(RunJsonLines, RefusesALineOverTheLimitAndGoesOn) {
    std::istringstream in(PaddedRequest(1, 64) + "\r\n" + PaddedRequest(2, 65) + "\n" +
                          PaddedRequest(3, 64) + "\n" + PaddedRequest(4, 1000) + "\r\n" +
                          PaddedRequest(5, 30) + "\n" + PaddedRequest(6, 65));
    std::ostringstream out;
    EXPECT_EQ(RunJsonLines(in, out, 64), JsonLinesEnd::InputEnded);

    const json tooLong = json::parse(
        R"({"ok":false,"error":"BadRequest","message":"Die Zeile ist zu lang (mehr als 64 Bytes)."})");
    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 6u) << out.str();
    EXPECT_EQ(answers[0], json::parse(R"({"ok":true,"value":1})"));
    EXPECT_EQ(answers[1], tooLong);
    EXPECT_EQ(answers[2], json::parse(R"({"ok":true,"value":3})"));
    EXPECT_EQ(answers[3], tooLong);
    EXPECT_EQ(answers[4], json::parse(R"({"ok":true,"value":5})"));
    EXPECT_EQ(answers[5], tooLong);
}

// A read that fails ends the loop as a failure, not as the end of the input:
// the lines before it are answered, the one it cut is not.
TEST(RunJsonLines, EndsAtAReadThatFails) {
    ScriptedInput input({"{\"op\":\"ToInt32\",\"x\":1}\n{\"op\":\"ToInt32\",\"x\":2}"},
                        IoFailure{IoProblem::OutOfMemory, 12});
    std::istream in(&input);
    std::ostringstream out;
    EXPECT_EQ(RunJsonLines(in, out), JsonLinesEnd::InputFailed);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"value\":1}\n");
    ASSERT_TRUE(input.Failure().has_value());
    EXPECT_EQ(input.Failure()->problem, IoProblem::OutOfMemory);
}

// Takes `room` bytes and fails at the next one, like a disk that fills up.
class FillingBuffer final : public std::streambuf {
  public:
    explicit FillingBuffer(std::size_t room) : room_(room) {}
    std::string taken;

  private:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || taken.size() == room_) {
            return traits_type::eof();
        }
        taken += traits_type::to_char_type(c);
        return c;
    }

    std::size_t room_;
};

// An answer that cannot be written ends the loop: the next request is not
// read, let alone answered.
TEST(RunJsonLines, StopsAtTheFirstAnswerThatCannotBeWritten) {
    const std::string first = "{\"ok\":true,\"value\":1}\n";
    for (const std::size_t room : {std::size_t{0}, first.size() + 5}) {
        std::istringstream in(
            "{\"op\":\"ToInt32\",\"x\":1}\n"
            "{\"op\":\"ToInt32\",\"x\":2}\n"
            "{\"op\":\"ToInt32\",\"x\":3}\n"
            "{\"op\":\"ToInt32\",\"x\":4}\n");
        FillingBuffer buffer(room);
        std::ostream out(&buffer);
        EXPECT_EQ(RunJsonLines(in, out), JsonLinesEnd::OutputFailed);

        EXPECT_TRUE(out.bad());
        std::string next;
        ASSERT_TRUE(std::getline(in, next));
        EXPECT_EQ(next,
                  room == 0 ? "{\"op\":\"ToInt32\",\"x\":2}" : "{\"op\":\"ToInt32\",\"x\":3}");
        EXPECT_EQ(buffer.taken, room == 0 ? "" : first + "{\"ok\"");
    }
}

}  // namespace
}  // namespace brisko::cli
