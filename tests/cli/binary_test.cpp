// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Runs the built brisko-cli as a script would: arguments, standard input and
// output, exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/timer_mode.h"
#include "core/timer_program.h"
#include "core/windows1252.h"
#include "run_cli.h"
#include "run_process.h"

namespace {

using nlohmann::json;

using brisko::test_support::CliRun;
using brisko::test_support::RunCli;
using brisko::test_support::Shown;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(CliBinary, Version) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "Brisko 1.00\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliBinary, HelpAlsoAfterACommand) {
    for (const auto& args : {std::vector<std::string>{"--help"}, {"timer", "16", "--help"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(run.out.starts_with("Aufruf: brisko-cli timer ")) << run.out;
        for (const char* part : {"brisko-cli timer", "--vergleich", "--baud", "brisko-cli teiler",
                                 "brisko-cli baud", "BaudRates", "--jsonl", "Exit-Status"}) {
            EXPECT_NE(run.out.find(part), std::string::npos) << part;
        }
    }
}

// The help opens with every call, one a line, and gives each command its
// subsection after a blank line, in the order of the calls, the exit
// statuses last.
TEST(CliBinary, HelpHasEveryCallAndEachCommandsSubsection) {
    const CliRun run = RunCli({"--help"});
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> calls{
        "Aufruf: brisko-cli timer [OPTION]... QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE",
        "  oder: brisko-cli teiler SPANNUNG [R1 [R2 ... R6]]",
        "  oder: brisko-cli teiler --ziel U_EIN U_AUS [--reihe E24] [--gesamt MIN MAX]",
        "  oder: brisko-cli baud QUARZ_MHZ [BAUD]",
        "  oder: brisko-cli --jsonl",
        "  oder: brisko-cli --help | --version",
        "",
    };
    ASSERT_GE(lines.size(), calls.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + calls.size()), calls);

    std::vector<std::string> headings;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].empty() && !lines[i].empty() && lines[i].back() == ':') {
            headings.push_back(lines[i]);
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "timer:", "teiler:", "baud:", "JSON-Zeilen:", "Zahlen in JSON-Zeilen:",
                            "Antworten auf JSON-Zeilen:", "Exit-Status:"}));
    EXPECT_TRUE(run.out.ends_with("  2  falscher Aufruf\n")) << run.out;
}

// Characters, not bytes: an umlaut takes one column.
std::size_t Columns(const std::string& utf8Line) {
    return static_cast<std::size_t>(std::count_if(utf8Line.begin(), utf8Line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A terminal of 80 columns shows the help, the candidates and the line of
// what the chip reaches without breaking a line, the longest tick times
// included.
TEST(CliBinary, LinesFit80Columns) {
    const std::vector<std::string> calls[] = {
        {"--help"},
        {"timer", "--kandidaten", "16", "1000"},
        {"timer", "--kandidaten", "--timer=1", "3.6864", "1000"},
        {"timer", "--kandidaten", "--timer=1", "16", "1"},
        {"timer", "--kandidaten", "--timer=1", "0,032768", "1"},
        {"timer", "--kandidaten", "--timer=1", "20", "0,5"},
        {"timer", "--kandidaten", "0.015625", "0.1518695137138171"},
        {"timer", "--kandidaten", "--vergleich", "--timer=1", "20", "0,5"},
        // Verdicts longer than a line.
        {"timer", "--kandidaten", "--vergleich", "16", "1000000"},
        {"timer", "--timer=1", "3,6864", "1000"},
        {"timer", "16", "1000000"},
        {"teiler", "--ziel", "5", "3,3", "--reihe", "E96"},
        {"teiler", "--ziel", "230", "0,001", "--reihe", "E6", "--gesamt", "10", "9990000"},
        // The widest figures and verdicts: UBRR beyond 4095, a rate of ten
        // digits, the line of a rate that cannot be set.
        {"baud", "1"},
        {"baud", "3,6864"},
        {"baud", "2000"},
        {"baud", "0,01"},
        {"baud", "1", "2147483647"},
        {"baud", "100", "1200"},
        {"timer", "--baud", "2147483647", "--kandidaten", "--timer=1", "0,032768", "1"},
    };
    for (const std::vector<std::string>& args : calls) {
        const CliRun run = RunCli(args);
        ASSERT_FALSE(run.out.empty()) << Shown(args);
        for (const std::string& line : Lines(run.out)) {
            EXPECT_LE(Columns(line), 80u) << Shown(args) << '\n' << line;
        }
    }
}

struct ExitCase {
    std::vector<std::string> args;
    int exitStatus;
    std::string outContains;
    std::string errContains;
};

TEST(CliBinary, ExitStatus) {
    const ExitCase cases[] = {
        {{"timer", "16", "1000"}, 0, "Verwendeter Prescaler (Teiler): 64\n", ""},
        {{"timer", "16", "0"}, 1, "", "(Fehlerart: DivisionByZero)"},
        {{"timer", "16", "1"}, 1, "", "16,384 Millisekunden"},
        {{"timer", "--vergleich", "16", "1000000"}, 1, "", "Im Vergleichsmodus käme alle 16 Takte"},
        {{"timer", "--vergleich", "--timer", "1", "16", "1000"}, 0, "Vergleichswert: 15999\n", ""},
        {{"teiler", "4.5", "1", "1"}, 0, "Spannung U1: 2,25\n", ""},
        {{"teiler", "10", "100", "-50"}, 0, "Spannung U1: -10\n", ""},
        {{"teiler", "5", "100", "-100"}, 0, "R Gesamt=0\nDas ist ein Kurzschluss :-)\n", ""},
        // After "--", --help is the voltage: no number, unread at a total of zero.
        {{"teiler", "--", "--help"}, 0, "R Gesamt=0\n", ""},
        {{"teiler", "12", "0,1", "0,2", "-0,3"}, 1, "", "(Fehlerart: Overflow)"},
        {{"teiler", "5", "--ziel", "6"}, 1, "", "zwischen 0 und der Eingangsspannung liegen!\n"},
        {{"teiler", "--ziel", "5", "3", "--reihe=E7"}, 1, "", "Die Reihe „E7“ gibt es nicht!\n"},
        {{"teiler", "--ziel", "5", "3", "--gesamt", "1", "5"}, 1, "", "zusammen 1 bis 5 Ohm!\n"},
        {{"teiler", "--ziel", "5", "x"}, 1, "", "(Fehlerart: TypeMismatch)"},
        {{"teiler", "--ziel", "5"}, 2, "", "Aufruf: brisko-cli teiler --ziel"},
        {{"teiler", "--ziel", "5", "3", "1"}, 2, "", "genau zwei Zahlen"},
        {{"teiler", "--ziel", "5", "3", "--reihe"}, 2, "", "Nach --reihe fehlt"},
        {{"teiler", "--ziel", "5", "3", "--gesamt", "1000"}, 2, "", "Nach --gesamt fehlen"},
        {{"teiler", "--ziel", "5", "3", "--piepser"}, 2, "", "Unbekannte Option --piepser."},
        {{"teiler", "5", "--reihe", "E6"}, 2, "", "Unbekannte Option --reihe."},
        {{"baud", "3,6864"}, 0, "  230400     0    230400           0  passt\n", ""},
        {{"baud", "16", "115200"}, 0, "76800 Baud: +0,16 %.\n", ""},
        {{"baud", "16", "0"}, 1, "", "Die Baudrate muss eine ganze Zahl größer als 0 sein!\n"},
        {{"baud", "-16"}, 1, "", "Die Quarzfrequenz darf nicht negativ sein!\n"},
        {{"baud", "16", "x"}, 1, "", "(Fehlerart: TypeMismatch)"},
        {{"baud"}, 2, "", "Aufruf: brisko-cli baud QUARZ_MHZ [BAUD]"},
        {{"timer", "--programm", "--baud", "19200", "16", "1000"}, 0, "\r\n$baud = 19200\r\n", ""},
        {{"timer", "--baud", "9600", "1", "1000"}, 0, "\nMit 1 MHz weicht 9600 Baud", ""},
        {{"timer", "--baud", "0", "16", "1000"}, 1, "", "Die Baudrate muss eine ganze Zahl"},
        {{"timer", "16", "1000", "--baud"}, 2, "", "Nach --baud fehlt"},
        {{}, 2, "", "Aufruf:"},
        {{"rechne"}, 2, "", "Aufruf:"},
        {{"timer", "16"}, 2, "", "Aufruf:"},
        {{"--jsonl", "x"}, 2, "", "Aufruf:"},
        {{"--version", "x"}, 2, "", "Aufruf:"},
    };
    for (const ExitCase& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string shown = Shown(c.args);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << shown;
        EXPECT_NE(run.out.find(c.outContains), std::string::npos) << shown << run.out;
        EXPECT_NE(run.err.find(c.errContains), std::string::npos) << shown << run.err;
        if (c.exitStatus != 0) {
            EXPECT_FALSE(run.err.empty()) << shown;
        }
    }
}

// The pairs as a table: a header, then one row each, the best first, every
// column right-aligned; the options may stand anywhere before "--".
TEST(CliBinary, TeilerZielTable) {
    const std::string table =
        "R_oben  R_unten  U_aus (V)  Abweichung (mV)  Abweichung (%)  Strom (mA)\n"
        "    1k       1k          6             1000              20           6\n"
        "  1,5k      680      3,743        -1256,881         -25,138       5,505\n"
        "   680     1,5k      8,257         3256,881          65,138       5,505\n";
    const std::vector<std::string> calls[] = {
        {"teiler", "--ziel", "12", "5", "--reihe", "E6", "--gesamt", "2000", "2200"},
        {"teiler", "--gesamt", "2000", "2200", "--reihe=e6", "12", "--ziel", "5"},
        {"teiler", "--ziel", "--reihe", "E6", "--gesamt", "2000", "2200", "--", "12", "5"},
    };
    for (const std::vector<std::string>& args : calls) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitStatus, 0) << Shown(args);
        EXPECT_EQ(run.out, table) << Shown(args);
        EXPECT_EQ(run.err, "") << Shown(args);
    }
    // By default E24 from 1 kOhm to 100 kOhm: ten rows under the header.
    const CliRun defaults = RunCli({"teiler", "--ziel", "5", "3,3"});
    EXPECT_EQ(defaults.exitStatus, 0);
    const std::vector<std::string> lines = Lines(defaults.out);
    ASSERT_EQ(lines.size(), 11u) << defaults.out;
    EXPECT_EQ(lines[1], "  4,7k     9,1k      3,297           -2,899          -0,088       0,362");
}

TEST(CliBinary, ProgramBytesWithCrLf) {
    for (const bool beeper : {false, true}) {
        std::vector<std::string> args{"timer", "--programm", "16", "1000"};
        if (beeper) {
            args.push_back("--piepser");
        }
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out,
                  brisko::ToWindows1252(brisko::makecode(brisko::TimerSetup{.timerNumber = 0,
                                                                            .prescaler = 64,
                                                                            .crystalHz = 16000000,
                                                                            .preload = 6,
                                                                            .beeper = beeper})));
        const std::vector<std::string> lines = Lines(run.out);
        EXPECT_EQ(lines.size(), beeper ? 81u : 74u);
        for (const std::string& line : lines) {
            ASSERT_TRUE(line.ends_with('\r')) << line;
        }
    }
}

// Redirected into a .bas file, the program is what the BASCOM-AVR IDE reads:
// Windows-1252, CR LF, no byte order mark; --utf8 keeps it as generated.
struct ProgramFileCase {
    std::vector<std::string> args;
    brisko::TimerSetup setup;
    bool utf8;
};

TEST(CliBinary, ProgramFileBytes) {
    const ProgramFileCase cases[] = {
        {{"timer", "--programm", "16", "1000"}, {0, 64, 16000000, 6, false}, false},
        {{"timer", "--programm", "--piepser", "16", "1000"}, {0, 64, 16000000, 6, true}, false},
        {{"timer", "--timer", "1", "--programm", "16", "1"},
         {1, 256, 16000000, 3036, false},
         false},
        {{"timer", "--timer=1", "--piepser", "--programm", "16", "1000"},
         {1, 1, 16000000, 49536, true},
         false},
        {{"timer", "--programm", "--utf8", "16", "1000"}, {0, 64, 16000000, 6, false}, true},
        {{"timer", "--utf8", "--piepser", "--programm", "16", "1000"},
         {0, 64, 16000000, 6, true},
         true},
        {{"timer", "--vergleich", "--programm", "16", "1000"},
         {0, 64, 16000000, 0, false, brisko::TimerMode::Compare, 249},
         false},
        {{"timer", "--timer=1", "--piepser", "--programm", "--vergleich", "16", "1000"},
         {1, 1, 16000000, 0, true, brisko::TimerMode::Compare, 15999},
         false},
        {{"timer", "--vergleich", "--utf8", "--programm", "--timer", "1", "16", "1"},
         {1, 256, 16000000, 0, false, brisko::TimerMode::Compare, 62499},
         true},
    };
    for (const ProgramFileCase& c : cases) {
        const std::string shown = Shown(c.args);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitStatus, 0) << shown;
        EXPECT_EQ(run.err, "") << shown;
        const std::string generated = brisko::makecode(c.setup);
        EXPECT_EQ(run.out, c.utf8 ? generated : brisko::ToWindows1252(generated)) << shown;
        EXPECT_FALSE(run.out.starts_with("\xEF\xBB\xBF")) << shown;
        EXPECT_TRUE(run.out.ends_with("   Return\r\n\r\n")) << shown;
        EXPECT_EQ(Lines(run.out).size(), c.setup.beeper ? 81u : 74u) << shown;
        // Every comment's "für" in the IDE's code page: ü is the one byte FC.
        EXPECT_NE(run.out.find(c.utf8 ? "f\xC3\xBCr" : "f\xFCr"), std::string::npos) << shown;
        if (!c.utf8) {
            for (const char byte : run.out) {
                const auto code = static_cast<unsigned char>(byte);
                EXPECT_TRUE(code < 0x80 || code == 0xE4 || code == 0xF6 || code == 0xFC ||
                            code == 0xDF)
                    << shown << "byte " << static_cast<int>(code);
            }
        }
    }
}

// A request padded with blanks to `bytes` bytes, without its line end.
std::string PaddedRequest(int x, std::size_t bytes) {
    std::string request = R"({"op":"ToInt32","x":)" + std::to_string(x) + "}";
    request.resize(bytes, ' ');
    return request;
}

// A session with blank, malformed, huge, too long and deeply nested lines:
// one answer per request line, in order, and a normal end. A line is at
// most 1 MiB long, without its line end.
TEST(CliBinary, JsonLinesSession) {
    const std::string bigText(1'000'000, '.');
    constexpr std::size_t kLimit = 1'048'576;
    std::string input;
    input += R"({"op":"ToInt32","x":1})"
             "\n";
    input += "\n   \r\n";
    input += "{\"op\":\"NormalizeComma\",\"text\":\"" + bigText + "\"}\r\n";
    input += "kein json\n";
    input += std::string(5'000'000, '{') + "\n";
    input += std::string(100'000, '[') + "\n";
    input += "{\"op\":\"NormalizeComma\",\"text\":\"\xc3\x28\"}\n";
    input += "{\"op\":\"NormalizeComma\",\"text\":\"" + std::string(5'000'000, '.') + "\"}\n";
    input += PaddedRequest(3, kLimit) + "\r\n";
    input += PaddedRequest(4, kLimit + 1) + "\n";
    input += R"({"op":"FindTimerSetting","crystalMHz":16,"interruptsPerSecond":0,"timerNumber":0})"
             "\n";
    input += R"({"op":"ToInt32","x":2})";  // no line end after the last line

    const CliRun run = RunCli({"--jsonl"}, input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 11u);
    std::vector<json> answers;
    for (const std::string& line : lines) {
        answers.push_back(json::parse(line));
    }
    EXPECT_EQ(answers[0], json::parse(R"({"ok":true,"value":1})"));
    ASSERT_EQ(answers[1]["ok"], true);
    EXPECT_EQ(answers[1]["text"], std::string(bigText.size(), ','));
    for (const std::size_t refused : {2, 3, 4, 5, 6, 8}) {
        EXPECT_EQ(answers[refused]["error"], "BadRequest") << refused;
    }
    for (const std::size_t tooLong : {3, 6, 8}) {
        EXPECT_EQ(answers[tooLong]["message"], "Die Zeile ist zu lang (mehr als 1048576 Bytes).")
            << tooLong;
    }
    EXPECT_EQ(answers[7], json::parse(R"({"ok":true,"value":3})"));
    EXPECT_EQ(answers[9], json::parse(R"({"ok":false,"error":"DivisionByZero"})"));
    EXPECT_EQ(answers[10], json::parse(R"({"ok":true,"value":2})"));
}

// Each answer comes out before the next request is written, so a script can
// hold a conversation with one running process.
TEST(CliBinary, JsonLinesAnswersBeforeTheInputEnds) {
    brisko::test_support::PipedProcess cli(BRISKO_CLI_PATH, {"--jsonl"});
    ASSERT_TRUE(cli.started());

    for (const int x : {7, 8}) {
        const std::string request = R"({"op":"ToInt16","x":)" + std::to_string(x) + "}\n";
        ASSERT_TRUE(cli.Write(request));
        std::string answer;
        ASSERT_TRUE(cli.ReadLine(answer, std::chrono::seconds(10))) << "no answer to " << request;
        EXPECT_EQ(json::parse(answer)["value"], x);
    }
    cli.CloseInput();
    EXPECT_EQ(cli.Wait(), 0);
}

// Output that cannot be written is no result: the program says so and ends
// with status 1, whatever it found. A call that writes nothing to standard
// output does not notice that there is none.
TEST(CliBinary, ClosedStandardOutput) {
    using brisko::test_support::OutputEnd;
    const std::string lost =
        "brisko-cli: Die Ausgabe konnte nicht geschrieben werden: Die Standardausgabe ist "
        "geschlossen.\n";
    for (const auto& [args, input] : brisko::test_support::WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::Closed, ""});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, lost) << Shown(args);
    }

    const CliRun usage = RunCli({"rechne"}, "", {OutputEnd::Closed, ""});
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_TRUE(usage.err.starts_with("brisko-cli: Unbekannter Befehl rechne.\n")) << usage.err;
    const CliRun message = RunCli({"timer", "16", "1"}, "", {OutputEnd::Closed, ""});
    EXPECT_EQ(message.exitStatus, 1);
    EXPECT_TRUE(message.err.starts_with("Mit diesem Timer")) << message.err;
    EXPECT_EQ(message.err.find("Ausgabe"), std::string::npos) << message.err;
}

// Input that cannot be read is no end of the input: the program says so and
// ends with status 1. A call that reads no input does not notice that there
// is none.
TEST(CliBinary, ClosedStandardInput) {
    using brisko::test_support::InputEnd;
    const CliRun jsonl = RunCli({"--jsonl"}, "", {}, {InputEnd::Closed, ""});
    EXPECT_EQ(jsonl.exitStatus, 1);
    EXPECT_EQ(jsonl.out, "");
    EXPECT_EQ(jsonl.err,
              "brisko-cli: Die Eingabe konnte nicht gelesen werden: Die Standardeingabe ist "
              "geschlossen.\n");

    const CliRun timer = RunCli({"timer", "16", "1000"}, "", {}, {InputEnd::Closed, ""});
    EXPECT_EQ(timer.exitStatus, 0);
    EXPECT_EQ(timer.err, "");
}

}  // namespace
