// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/jsonl_operations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/json_writer.h"
#include "cli/jsonl_fields.h"
#include "cli/jsonl_refusal.h"
#include "core/baud_messages.h"
#include "core/baud_rate.h"
#include "core/baud_rate_table.h"
#include "core/calc_error.h"
#include "core/compare_search.h"
#include "core/conversions.h"
#include "core/divider.h"
#include "core/divider_design_press.h"
#include "core/divider_press.h"
#include "core/fixed4.h"
#include "core/interrupt_routine.h"
#include "core/milliohm.h"
#include "core/number_text.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_program.h"
#include "core/timer_search.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// The fields of a successful answer, "ok" first. Every text that reaches an
// answer is valid UTF-8, as PutString requires: request strings that the
// parser has validated (NormalizeComma only swaps ASCII characters), number
// texts, the program template and the messages.
class Answer {
  public:
    Answer() : object_(text_) { PutBool(object_.Field("ok"), true); }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    // Starts the field `name`; the caller puts its value into the result.
    std::string& Field(std::string_view name) { return object_.Field(name); }

    std::string Finish() && {
        object_.Close();
        return std::move(text_);
    }

  private:
    std::string text_;
    ObjectWriter object_;  // writes into text_, so it comes after it
};

std::string OpToNumber(const json& request) {
    const double value = ToNumber(StringField(request, "text"));
    Answer answer;
    PutDouble(answer.Field("value"), value);
    return std::move(answer).Finish();
}

std::string OpNormalizeComma(const json& request) {
    const std::string text = NormalizeComma(StringField(request, "text"));
    Answer answer;
    PutString(answer.Field("text"), text);
    return std::move(answer).Finish();
}

std::string OpToFixed4(const json& request) {
    const Fixed4 value = ToFixed4(DoubleField(request, "x"));
    Answer answer;
    PutInteger(answer.Field("count"), value.count);
    return std::move(answer).Finish();
}

std::string OpToInt32(const json& request) {
    const std::int32_t value = ToInt32(DoubleField(request, "x"));
    Answer answer;
    PutInteger(answer.Field("value"), value);
    return std::move(answer).Finish();
}

std::string OpToInt16(const json& request) {
    const std::int16_t value = ToInt16(DoubleField(request, "x"));
    Answer answer;
    PutInteger(answer.Field("value"), value);
    return std::move(answer).Finish();
}

std::string OpToByte(const json& request) {
    const std::uint8_t value = ToByte(IntegerField<std::int16_t>(request, "i"));
    Answer answer;
    PutInteger(answer.Field("value"), value);
    return std::move(answer).Finish();
}

std::string OpRunde(const json& request) {
    const Fixed4 value = Runde(Fixed4Field(request, "count"));
    Answer answer;
    PutInteger(answer.Field("count"), value.count);
    return std::move(answer).Finish();
}

std::string OpToText(const json& request) {
    const bool hasInt = request.contains("int");
    const bool hasDouble = request.contains("double");
    const bool hasFixed4 = request.contains("fixed4");
    if (hasInt + hasDouble + hasFixed4 != 1) {
        Refuse("ToText braucht genau eines der Felder \"int\", \"double\" und \"fixed4\".");
    }
    std::string text;
    if (hasInt) {
        text = ToText(IntegerField<std::int32_t>(request, "int"));
    } else if (hasDouble) {
        text = ToText(DoubleField(request, "double"));
    } else {
        text = ToText(Fixed4Field(request, "fixed4"));
    }
    Answer answer;
    PutString(answer.Field("text"), text);
    return std::move(answer).Finish();
}

// The operations named after the core's functions name the mode as the core
// does, in the field "mode"; TimerPress, which takes what the window's user
// chooses, names it in German, in "modus".
constexpr TimerModeWords kCoreModeWords{.overflow = "Overflow", .compare = "Compare"};
constexpr TimerModeWords kPressModeWords{.overflow = "ueberlauf", .compare = "vergleich"};

std::string_view CoreModeWord(TimerMode mode) {
    return mode == TimerMode::Compare ? kCoreModeWords.compare : kCoreModeWords.overflow;
}

void PutCandidate(std::string& out, const TimerCandidate& c) {
    ObjectWriter candidate(out);
    PutInteger(candidate.Field("prescaler"), c.prescaler);
    PutInteger(candidate.Field("ticks"), c.ticks);
    PutInteger(candidate.Field("preload"), c.preload);
    PutInteger(candidate.Field("deviationUs"), c.deviationUs);
    PutDouble(candidate.Field("tickUs"), c.tickUs);
    PutInteger(candidate.Field("compareValue"), c.compareValue);
    candidate.Close();
}

std::string OpFindTimerSetting(const json& request) {
    const double crystalMHz = DoubleField(request, "crystalMHz");
    const double interruptsPerSecond = DoubleField(request, "interruptsPerSecond");
    const auto timerNumber = IntegerField<std::uint8_t>(request, "timerNumber");
    const TimerMode mode = TimerModeField(request, "mode", kCoreModeWords);
    const TimerSearchResult result =
        FindSettingIn(mode, crystalMHz, interruptsPerSecond, timerNumber);

    Answer answer;
    ArrayWriter candidates(answer.Field("candidates"));
    for (const TimerCandidate& candidate : result.candidates) {
        PutCandidate(candidates.Item(), candidate);
    }
    candidates.Close();
    PutInteger(answer.Field("chosen"), result.chosen);
    PutInteger(answer.Field("crystalHz"), result.crystalHz);
    PutDouble(answer.Field("intervalUs"), result.intervalUs);
    // The achieved values exist only for a chosen candidate, the limits of the
    // timer only for an empty list; the rest is null rather than a stale 0.
    if (result.chosen >= 0) {
        PutInteger(answer.Field("frequencyHz"), result.frequencyHz.count);
        PutDouble(answer.Field("achievedUs"), result.achievedUs);
    } else {
        PutNull(answer.Field("frequencyHz"));
        PutNull(answer.Field("achievedUs"));
    }
    if (result.candidates.empty()) {
        PutDouble(answer.Field("maxIntervalMs"), result.maxIntervalMs);
        PutBool(answer.Field("timer1Hint"), result.timer1Hint);
    } else {
        PutNull(answer.Field("maxIntervalMs"));
        PutNull(answer.Field("timer1Hint"));
    }
    PutBool(answer.Field("tooShort"), result.tooShort);
    PutString(answer.Field("mode"), CoreModeWord(result.mode));
    return std::move(answer).Finish();
}

std::string OpMakecode(const json& request) {
    TimerSetup setup;
    setup.timerNumber = IntegerField<std::uint8_t>(request, "timerNumber");
    setup.prescaler = IntegerField<std::int16_t>(request, "prescaler");
    setup.crystalHz = IntegerField<std::int32_t>(request, "crystalHz");
    setup.mode = TimerModeField(request, "mode", kCoreModeWords);
    // Each mode's program writes one value into the timer; only that one is asked for.
    if (setup.mode == TimerMode::Compare) {
        setup.compareValue = IntegerField<std::int32_t>(request, "compareValue");
    } else {
        setup.preload = IntegerField<std::int32_t>(request, "preload");
    }
    setup.beeper = BoolField(request, "beeper");
    setup.baud = OptionalBaudField(request, "baud").value_or(kDefaultBaudRate);
    const std::string text = makecode(setup);
    Answer answer;
    PutString(answer.Field("text"), text);
    return std::move(answer).Finish();
}

std::string OpRechneTeiler(const json& request) {
    const Widerstaende r = ResistorsField(request, "r");
    const double u = DoubleField(request, "u");
    const TeilerErgebnis result = RechneTeiler(r, u);

    Answer answer;
    PutDouble(answer.Field("rGesamt"), result.rGesamt);
    PutBool(answer.Field("kurzschluss"), result.kurzschluss);
    if (result.kurzschluss) {
        PutNull(answer.Field("iGesamt"));
        PutNull(answer.Field("uR"));
    } else {
        PutInteger(answer.Field("iGesamt"), result.iGesamt.count);
        ArrayWriter voltages(answer.Field("uR"));
        for (const Fixed4 voltage : result.uR) {
            PutInteger(voltages.Item(), voltage.count);
        }
        voltages.Close();
    }
    return std::move(answer).Finish();
}

// A text of a press result, or null where the press did not write it.
void PutTextOrNull(std::string& out, const std::string* text) {
    if (text) {
        PutString(out, *text);
    } else {
        PutNull(out);
    }
}

void PutErrorKindOrNull(std::string& out, const CalcErrorKind* kind) {
    if (kind) {
        PutString(out, KindName(*kind));
    } else {
        PutNull(out);
    }
}

// What an overflow setting's program reaches on the chip, each figure as its
// smallest and its largest value: the shortest interval gives the fewest
// lost ticks and the highest frequency and deviation, the longest the rest.
// Texts as the window writes such figures.
void PutChipTiming(std::string& out, const OverflowChipTiming& chip) {
    const ChipInterval& shortest = chip.shortest;
    const ChipInterval& longest = chip.longest;
    ObjectWriter object(out);
    PutInteger(object.Field("verlorenMin"), shortest.lostTicks);
    PutInteger(object.Field("verlorenMax"), longest.lostTicks);
    PutInteger(object.Field("setztNachMin"), shortest.writeCycles);
    PutInteger(object.Field("setztNachMax"), longest.writeCycles);
    PutInteger(object.Field("takteMin"), shortest.cycles);
    PutInteger(object.Field("takteMax"), longest.cycles);
    PutString(object.Field("abstandMin"), ToText(shortest.intervalUs));
    PutString(object.Field("abstandMax"), ToText(longest.intervalUs));
    PutString(object.Field("frequenzMin"), ToText(longest.frequencyHz));
    PutString(object.Field("frequenzMax"), ToText(shortest.frequencyHz));
    PutString(object.Field("abweichungMin"), ToSignedText(longest.deviationPercent));
    PutString(object.Field("abweichungMax"), ToSignedText(shortest.deviationPercent));
    PutString(object.Field("cpuProzent"), ToText(chip.cpuSharePercent));
    PutBool(object.Field("kommtMit"), chip.keepsUp);
    object.Close();
}

// The timer window's press. Its outcome is the answer, a CalcError of the
// press included: "fehler" names its kind, and every part the press did not
// come to is null.
std::string OpTimerPress(const json& request) {
    TimerPressInput input;
    input.quarz = StringField(request, "quarz");
    input.intAnzahl = StringField(request, "intAnzahl");
    input.timerNumber = IntegerField<std::uint8_t>(request, "timer");
    if (input.timerNumber > 1) {
        Refuse("Das Feld \"timer\" muss 0 oder 1 sein.");
    }
    input.beeper = BoolField(request, "piepser");
    input.mode = TimerModeField(request, "modus", kPressModeWords);
    input.baud = OptionalBaudField(request, "baud").value_or(kDefaultBaudRate);
    const TimerPressResult press = RunTimerPress(input);

    const TimerSetting* setting = press.setting();
    const TimerMessage* message = press.message();
    Answer answer;
    PutString(answer.Field("quarz"), press.quarz);
    PutString(answer.Field("intAnzahl"), press.intAnzahl);
    PutTextOrNull(answer.Field("teiler"), setting ? &setting->figures.teiler : nullptr);
    PutTextOrNull(answer.Field("frequenz"), setting ? &setting->figures.frequenz : nullptr);
    PutTextOrNull(answer.Field("abstand"), setting ? &setting->figures.abstand : nullptr);
    PutTextOrNull(answer.Field("timervorgabe"), setting ? &setting->figures.timervorgabe : nullptr);
    // The line under the figures, where the window shows one.
    PutTextOrNull(answer.Field("chipHinweis"),
                  setting && !setting->chipNote.empty() ? &setting->chipNote : nullptr);
    if (setting && setting->chip) {
        PutChipTiming(answer.Field("chip"), *setting->chip);
    } else {
        PutNull(answer.Field("chip"));
    }
    // The line beside the figures when the program's baud rate does not work.
    PutTextOrNull(answer.Field("baudHinweis"),
                  setting && !setting->baudNote.empty() ? &setting->baudNote : nullptr);
    PutTextOrNull(answer.Field("programm"), setting ? &setting->program.text : nullptr);
    PutTextOrNull(answer.Field("dateiname"), setting ? &setting->program.fileName : nullptr);
    PutTextOrNull(answer.Field("meldung"), message ? &message->text : nullptr);
    PutErrorKindOrNull(answer.Field("fehler"), press.error());
    return std::move(answer).Finish();
}

// The divider window's press, with up to six resistor fields; the fields not
// given are empty, as in a window where they were left so.
std::string OpTeilerPress(const json& request) {
    DividerPressInput input;
    input.u = StringField(request, "uEingang");
    const std::vector<std::string> r = StringListField(request, "r", input.r.size());
    std::ranges::copy(r, input.r.begin());
    const DividerPressResult press = RunDividerPress(input);

    Answer answer;
    ArrayWriter fields(answer.Field("r"));
    for (const std::string& field : press.r) {
        PutString(fields.Item(), field);
    }
    fields.Close();
    PutTextOrNull(answer.Field("uEingang"), press.u ? &*press.u : nullptr);
    PutTextOrNull(answer.Field("rGesamt"), press.rGesamt());
    PutTextOrNull(answer.Field("iGesamt"), press.iGesamt());
    const std::span<const std::string> uR = press.uR();
    if (uR.empty()) {
        PutNull(answer.Field("uR"));
    } else {
        ArrayWriter voltages(answer.Field("uR"));
        for (const std::string& voltage : uR) {
            PutString(voltages.Item(), voltage);
        }
        voltages.Close();
    }
    PutTextOrNull(answer.Field("meldung"), press.message());
    PutErrorKindOrNull(answer.Field("fehler"), press.error());
    return std::move(answer).Finish();
}

void PutDesignRow(std::string& out, const DividerDesignRow& row) {
    ObjectWriter object(out);
    PutDouble(object.Field("rOben"), ToOhm(row.paar.rOben));
    PutDouble(object.Field("rUnten"), ToOhm(row.paar.rUnten));
    PutDouble(object.Field("uAus"), row.paar.uAus);
    PutString(object.Field("rObenText"), row.rOben);
    PutString(object.Field("rUntenText"), row.rUnten);
    PutString(object.Field("uAusText"), row.uAus);
    PutString(object.Field("abweichungMv"), row.abweichungMv);
    PutString(object.Field("abweichungProzent"), row.abweichungProzent);
    PutString(object.Field("strom"), row.strom);
    object.Close();
}

// Resistors of a series for a wanted voltage. A refused input is refused
// like a bad request, with the dialog's message; a CalcError fails as in
// every other calculation.
std::string OpTeilerZiel(const json& request) {
    DividerDesignInput input;
    input.uEingang = StringField(request, "uEingang");
    input.uZiel = StringField(request, "uZiel");
    if (const std::string* reihe = OptionalStringField(request, "reihe")) {
        input.reihe = *reihe;
    }
    if (const std::string* gesamtMin = OptionalStringField(request, "gesamtMin")) {
        input.gesamtMin = *gesamtMin;
    }
    if (const std::string* gesamtMax = OptionalStringField(request, "gesamtMax")) {
        input.gesamtMax = *gesamtMax;
    }
    const DividerDesignResult result = RunDividerDesign(input);
    if (const auto* meldung = std::get_if<DividerDesignMessage>(&result)) {
        Refuse(meldung->text);
    }
    if (const auto* kind = std::get_if<CalcErrorKind>(&result)) {
        throw CalcError(*kind);
    }
    Answer answer;
    ArrayWriter rows(answer.Field("rows"));
    for (const DividerDesignRow& row : std::get<std::vector<DividerDesignRow>>(result)) {
        PutDesignRow(rows.Item(), row);
    }
    rows.Close();
    return std::move(answer).Finish();
}

// One speed's setting: UBRR, and where a register holds it the rate reached
// and its error as Fixed4 counts; whether it works.
void PutBaudSetting(std::string& out, const BaudSetting& setting) {
    ObjectWriter object(out);
    PutInteger(object.Field("ubrr"), setting.ubrr);
    if (setting.actual) {
        PutInteger(object.Field("actualBaud"), setting.actual->baud.count);
        PutInteger(object.Field("errorPercent"), setting.actual->errorPercent.count);
    } else {
        PutNull(object.Field("actualBaud"));
        PutNull(object.Field("errorPercent"));
    }
    PutBool(object.Field("works"), Works(setting));
    object.Close();
}

void PutBaudRow(std::string& out, const BaudRateRow& row) {
    ObjectWriter object(out);
    PutInteger(object.Field("baud"), row.check.baud);
    PutBaudSetting(object.Field("normal"), row.check.normal);
    PutBaudSetting(object.Field("u2x"), row.check.u2x);
    ArrayWriter texts(object.Field("texts"));
    for (const std::string& text : row.texts) {
        PutString(texts.Item(), text);
    }
    texts.Close();
    object.Close();
}

// The baud table for a crystal typed as in ComboQuarz: the standard rates,
// or the one in "baud". A refused crystal is refused like a bad request,
// with the window's message; a CalcError fails as in every other
// calculation. For one rate, the line that the timer window shows when it
// is the program's and does not work.
std::string OpBaudRates(const json& request) {
    const std::string& quarz = StringField(request, "quarz");
    const std::optional<std::int32_t> baud = OptionalBaudField(request, "baud");
    // The table's own way from the texts: the rate, read already, as its text.
    const std::optional<std::string> baudText =
        baud ? std::optional<std::string>(ToText(*baud)) : std::nullopt;
    const BaudTableOutcome result = ListBaudRates(quarz, baudText);
    if (const auto* message = std::get_if<BaudMessage>(&result)) {
        Refuse(message->text);
    }
    if (const auto* kind = std::get_if<CalcErrorKind>(&result)) {
        throw CalcError(*kind);
    }
    const BaudTable& table = std::get<BaudTable>(result);
    Answer answer;
    PutDouble(answer.Field("crystalMHz"), table.crystal.crystalMHz);
    PutInteger(answer.Field("crystalHz"), table.crystal.crystalHz);
    ArrayWriter rows(answer.Field("rows"));
    for (const BaudRateRow& row : table.rows) {
        PutBaudRow(rows.Item(), row);
    }
    rows.Close();
    // One rate's figures are checked already: the line raises nothing.
    const std::string note =
        baud ? BaudRateNote(table.crystal.crystalMHz, table.crystal.crystalHz, *baud) : "";
    PutTextOrNull(answer.Field("baudHinweis"), note.empty() ? nullptr : &note);
    return std::move(answer).Finish();
}

struct Operation {
    std::string_view name;
    std::string (*answer)(const json& request);
};

constexpr std::array kOperations{
    Operation{"ToNumber", OpToNumber},
    Operation{"NormalizeComma", OpNormalizeComma},
    Operation{"ToFixed4", OpToFixed4},
    Operation{"ToInt32", OpToInt32},
    Operation{"ToInt16", OpToInt16},
    Operation{"ToByte", OpToByte},
    Operation{"Runde", OpRunde},
    Operation{"ToText", OpToText},
    Operation{"FindTimerSetting", OpFindTimerSetting},
    Operation{"makecode", OpMakecode},
    Operation{"RechneTeiler", OpRechneTeiler},
    Operation{"TimerPress", OpTimerPress},
    Operation{"TeilerPress", OpTeilerPress},
    Operation{"TeilerZiel", OpTeilerZiel},
    Operation{"BaudRates", OpBaudRates},
};

std::string UnknownOperationMessage() {
    std::string text = "Unbekannte Operation im Feld \"op\". Bekannt sind:";
    for (const Operation& op : kOperations) {
        text += ' ';
        text += op.name;
    }
    text += '.';
    return text;
}

}  // namespace

std::string AnswerRequest(const json& request) {
    if (!request.is_object()) {
        Refuse("Eine Anfrage muss ein JSON-Objekt sein.");
    }
    const std::string& op = StringField(request, "op");
    for (const Operation& operation : kOperations) {
        if (operation.name == op) {
            return operation.answer(request);
        }
    }
    Refuse(UnknownOperationMessage());
}

}  // namespace brisko::cli
