// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/commands.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/divider_design_command.h"
#include "cli/option_words.h"
#include "cli/usage_error.h"
#include "cli/wrapped_text.h"
#include "core/baud_rate.h"
#include "core/baud_rate_table.h"
#include "core/calc_error.h"
#include "core/divider_press.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/overloaded.h"
#include "core/timer_mode.h"
#include "core/timer_press.h"
#include "core/timer_search.h"
#include "core/timer_setting_list.h"
#include "core/windows1252.h"

namespace brisko::cli {
namespace {

constexpr std::string_view kTimerUsage =
    "brisko-cli timer [--timer 0|1] [--vergleich] [--piepser] [--baud BAUD] [--kandidaten | "
    "--programm [--utf8]] QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE";
constexpr std::string_view kDividerUsage = "brisko-cli teiler SPANNUNG [R1 [R2 ... R6]]";

int CalcFailure(std::ostream& err, CalcErrorKind kind) {
    err << TerminalText(ErrorMessage(kind)) << '\n';
    return kExitNoResult;
}

// ---------------------------------------------------------------------------
// timer

struct TimerRequest {
    std::uint8_t timerNumber = 0;
    TimerMode mode = TimerMode::Overflow;
    bool beeper = false;
    bool candidates = false;
    bool program = false;
    bool utf8 = false;  // the program as generated, not in Windows-1252
    // The program's baud rate as written after --baud; none for the default.
    std::optional<std::string_view> baud;
    OutputTarget target = OutputTarget::FileOrPipe;
    std::vector<std::string_view> numbers;
};

// The problem with the command line, if there is one.
std::optional<std::string> ParseTimerArgs(std::span<const std::string_view> args,
                                          TimerRequest& request) {
    CommandWords words = SplitOptionWords(args, {"--timer", "--baud"});
    for (const OptionWord& option : words.options) {
        std::optional<std::string_view> timer;
        if (option.name == "--timer") {
            if (!option.value) {
                return "Nach --timer fehlt die Timernummer (0 oder 1).";
            }
            timer = option.value;
        } else if (option.name.starts_with("--timer=")) {
            timer = option.name.substr(std::string_view("--timer=").size());
        } else if (option.name == "--vergleich") {
            request.mode = TimerMode::Compare;
        } else if (option.name == "--piepser") {
            request.beeper = true;
        } else if (option.name == "--kandidaten") {
            request.candidates = true;
        } else if (option.name == "--programm") {
            request.program = true;
        } else if (option.name == "--utf8") {
            request.utf8 = true;
        } else if (option.name == "--baud") {
            if (!option.value) {
                return "Nach --baud fehlt die Baudrate, zum Beispiel 19200.";
            }
            request.baud = option.value;
        } else if (option.name.starts_with("--baud=")) {
            request.baud = option.name.substr(std::string_view("--baud=").size());
        } else {
            return "Unbekannte Option " + std::string(option.name) + ".";
        }
        if (timer) {
            if (*timer != "0" && *timer != "1") {
                return "--timer erwartet 0 oder 1, nicht \"" + std::string(*timer) + "\".";
            }
            request.timerNumber = *timer == "1" ? 1 : 0;
        }
    }
    request.numbers = std::move(words.numbers);
    if (request.candidates && request.program) {
        return "--kandidaten und --programm schließen sich aus.";
    }
    if (request.numbers.size() != 2) {
        return "timer erwartet genau zwei Zahlen: QUARZ_MHZ und INTERRUPTS_PRO_SEKUNDE.";
    }
    return std::nullopt;
}

// What the value that the program writes is called: the preload of the
// overflow mode, or the compare value.
std::string_view TimerValueName(TimerMode mode) {
    return mode == TimerMode::Compare ? "Vergleichswert" : "Timervorgabewert";
}

// A line of the list, broken for the terminal: at two blanks' indent, and
// where it goes on, at six, apart from the figures below it at four.
void PrintIndented(std::ostream& out, std::string_view line) {
    const std::string wrapped = WrappedText(line, kTerminalColumns - 6);
    std::string_view rest = wrapped;
    std::string_view indent = "  ";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        out << indent << rest.substr(0, end) << '\n';
        rest.remove_prefix(std::min(end + 1, rest.size()));
        indent = "      ";
    }
}

// The rows of the list of all settings for the request's timer and mode:
// every prescaler its search weighed, in scan order, the one that ended the
// scan included, with the list's figures and verdict. Four lines each, in
// the list's words and units; a prescaler that gave no candidate has its
// verdict alone, and a timer whose search failed the list's reason. The list
// always has a row for the timer and mode.
void PrintCandidates(std::ostream& out, const TimerPressInput& input) {
    std::vector<TimerSettingRow> rows = ListTimerSettings(input);
    std::erase_if(rows, [&input](const TimerSettingRow& row) {
        return row.timerNumber != input.timerNumber || row.mode != input.mode;
    });
    out << "Kandidaten:\n";
    for (const TimerSettingRow& row : rows) {
        const auto& texts = row.texts;
        if (row.prescaler == 0) {
            PrintIndented(out, texts[kColumnBewertung]);
            continue;
        }
        PrintIndented(out, "Prescaler " + texts[kColumnTeiler] + ": " + texts[kColumnBewertung]);
        if (texts[kColumnTimervorgabe] == kNoSettingText) {
            continue;
        }
        const auto entry = [&texts](TimerSettingColumn column) {
            return std::string(kTimerSettingColumns[column]) + ": " + texts[column];
        };
        out << "    " << TimerValueName(input.mode) << ": " << texts[kColumnTimervorgabe] << ", "
            << entry(kColumnAbweichung) << "\n    " << entry(kColumnFrequenz) << ", "
            << entry(kColumnAbstand) << "\n    " << entry(kColumnAmChip) << '\n';
    }
}

// A chosen setting: the program alone, or the four results as the window
// shows them, after the candidates when they were asked for, and below them,
// as in the window, the line of what the overflow program reaches on the
// chip where that differs, and the line that says the program's baud rate
// does not work with the crystal. Each is one long sentence: it stands after
// a blank line, broken for the terminal.
int PrintSetting(std::ostream& out, const TimerRequest& request, const TimerPressInput& input,
                 const TimerSetting& setting) {
    if (request.program) {
        // The program as generated, CR LF included, which a terminal shows
        // as line ends too. Redirected into a .bas file, it is in
        // Windows-1252 and its German comments show in the IDE as written.
        const std::string& text = setting.program.text;
        out << (ChooseProgramEncoding(request.utf8, request.target) == ProgramEncoding::Utf8
                    ? text
                    : ToWindows1252(text));
        return kExitResult;
    }
    if (request.candidates) {
        PrintCandidates(out, input);
        out << '\n';
    }
    const TimerFigures& figures = setting.figures;
    out << "Verwendeter Prescaler (Teiler): " << figures.teiler << '\n'
        << TimerValueName(setting.search.mode) << ": " << figures.timervorgabe << '\n'
        << "Genauest mögliche Frequenz in Hz: " << figures.frequenz << '\n'
        << "Interrupt erfolgt im Abstand von (in us): " << figures.abstand << '\n';
    if (!setting.chipNote.empty()) {
        out << '\n' << WrappedText(TerminalText(setting.chipNote)) << '\n';
    }
    // The window's line beside the results when the program's rate does not
    // work with the crystal.
    if (!setting.baudNote.empty()) {
        out << '\n' << WrappedText(TerminalText(setting.baudNote)) << '\n';
    }
    return kExitResult;
}

}  // namespace

std::string TerminalText(std::string_view message) {
    std::string text(message);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

ProgramEncoding ChooseProgramEncoding(bool utf8Option, OutputTarget target) {
    return utf8Option || target == OutputTarget::Terminal ? ProgramEncoding::Utf8
                                                          : ProgramEncoding::Windows1252;
}

int RunTimerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                    OutputTarget target) {
    TimerRequest request;
    request.target = target;
    if (const auto problem = ParseTimerArgs(args, request)) {
        return UsageError(err, *problem, kTimerUsage);
    }

    // The rate is read before the press, which takes it as a number.
    std::int32_t baud = kDefaultBaudRate;
    if (request.baud) {
        try {
            // A point is a comma, as in the other numbers: 19.200 is no whole rate.
            const auto rate = ReadBaudRate(NormalizeComma(*request.baud));
            if (const auto* refusal = std::get_if<BaudMessage>(&rate)) {
                err << TerminalText(refusal->text) << '\n';
                return kExitNoResult;
            }
            baud = std::get<std::int32_t>(rate);
        } catch (const CalcError& error) {
            return CalcFailure(err, error.kind());
        }
    }

    // The timer window's press, with the two numbers for its two fields.
    const TimerPressInput input{
        .quarz = std::string(request.numbers[0]),
        .intAnzahl = std::string(request.numbers[1]),
        .timerNumber = request.timerNumber,
        .beeper = request.beeper,
        .mode = request.mode,
        .baud = baud,
    };
    const TimerPressResult press = RunTimerPress(input);
    return std::visit(
        Overloaded{
            [&](const TimerSetting& setting) { return PrintSetting(out, request, input, setting); },
            [&](const TimerMessage& message) {
                // A refused input has no search and so no candidates.
                if (request.candidates && message.search) {
                    PrintCandidates(out, input);
                }
                err << TerminalText(message.text) << '\n';
                return kExitNoResult;
            },
            [&](CalcErrorKind kind) { return CalcFailure(err, kind); },
        },
        press.outcome);
}

int RunDividerCommand(std::span<const std::string_view> args, std::ostream& out,
                      std::ostream& err) {
    const CommandWords words = SplitOptionWords(args);
    if (std::ranges::find(words.options, "--ziel", &OptionWord::name) != words.options.end()) {
        return RunDividerDesignCommand(args, out, err);
    }
    if (!words.options.empty()) {
        return UsageError(err, "Unbekannte Option " + std::string(words.options.front().name) + ".",
                          kDividerUsage);
    }
    const std::vector<std::string_view>& numbers = words.numbers;
    DividerPressInput input;
    if (numbers.empty()) {
        return UsageError(err, "Die Spannung fehlt.", kDividerUsage);
    }
    if (numbers.size() > input.r.size() + 1) {
        return UsageError(err, "Höchstens sechs Widerstände.", kDividerUsage);
    }

    // The divider window's press. A missing resistor is an empty field, a
    // plain wire. Each result is printed in the order the window writes it,
    // so a failing step leaves the lines before it standing.
    input.u = numbers[0];
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
        input.r[k] = numbers[k + 1];
    }
    const DividerPressResult press = RunDividerPress(input);
    if (const std::string* rGesamt = press.rGesamt()) {
        out << "R Gesamt=" << *rGesamt << '\n';
    }
    if (const std::string* message = press.message()) {
        out << TerminalText(*message) << '\n';
        return kExitResult;
    }
    if (const std::string* iGesamt = press.iGesamt()) {
        out << "I Gesamt (mA)=" << *iGesamt << '\n';
    }
    const std::span<const std::string> uR = press.uR();
    for (std::size_t row = 0; row < uR.size(); ++row) {
        out << "Spannung U" << row + 1 << ": " << uR[row] << '\n';
    }
    if (const CalcErrorKind* kind = press.error()) {
        return CalcFailure(err, *kind);
    }
    return kExitResult;
}

}  // namespace brisko::cli
