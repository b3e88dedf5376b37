#include "commands.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc_error.h"
#include "divider.h"
#include "messages.h"
#include "number_text.h"
#include "timer_program.h"
#include "timer_search.h"
#include "windows1252.h"

namespace brisko::cli {
namespace {

constexpr std::string_view kTimerUsage =
    "brisko-cli timer [--timer 0|1] [--piepser] [--kandidaten | --programm [--utf8]] "
    "QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE";
constexpr std::string_view kTeilerUsage = "brisko-cli teiler SPANNUNG [R1 [R2 ... R6]]";

int UsageError(std::ostream& err, std::string_view problem, std::string_view usage) {
    err << "brisko-cli: " << problem << "\nAufruf: " << usage << "\nHilfe: brisko-cli --help\n";
    return kExitUsageError;
}

int CalcFailure(std::ostream& err, const CalcError& error) {
    err << TerminalText(ErrorMessage(error.kind())) << '\n';
    return kExitNoResult;
}

bool IsOption(std::string_view word) {
    return word.size() > 2 && word.starts_with("--");
}

// A number typed with a decimal point reads as if typed with a comma, as in
// the windows' input fields.
double ReadNumber(std::string_view text) {
    return ToNumber(NormalizeComma(text));
}

// ---------------------------------------------------------------------------
// timer

struct TimerRequest {
    std::uint8_t timerNumber = 0;
    bool beeper = false;
    bool candidates = false;
    bool program = false;
    bool utf8 = false;  // the program as generated, not in Windows-1252
    std::vector<std::string_view> numbers;
};

// The problem with the command line, if there is one.
std::optional<std::string> ParseTimerArgs(std::span<const std::string_view> args,
                                          TimerRequest& request) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (optionsEnded || !word.starts_with("--")) {
            request.numbers.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string_view> timer;
        if (word == "--timer") {
            if (i + 1 == args.size()) {
                return "Nach --timer fehlt die Timernummer (0 oder 1).";
            }
            timer = args[++i];
        } else if (word.starts_with("--timer=")) {
            timer = word.substr(std::string_view("--timer=").size());
        } else if (word == "--piepser") {
            request.beeper = true;
        } else if (word == "--kandidaten") {
            request.candidates = true;
        } else if (word == "--programm") {
            request.program = true;
        } else if (word == "--utf8") {
            request.utf8 = true;
        } else {
            return "Unbekannte Option " + std::string(word) + ".";
        }
        if (timer) {
            if (*timer != "0" && *timer != "1") {
                return "--timer erwartet 0 oder 1, nicht \"" + std::string(*timer) + "\".";
            }
            request.timerNumber = *timer == "1" ? 1 : 0;
        }
    }
    if (request.candidates && request.program) {
        return "--kandidaten und --programm schließen sich aus.";
    }
    if (request.numbers.size() != 2) {
        return "timer erwartet genau zwei Zahlen: QUARZ_MHZ und INTERRUPTS_PRO_SEKUNDE.";
    }
    return std::nullopt;
}

void PrintCandidates(std::ostream& out, const TimerSearchResult& result) {
    if (result.candidates.empty()) {
        out << "Kandidaten: keine\n";
        return;
    }
    out << "Kandidaten:\n";
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const TimerCandidate& c = result.candidates[i];
        out << "  Prescaler " << ToText(c.prescaler) << ": " << ToText(c.ticks) << " Takte zu "
            << ToText(c.tickUs) << " us, Timervorgabewert " << ToText(c.preload) << ", Abweichung "
            << ToText(c.deviationUs) << " us";
        if (static_cast<std::ptrdiff_t>(i) == result.chosen) {
            out << " (gewählt)";
        }
        out << '\n';
    }
}

}  // namespace

std::string TerminalText(std::string_view message) {
    std::string text(message);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

int RunTimerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    TimerRequest request;
    if (const auto problem = ParseTimerArgs(args, request)) {
        return UsageError(err, *problem, kTimerUsage);
    }

    TimerSearchResult result;
    try {
        const double crystalMHz = ReadNumber(request.numbers[0]);
        if (crystalMHz < 0.0) {
            err << TerminalText(NegativeCrystalMessage()) << '\n';
            return kExitNoResult;
        }
        // An empty count is taken as 1, as the timer window fills its empty field.
        const std::string_view count = request.numbers[1].empty() ? "1" : request.numbers[1];
        const double interruptsPerSecond = ReadNumber(count);
        result = FindTimerSetting(crystalMHz, interruptsPerSecond, request.timerNumber);
    } catch (const CalcError& error) {
        return CalcFailure(err, error);
    }

    if (request.candidates) {
        PrintCandidates(out, result);
    }
    if (result.chosen < 0) {
        err << TerminalText(NoTimerSettingMessage(result)) << '\n';
        return kExitNoResult;
    }
    const TimerCandidate& chosen = result.candidates[static_cast<std::size_t>(result.chosen)];
    if (request.program) {
        // The program as generated, CR LF included. By default in Windows-1252,
        // which the BASCOM-AVR IDE reads: redirected into a .bas file, its
        // German comments show there as written.
        const std::string program = makecode(TimerSetup{
            .timerNumber = request.timerNumber,
            .prescaler = chosen.prescaler,
            .crystalHz = result.crystalHz,
            .preload = chosen.preload,
            .beeper = request.beeper,
        });
        out << (request.utf8 ? program : ToWindows1252(program));
        return kExitResult;
    }
    if (request.candidates) {
        out << '\n';
    }
    out << "Verwendeter Prescaler (Teiler): " << ToText(chosen.prescaler) << '\n'
        << "Timervorgabewert: " << ToText(chosen.preload) << '\n'
        << "Genauest mögliche Frequenz in Hz: " << ToText(result.frequencyHz) << '\n'
        << "Interrupt erfolgt im Abstand von (in us): " << ToText(result.achievedUs) << '\n';
    return kExitResult;
}

int RunTeilerCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::vector<std::string_view> numbers;
    bool optionsEnded = false;
    for (const std::string_view word : args) {
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsOption(word)) {
            return UsageError(err, "Unbekannte Option " + std::string(word) + ".", kTeilerUsage);
        } else {
            numbers.push_back(word);
        }
    }
    Widerstaende r{};
    if (numbers.empty()) {
        return UsageError(err, "Die Spannung fehlt.", kTeilerUsage);
    }
    if (numbers.size() > r.size() + 1) {
        return UsageError(err, "Höchstens sechs Widerstände.", kTeilerUsage);
    }

    // The order of the divider window: the resistors are read and summed one
    // by one, the total is shown, and the voltage is read only when the total
    // is not zero. Each result is printed as soon as it exists, so a failing
    // step leaves the lines before it standing.
    try {
        double rGesamt = 0.0;
        for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
            // A missing or empty resistor is a plain wire.
            const std::string_view text = numbers[k + 1];
            r[k] = text.empty() ? 0.0 : ReadNumber(text);
            rGesamt = RechneRGesamt(r);
        }
        out << "R Gesamt=" << ToText(rGesamt) << '\n';
        if (rGesamt == 0.0) {
            out << TerminalText(ShortCircuitMessage()) << '\n';
            return kExitResult;
        }
        const double u = ReadNumber(numbers[0]);
        const double strom = RechneStrom(u, rGesamt);
        // Each value is computed before its caption is written: a step that
        // fails must not leave a caption without its value.
        const std::string iGesamt = ToText(RechneIGesamt(strom));
        out << "I Gesamt (mA)=" << iGesamt << '\n';
        for (int row = 1; row <= static_cast<int>(r.size()); ++row) {
            const std::string voltage = ToText(RechneUR(r, row, rGesamt, strom));
            out << "Spannung U" << row << ": " << voltage << '\n';
        }
    } catch (const CalcError& error) {
        return CalcFailure(err, error);
    }
    return kExitResult;
}

}  // namespace brisko::cli
