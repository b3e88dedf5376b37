// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// brisko-cli: the calculations of Brisko for scripts and terminals.

#include <algorithm>
#include <array>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "brisko_version.h"
#include "cli/baud_command.h"
#include "cli/commands.h"
#include "cli/jsonl.h"
#include "cli/option_words.h"
#include "cli/standard_streams.h"
#include "cli/usage_error.h"
#include "core/messages.h"

namespace {

// The help. help2man writes the man page brisko-cli.1 from it when the
// program is built (resources/brisko-cli.h2m.in adds what the help does not
// say) and reads its layout: the "Aufruf:" and "oder:" lines are the
// synopsis, a line that ends in ":" heads a subsection, and an indented line
// with two spaces after its first words is an entry (an option, an
// operation) whose description goes on in lines indented to where it starts.
// Help() puts it together: the synopsis from the commands' table, this
// introduction, each command's part in the table's order, the exit statuses.

constexpr std::string_view kIntroduction =
    R"(Die Rechnungen von Brisko, dem Rechner für AVR-Timer und Spannungsteiler, für
Skripte und Terminals. Zahlen werden mit Dezimalkomma geschrieben (3,6864); ein
Punkt zählt wie in den Eingabefeldern der Fenster als Komma (3.6864), auch in
einer Baudrate (115.200 ist keine ganze Zahl). Negative Zahlen sind als
Argumente erlaubt (teiler 10 100 -50). Die erreichte Frequenz und Baudrate,
Strom, Spannungen und Abweichungen in mV und % sind gerundet: erst auf vier,
dann auf drei Nachkommastellen, beim zweiten Mal eine Hälfte aufwärts; die
letzte Stelle kann darum um eins von einmaligem Runden abweichen (0,116474 mA
wird 0,117). Optionen beginnen mit "--" und dürfen zwischen den Zahlen stehen;
"--" beendet die Optionen.

  --help         zeigt diese Hilfe und endet
  --version      zeigt "Brisko" und die Versionsnummer und endet
)";

constexpr std::string_view kTimerHelp = R"(timer:
  Sucht Prescaler und Timervorgabewert für INTERRUPTS_PRO_SEKUNDE
  Timer-Interrupts bei einem Quarz von QUARZ_MHZ MHz und gibt die vier
  Ergebnisse aus, wie das Timer-Fenster sie zeigt. Im Überlaufmodus (Vorgabe)
  setzt die Interruptroutine die Timervorgabe erst einige Takte nach dem
  Überlauf; verliert der Timer dabei Takte, steht nach einer Leerzeile, welche
  Frequenz das Programm am Chip erreicht oder dass es nicht mitkommt. Passt
  keine Einstellung, steht die Meldung des Fensters auf der
  Standardfehlerausgabe (Exit-Status 1). Ein leeres INTERRUPTS_PRO_SEKUNDE
  ("") zählt wie im Fenster als 1. Sind beide Zahlen gelesen, werden eine
  negative Quarzfrequenz und eine, die auf ganze Hertz gerundet 0 Hz ergibt
  (bis 0,0000005 MHz), abgelehnt (Exit-Status 1).

  --timer 0|1    Timer0 (8 Bit, Vorgabe) oder Timer1 (16 Bit); auch --timer=1
  --vergleich    Vergleichsmodus (CTC) statt Überlaufmodus: der Timer beginnt
                 am Vergleichswert von selbst wieder bei 0, so erreicht das
                 Programm am Chip genau die berechnete Frequenz; statt des
                 Timervorgabewerts steht der Vergleichswert da, --programm
                 gibt das Programm für den Vergleichsmodus aus. Kämen die
                 Interrupts schneller, als das Programm sie bedienen kann,
                 steht die Meldung auf der Standardfehlerausgabe
                 (Exit-Status 1).
  --piepser      das erzeugte Programm schaltet auch den Piepser um
                 (wirkt nur mit --programm)
  --baud BAUD    die Baudrate, die das Programm mit $baud einstellt (Vorgabe
                 9600); auch --baud=19200. Passt die Baudrate nicht zum Quarz
                 (wie bei "baud" unten), steht nach den Ergebnissen und einer
                 Leerzeile, wie weit sie abweicht und welche übliche Baudrate
                 passt; das gilt auch für die Vorgabe 9600 (etwa bei 1 MHz).
                 Das Programm setzt sie trotzdem. Eine Baudrate, die keine
                 ganze Zahl über 0 ist, wird vor der Rechnung abgelehnt
                 (Exit-Status 1).
  --kandidaten   zeigt vor den Ergebnissen jeden Prescaler, den die Suche der
                 Betriebsart für den Timer prüft, bis zu dem, der sie beendet,
                 mit den Werten und der Bewertung der Liste aller
                 Einstellungen im Timer-Fenster: gewählt, möglich oder passt
                 nicht und warum (nicht zusammen mit --programm)
  --programm     gibt nur das erzeugte BASCOM-AVR-Programm aus, mit den
                 Zeilenenden CR LF und ohne BOM; in eine Datei oder Pipe in
                 Windows-1252 (ANSI, wie die BASCOM-AVR-IDE es liest), z. B.:
                 brisko-cli timer --programm 16 1000 > timer.bas
                 In ein Terminal (unter Windows eine Konsole) kommt es als
                 Text wie die übrigen Ausgaben (UTF-8), so dass die Umlaute
                 dort lesbar sind.
  --utf8         das Programm auch in eine Datei oder Pipe in UTF-8 statt
                 Windows-1252 (wirkt nur mit --programm); die übrigen Ausgaben
                 sind immer UTF-8
)";

constexpr std::string_view kDividerHelp = R"(teiler:
  Spannung SPANNUNG (Volt) an bis zu sechs Widerständen R1 bis R6 (Ohm) in
  Reihe; fehlende Widerstände zählen als 0 (Draht). Gibt R Gesamt, den Strom in
  mA und die Spannungen U1 bis U6 gegen Masse aus. Ist R Gesamt 0, folgt die
  Kurzschlussmeldung; das ist ein Ergebnis (Exit-Status 0). Ein Widerstand darf
  k (Kiloohm, auch K) oder M (Megaohm) hinter der Zahl tragen (4,7k, 10k, 1M)
  oder im Code der Bauteile stehen, in dem R, k oder M das Komma ersetzt (2R2,
  0R47, 4k7, 1M5); in diesen Formen ohne Vorzeichen.

  Mit --ziel: die zehn besten Paare aus R_oben (vom Eingang zum Ausgang) und
  R_unten (vom Ausgang nach Masse) aus einer E-Reihe für die Spannung U_AUS aus
  U_EIN, das beste zuerst, als Tabelle mit der erreichten Spannung, ihrer
  Abweichung in mV und % und dem Strom in mA. Liegt U_AUS nicht zwischen 0 und
  U_EIN oder gibt es im Bereich kein Paar, steht die Meldung auf der
  Standardfehlerausgabe (Exit-Status 1).

  --ziel         entwirft einen Teiler für U_AUS aus U_EIN
  --reihe E24    die E-Reihe: E6, E12, E24 (Vorgabe), E48 oder E96; auch
                 --reihe=E12
  --gesamt MIN MAX
                 der Bereich für R_oben + R_unten in Ohm, beide Grenzen
                 eingeschlossen (Vorgabe 1000 bis 100000); wie die
                 Widerstände auch 1k oder 4k7
)";

constexpr std::string_view kBaudHelp = R"(baud:
  Zeigt für einen Quarz von QUARZ_MHZ MHz (gelesen wie im Timer-Fenster) für
  die üblichen Baudraten von 1200 bis 1000000 UBRR, die erreichte Baudrate,
  ihre Abweichung in % und ob sie passt, in zwei Tabellen: bei normaler
  Geschwindigkeit (U2X = 0), die $baud einstellt, und bei doppelter (U2X = 1).
  Eine Baudrate passt, wenn sie um höchstens ±2 % (mit U2X ±1,5 %) abweicht,
  wie die Datenblätter der ATmega es für 8 Datenbits empfehlen. UBRR hat 12 Bit;
  läge es unter 0 oder über 4095, ist die Baudrate nicht möglich. Mit BAUD
  steht nur diese Baudrate da, ein Wert je Zeile, und passt sie bei normaler
  Geschwindigkeit nicht, danach die übliche Baudrate, die am nächsten liegt und
  passt. Eine negative Quarzfrequenz, eine, die 0 Hz ergibt, und eine BAUD, die
  keine ganze Zahl über 0 ist, werden abgelehnt (Exit-Status 1).
)";

constexpr std::string_view kJsonLinesHelp = R"(JSON-Zeilen:
  brisko-cli --jsonl liest je Zeile ein JSON-Objekt von der Standardeingabe und
  schreibt je Zeile ein JSON-Objekt als Antwort, in derselben Reihenfolge, jede
  Antwort sofort. Leere Zeilen werden übersprungen; Zeilenenden LF oder CR LF.
  Eine Zeile darf höchstens 1048576 Bytes (1 MiB) lang sein, ohne ihr
  Zeilenende; eine längere wird bis zu ihrem Ende überlesen und mit BadRequest
  beantwortet, dann geht es mit der nächsten weiter. Am Ende der Eingabe endet
  das Programm mit Exit-Status 0; lässt sich eine Antwort nicht schreiben oder
  die Eingabe nicht lesen, endet es dort mit Exit-Status 1.

  Anfrage: {"op": NAME, Felder...}; unbekannte weitere Felder werden ignoriert.
  Die Operationen mit ihren Feldern und, nach "->", ihren Ergebnisfeldern:

  ToNumber          text (Zeichenkette) -> value
  NormalizeComma    text -> text
  ToFixed4          x (Zahl) -> count
  ToInt32, ToInt16  x -> value
  ToByte            i (-32768 bis 32767) -> value
  Runde             count -> count
  ToText            genau eines von int (32 Bit), double, fixed4 (count)
                    -> text
  FindTimerSetting  crystalMHz, interruptsPerSecond, timerNumber (0 bis 255),
                    wahlweise mode ("Overflow", Vorgabe, oder "Compare" für
                    den Vergleichsmodus) -> candidates (prescaler, ticks,
                    preload, deviationUs, tickUs, compareValue), chosen,
                    crystalHz, intervalUs, frequencyHz, achievedUs,
                    maxIntervalMs, timer1Hint, tooShort, mode
  makecode          timerNumber, prescaler (16 Bit), crystalHz (32 Bit),
                    wahlweise mode (wie oben), preload (32 Bit, im
                    Überlaufmodus) oder compareValue (32 Bit, im
                    Vergleichsmodus), beeper (true/false), wahlweise baud
                    (Vorgabe 9600) -> text (CR LF)
  RechneTeiler      r (Liste aus sechs Zahlen), u -> rGesamt, kurzschluss,
                    iGesamt, uR (sechs counts)
  TimerPress        quarz, intAnzahl (Texte wie im Timer-Fenster getippt),
                    timer (0 oder 1), piepser (true/false), wahlweise modus
                    ("ueberlauf", Vorgabe, oder "vergleich") und baud (die
                    Baudrate des Programms, Vorgabe 9600) -> quarz,
                    intAnzahl (wie das Fenster sie zurückschreibt), teiler,
                    frequenz, abstand, timervorgabe (Texte der Ergebnisfelder;
                    im Vergleichsmodus der Vergleichswert), chipHinweis (die
                    Zeile des Fensters dazu, was das Programm am Chip
                    erreicht), chip (im Überlaufmodus: verlorenMin,
                    verlorenMax (verlorene Timertakte), setztNachMin,
                    setztNachMax (Takte vom Überlauf, bis die Timervorgabe
                    gesetzt ist), takteMin, takteMax, abstandMin, abstandMax
                    (us), frequenzMin, frequenzMax (Hz), abweichungMin,
                    abweichungMax (%), cpuProzent (Texte), kommtMit
                    (true/false)), baudHinweis (die Zeile des Fensters, wenn
                    die Baudrate nicht zum Quarz passt), programm (CR LF),
                    dateiname, meldung, fehler (ART)
  TeilerPress       uEingang, r (Liste aus bis zu sechs Texten, R1 zuerst;
                    fehlende sind leer) -> r (so weit gelesen, wie das Fenster
                    sie zurückschreibt), uEingang, rGesamt, iGesamt, uR (Texte,
                    so weit berechnet), meldung, fehler (ART)
  TeilerZiel        uEingang, uZiel, wahlweise reihe (E24), gesamtMin (1000),
                    gesamtMax (100000), alle als Texte -> rows (das beste Paar
                    zuerst: rOben, rUnten (Ohm), uAus (Volt), rObenText,
                    rUntenText, uAusText, abweichungMv, abweichungProzent,
                    strom (die Texte des Dialogs))
  BaudRates         quarz (Text wie im Timer-Fenster getippt), wahlweise baud
                    (ohne: die üblichen Baudraten) -> crystalMHz, crystalHz,
                    rows (baud, normal und u2x (je ubrr, actualBaud und
                    errorPercent (counts), works (true/false)), texts (die
                    neun Texte: Baudrate, dann UBRR, erreichte Baudrate,
                    Abweichung in % und Bewertung normal und mit U2X)),
                    baudHinweis (bei baud die Zeile des Timer-Fensters, wenn
                    die Baudrate bei normaler Geschwindigkeit nicht passt)

Zahlen in JSON-Zeilen:
  Zahlenfelder nehmen jede JSON-Zahl; ganzzahlige Felder (i, count, int,
  fixed4, timerNumber, prescaler, crystalHz, preload, compareValue, baud) nur
  ganze JSON-Zahlen ohne Dezimalpunkt und Exponent (7, nicht 7.0 oder 7e0) im
  Bereich des Felds; baud von 1 bis 2147483647. Ein Fixed4-Wert ist "count",
  die Anzahl der Zehntausendstel (2,001 = 20010). Werte, die es nicht gibt,
  sind null (frequencyHz und achievedUs ohne gewählte Einstellung,
  maxIntervalMs und timer1Hint bei Kandidaten, iGesamt und uR beim
  Kurzschluss; chipHinweis, wo der Timer keine Takte verliert, chip im
  Vergleichsmodus; baudHinweis, wo die Baudrate passt; actualBaud und
  errorPercent, wo UBRR nicht möglich ist; bei TimerPress und TeilerPress
  jeder Teil, den der Druck nicht geschrieben hat).
  Gleitkommazahlen stehen in der kürzesten Form, die denselben Wert ergibt,
  und bleiben als solche erkennbar (1000.0, -0.0). Meldungen tragen den
  Zeilenumbruch der Fenster, CR ("\r").

Antworten auf JSON-Zeilen:
  {"ok": true, Ergebnisfelder...}
                    das Ergebnis; bei TimerPress und TeilerPress auch ein
                    Rechenfehler des Drucks, in "fehler" (ART wie unten)
  {"ok": false, "error": ART}
                    ein Rechenfehler; ART ist TypeMismatch, Overflow,
                    DivisionByZero, InvalidOperation oder SubscriptOutOfRange
  {"ok": false, "error": "BadRequest", "message": TEXT}
                    kein JSON, kein Objekt, unbekannte Operation, fehlendes
                    Feld, falscher Typ oder Wert außerhalb des Bereichs, eine
                    zu lange Zeile; bei TeilerZiel auch eine abgelehnte
                    Eingabe mit der Meldung des Dialogs, bei BaudRates eine
                    abgelehnte Quarzfrequenz mit der Meldung des Fensters
)";

static_assert(brisko::cli::kMaxRequestLineBytes == 1048576, "the help names the line limit");

constexpr std::string_view kExitStatusHelp = R"(Exit-Status:
  0  Ergebnis (auch der Kurzschluss; --jsonl am Ende der Eingabe)
  1  Rechenfehler (Meldung mit der Fehlerart), keine passende Timer-Einstellung,
     abgelehnte Quarzfrequenz oder Baudrate, kein Teiler zum Ziel, die Ausgabe
     ließ sich nicht schreiben (Meldung mit dem Grund, etwa Datenträger voll)
     oder die Eingabe von --jsonl nicht lesen (Meldung mit dem Grund, etwa ein
     Ordner); die Meldung steht auf der Standardfehlerausgabe
  2  falscher Aufruf
)";

using Args = std::span<const std::string_view>;

int RunTimer(Args rest) {
    using brisko::cli::OutputTarget;
    const OutputTarget target = brisko::cli::IsTerminal(brisko::cli::StandardStream::Output)
                                    ? OutputTarget::Terminal
                                    : OutputTarget::FileOrPipe;
    return brisko::cli::RunTimerCommand(rest, std::cout, std::cerr, target);
}

int RunDivider(Args rest) {
    return brisko::cli::RunDividerCommand(rest, std::cout, std::cerr);
}

int RunBaud(Args rest) {
    return brisko::cli::RunBaudCommand(rest, std::cout, std::cerr);
}

int RunJsonl(Args rest);
int RunHelp(Args rest);
int RunVersion(Args rest);

// A command: the first word of the command line, how it is called (each
// call after "brisko-cli "), its part of the help (none for one that
// the introduction explains) and what runs on the words after it. The help,
// the short usage of a wrong call and the dispatch all come from kCommands,
// in its order: a new command is one row here and one unit of its own.
struct Command {
    std::string_view name;
    std::array<std::string_view, 2> calls;  // the unused ones empty
    std::string_view help;
    int (*run)(Args rest);
};

constexpr std::array kCommands{
    Command{"timer", {"timer [OPTION]... QUARZ_MHZ INTERRUPTS_PRO_SEKUNDE"}, kTimerHelp, RunTimer},
    Command{"teiler",
            {"teiler SPANNUNG [R1 [R2 ... R6]]",
             "teiler --ziel U_EIN U_AUS [--reihe E24] [--gesamt MIN MAX]"},
            kDividerHelp,
            RunDivider},
    Command{"baud", {"baud QUARZ_MHZ [BAUD]"}, kBaudHelp, RunBaud},
    Command{"--jsonl", {"--jsonl"}, kJsonLinesHelp, RunJsonl},
    Command{"--help", {"--help | --version"}, {}, RunHelp},
    Command{"--version", {}, {}, RunVersion},
};

std::string Help() {
    std::string text;
    std::string_view lead = "Aufruf: ";
    for (const Command& command : kCommands) {
        for (const std::string_view call : command.calls) {
            if (!call.empty()) {
                text.append(lead).append("brisko-cli ").append(call) += '\n';
                lead = "  oder: ";
            }
        }
    }
    text += '\n';
    text += kIntroduction;
    for (const Command& command : kCommands) {
        if (!command.help.empty()) {
            text += '\n';
            text += command.help;
        }
    }
    text += '\n';
    text += kExitStatusHelp;
    return text;
}

// "brisko-cli timer|teiler|baud ... | --jsonl | --help | --version": the
// subcommands, which take more words, then the options that stand alone.
std::string Usage() {
    std::string subcommands;
    std::string options;
    for (const Command& command : kCommands) {
        if (command.name.starts_with("--")) {
            options.append(" | ").append(command.name);
        } else {
            subcommands.append(subcommands.empty() ? "" : "|").append(command.name);
        }
    }
    return "brisko-cli " + subcommands + " ..." + options;
}

int UsageError(std::string_view problem) {
    return brisko::cli::UsageError(std::cerr, problem, Usage());
}

int RunHelp(Args /*rest*/) {
    std::cout << Help();
    return brisko::cli::kExitResult;
}

int RunVersion(Args rest) {
    if (!rest.empty()) {
        return UsageError("--version nimmt keine Argumente.");
    }
    std::cout << "Brisko " << BRISKO_VERSION_TEXT << '\n';
    return brisko::cli::kExitResult;
}

int RunJsonl(Args rest) {
    if (!rest.empty()) {
        return UsageError("--jsonl nimmt keine Argumente.");
    }
    std::cin.tie(nullptr);
    // main reports a read that failed, with its reason.
    return brisko::cli::RunJsonLines(std::cin, std::cout) == brisko::cli::JsonLinesEnd::InputFailed
               ? brisko::cli::kExitNoResult
               : brisko::cli::kExitResult;
}

int Run(const std::vector<std::string_view>& args) {
    // --help anywhere before "--" shows the help, also after a subcommand.
    const std::vector<brisko::cli::OptionWord> options =
        brisko::cli::SplitOptionWords(args).options;
    if (std::ranges::find(options, "--help", &brisko::cli::OptionWord::name) != options.end()) {
        return RunHelp({});
    }
    if (args.empty()) {
        return UsageError("Es fehlt ein Befehl.");
    }

    const std::string_view name = args.front();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) {
        return UsageError("Unbekannter Befehl " + std::string(name) + ".");
    }
    return command->run(Args(args.begin() + 1, args.end()));
}

}  // namespace

int main(int argc, char** argv) {
    brisko::cli::StandardStreams streams;
    const int status = Run(std::vector<std::string_view>(argv + 1, argv + argc));
    // Input that could not be read was not answered: later requests are lost.
    if (const auto failure = streams.InputFailure()) {
        std::cerr << "brisko-cli: " << brisko::ReadFailedMessage(*failure) << '\n';
    }
    // Output that did not arrive is no result, whatever the command found.
    if (const auto failure = streams.FinishOutput()) {
        std::cerr << "brisko-cli: " << brisko::WriteFailedMessage(*failure) << '\n';
        return brisko::cli::kExitNoResult;
    }
    return status;
}
