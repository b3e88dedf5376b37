// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/timer_program.h"

#include <string_view>

#include "core/number_text.h"

namespace brisko {
namespace {

constexpr std::string_view kRule =
    "'##############################################################";

class Listing {
  public:
    Listing& Row(std::string_view text) {
        text_ += text;
        text_ += "\r\n";
        return *this;
    }
    Listing& Row(std::string_view head, const std::string& value, std::string_view tail = {}) {
        text_ += head;
        text_ += value;
        text_ += tail;
        text_ += "\r\n";
        return *this;
    }
    Listing& Empty() { return Row({}); }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace

std::string makecode(const TimerSetup& setup) {
    const std::string timer = ToText(setup.timerNumber);
    const bool compare = setup.mode == TimerMode::Compare;
    // The compare interrupt of the timer: Timer0 has one compare unit,
    // Timer1 two, of which the program uses A.
    const std::string compareName = "Compare" + timer + (setup.timerNumber == 0 ? "" : "a");
    const std::string config =
        "Config Timer" + timer + " = Timer, Prescale = " + ToText(setup.prescaler) +
        (compare ? (setup.timerNumber == 0 ? ", Clear Timer = 1"
                                           : ", Compare A = Disconnect, Clear Timer = 1")
                 : "");
    Listing out;
    out.Row(kRule)
        .Row("' Timer Beispiel für das universelle Controllerboard")
        .Row("' Pellkit mit mega 16 oder mega 32")
        .Row("' Ausführliche Infos zum Controller Board findet man")
        .Row("' auf der Hardware-Seite www.pellkit.example und")
        .Row("' im Kalmora unter www.kalmora.example")
        .Row("'")
        .Row("' Dieses ruft einen Timer Interrupt in ihrer gewählten Frequenz auf.")
        .Row("' Bei jedem Interrupt wird der Zustand der LED einmal umgeschaltet, dadurch")
        .Row("' blinkt die LED genau in der halben Frequenz")
        .Row("' Der generierte Code kann direkt in den Bascom-Compiler kopiert")
        .Row("' und kompiliert werden. Natürlich läßt sich der Code auch in")
        .Row("' bestehende Programme integrieren")
        .Empty()
        .Row("' Dieser Programmcode wurde vom Brisko-Berechnungstool erzeugt: www.kalmora.example")
        .Row("' Weitere Beispiele und Beschreibung der Hardware")
        .Row("' findet man unter www.kalmora.example und www.pellkit.example")
        .Row("' Eigene Programmbeispiele sind im Kalmora gerne willkommen!")
        .Row(kRule)
        .Empty()
        .Empty()
        .Empty()
        .Row("'wenn mega 32, dann ändern in  $regfile = \"m32def.dat\"")
        .Row("$regfile = \"m16def.dat\"")
        .Empty()
        .Row("'Quarzfrequenz, entsprechend ihren Angaben")
        .Row("'der passende Quarz muss in die Fassung gesteckt werden")
        .Row("$crystal = ", ToText(setup.crystalHz))
        .Empty()
        .Row("'nur notwendig wenn rs232 benutzt werden soll")
        .Row("$baud = ", ToText(setup.baud))
        .Empty()
        .Row(compare ? "'Hier wird der Timer im Vergleichsmodus (CTC) und der Teiler festgelegt"
                     : "'Hier wird der Timer und der Teiler festgelegt")
        .Row(config)
        .Empty()
        .Row("'Der Port mit der dritten LED auf Pellkit wird als Ausgang programmiert")
        .Row("Config Pinc.2 = Output")
        .Row("'Hier geben wir der Definition einen schöneren Namen")
        .Row("Led3 Alias Portc.2")
        .Empty();
    if (setup.beeper) {
        out.Row("'Hier definieren wir den Pellkit Piepser als Ausgang")
            .Row("Config Pind.7 = Output")
            .Row("'Hier geben wir der Definition einen schöneren Namen")
            .Row("Piepser Alias Portd.7")
            .Empty();
    }
    out.Row("'Hier wird das Unterprogramm festgelegt, das")
        .Row("'in dem von ihnen eingestellten Intervall aufgerufen wird")
        .Row("On ", compare ? compareName : "Timer" + timer, " Timer_irq")
        .Empty();
    if (compare) {
        out.Row(
               "'Dieser Vergleichswert wurde berechnet um die genaue Intervallfrequenz zu "
               "erreichen")
            .Row("Const Vergleichswert = ", ToText(setup.compareValue))
            .Row(compareName, " = Vergleichswert");
    } else {
        out.Row("'Diese Vorgabe wurde berechnet um die genaue Intervallfrequenz zu erreichen")
            .Row("Const Timervorgabe = ", ToText(setup.preload))
            .Empty();
    }
    out.Empty()
        .Row("'Hier werden die Timer aktiviert")
        .Row("Enable ", compare ? compareName : "Timer" + timer)
        .Row("Enable Interrupts")
        .Empty()
        .Row("'Hier ist die Programmhauptschleife")
        .Row("Do")
        .Row("'Hier könnte Ihr Hauptprogramm stehen")
        .Row("Loop")
        .Empty()
        .Empty()
        .Empty()
        .Row("'Dies ist der Programmteil, der in dem von ihnen gewählten")
        .Row("'Intervall aufgerufen wird")
        .Row("Timer_irq:")
        .Row(compare ? "  'Der Timer beginnt im Vergleichsmodus von selbst wieder bei 0"
                     : "  Timer" + timer + " = Timervorgabe")
        .Empty()
        .Row("'Hier könnte nun ihre beliebige IRQ-Routine stehen")
        .Row("'Dabei sollte man darauf achten das diese nicht mehr Zeit")
        .Row("'benötigt, als das Intervall zuläßt")
        .Empty()
        .Row(
            "'Der Zustand der LED wir umgekehrt, wodurch sich blinken in der halben Frequenz "
            "ergibt")
        .Row("'Hohe Frequenzen sind natürlich nicht mehr sichtbar")
        .Row("   Toggle Led3");
    if (setup.beeper) {
        out.Row(
               "'Der Zustand des Piepsers wird umgekehrt, wodurch sich ein Ton in der halben "
               "Frequenz "
               "ergibt")
            .Row("   Toggle Piepser");
    }
    out.Empty().Row("   Return").Empty();
    return out.Take();
}

}  // namespace brisko
