#include "jsonl.h"

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "calc_error.h"
#include "conversions.h"
#include "divider.h"
#include "fixed4.h"
#include "number_text.h"
#include "timer_program.h"
#include "timer_search.h"

namespace brisko::cli {
namespace {

using nlohmann::json;

// ---------------------------------------------------------------------------
// Refusals

// A line that is no understandable request. The message goes out in German.
struct BadRequest {
    std::string message;
};

[[noreturn]] void Refuse(std::string message) {
    throw BadRequest{std::move(message)};
}

// No request nests deeper than an object holding a list. Every level costs the
// parser a heap node, so a line of millions of '[' is refused before parsing.
constexpr int kMaxDepth = 64;

bool NestsTooDeep(std::string_view line) {
    int depth = 0;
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
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Writing answers

template <std::integral T>
void PutInteger(std::string& out, T value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

template <std::integral T>
std::string IntegerText(T value) {
    std::string text;
    PutInteger(text, value);
    return text;
}

// The shortest text that reads back to the same double. A whole number keeps
// a ".0" so that a reader still sees a double ("1000.0", "-0.0").
void PutDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no such numbers; no operation hands them out
        return;
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

void PutBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void PutNull(std::string& out) {
    out += "null";
}

// Every text that reaches an answer is valid UTF-8: request strings that the
// parser has validated (NormalizeComma only swaps ASCII characters), number
// texts, the program template and the messages. So only the characters JSON
// requires are escaped, and the stretches between them are copied whole.
void PutString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plain = 0;  // start of the stretch not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                // The other control characters as \u00XX.
                std::array<char, 2> hex{'0', '0'};
                const auto end = hex.data() + hex.size();
                const auto result = std::to_chars(hex.data() + (c < 0x10 ? 1 : 0), end, c, 16);
                out += "\\u00";
                out.append(hex.data(), result.ptr);
                break;
            }
        }
    }
    out.append(text, plain);
    out += '"';
}

// Collects the fields of a successful answer, "ok" first.
class Answer {
  public:
    Answer() : text_("{\"ok\":true") {}

    // Starts the field `name`; the caller appends its value to the result.
    std::string& Field(std::string_view name) {
        text_ += ",\"";
        text_ += name;
        text_ += "\":";
        return text_;
    }

    std::string Finish() && {
        text_ += '}';
        return std::move(text_);
    }

  private:
    std::string text_;
};

std::string CalcErrorAnswer(CalcErrorKind kind) {
    std::string text = "{\"ok\":false,\"error\":\"";
    text += KindName(kind);
    text += "\"}";
    return text;
}

std::string BadRequestAnswer(std::string_view message) {
    std::string text = "{\"ok\":false,\"error\":\"BadRequest\",\"message\":";
    PutString(text, message);
    text += '}';
    return text;
}

// ---------------------------------------------------------------------------
// Reading request fields

std::string Quoted(std::string_view name) {
    std::string text = "\"";
    text += name;
    text += '"';
    return text;
}

const json& RequiredField(const json& request, std::string_view name) {
    const auto it = request.find(name);
    if (it == request.end()) {
        Refuse("Das Feld " + Quoted(name) + " fehlt.");
    }
    return *it;
}

// Any JSON number: integer, float, or an integer too large for 64 bits.
double ToDouble(const json& value, std::string_view name) {
    if (!value.is_number()) {
        Refuse("Das Feld " + Quoted(name) + " muss eine Zahl sein.");
    }
    return value.get<double>();
}

double DoubleField(const json& request, std::string_view name) {
    return ToDouble(RequiredField(request, name), name);
}

// Only integer-typed JSON numbers ("7", not "7.0" or "7e0"), within T.
template <std::integral T>
T ToInteger(const json& value, std::string_view name) {
    if (!value.is_number_integer()) {
        Refuse("Das Feld " + Quoted(name) +
               " muss eine ganze Zahl sein (ohne Dezimalpunkt und Exponent).");
    }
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
    Refuse("Das Feld " + Quoted(name) + " muss zwischen " +
           IntegerText(std::numeric_limits<T>::min()) + " und " +
           IntegerText(std::numeric_limits<T>::max()) + " liegen.");
}

template <std::integral T>
T IntegerField(const json& request, std::string_view name) {
    return ToInteger<T>(RequiredField(request, name), name);
}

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

// ---------------------------------------------------------------------------
// Operations: every field is read and checked before the core is called, so
// a calculation error always belongs to a well-formed request.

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

void PutCandidate(std::string& out, const TimerCandidate& c) {
    out += "{\"prescaler\":";
    PutInteger(out, c.prescaler);
    out += ",\"ticks\":";
    PutInteger(out, c.ticks);
    out += ",\"preload\":";
    PutInteger(out, c.preload);
    out += ",\"deviationUs\":";
    PutInteger(out, c.deviationUs);
    out += ",\"tickUs\":";
    PutDouble(out, c.tickUs);
    out += '}';
}

std::string OpFindTimerSetting(const json& request) {
    const double crystalMHz = DoubleField(request, "crystalMHz");
    const double interruptsPerSecond = DoubleField(request, "interruptsPerSecond");
    const auto timerNumber = IntegerField<std::uint8_t>(request, "timerNumber");
    const TimerSearchResult result = FindTimerSetting(crystalMHz, interruptsPerSecond, timerNumber);

    Answer answer;
    std::string& candidates = answer.Field("candidates");
    candidates += '[';
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        if (i > 0) {
            candidates += ',';
        }
        PutCandidate(candidates, result.candidates[i]);
    }
    candidates += ']';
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
    return std::move(answer).Finish();
}

std::string OpMakecode(const json& request) {
    TimerSetup setup;
    setup.timerNumber = IntegerField<std::uint8_t>(request, "timerNumber");
    setup.prescaler = IntegerField<std::int16_t>(request, "prescaler");
    setup.crystalHz = IntegerField<std::int32_t>(request, "crystalHz");
    setup.preload = IntegerField<std::int32_t>(request, "preload");
    setup.beeper = BoolField(request, "beeper");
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
        std::string& voltages = answer.Field("uR");
        voltages += '[';
        for (std::size_t k = 0; k < result.uR.size(); ++k) {
            if (k > 0) {
                voltages += ',';
            }
            PutInteger(voltages, result.uR[k].count);
        }
        voltages += ']';
    }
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

json ParseRequest(std::string_view line) {
    if (NestsTooDeep(line)) {
        Refuse("Die Zeile ist zu tief verschachtelt (mehr als " + IntegerText(kMaxDepth) +
               " Ebenen).");
    }
    try {
        return json::parse(line);
    } catch (const json::parse_error& e) {
        Refuse("Die Zeile ist kein gültiges JSON (Fehler bei Byte " + IntegerText(e.byte) + ").");
    } catch (const json::out_of_range&) {
        Refuse("Die Zeile enthält eine Zahl außerhalb des Bereichs eines double.");
    }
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
