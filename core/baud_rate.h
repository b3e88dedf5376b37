// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/fixed4.h"

namespace brisko {

// The baud rate generator of the ATmega USART, as the datasheets' USART
// chapter describes it ("Examples of Baud Rate Setting"): the receiver and
// the transmitter take one bit every 16 crystal clocks × (UBRR + 1) at normal
// speed, every 8 with U2X = 1. The crystal is the one the program's
// `$crystal` names, in whole Hz (CrystalHz), because BASCOM-AVR works out
// UBRR from that figure.

enum class BaudSpeed : std::uint8_t {
    // U2X = 0, 16 clocks per bit. BASCOM-AVR's `$baud` sets this speed: its
    // compile reports (2.0.7.3) give the errors of normal speed, 6.99 % for
    // 1 MHz and 9600 Baud and 0.16 % for 8 MHz, so the program's rate is
    // judged at this speed.
    Normal,
    // U2X = 1, 8 clocks per bit: twice the rate for the same UBRR, with a
    // receiver that tolerates less.
    Double,
};

// UBRRH:UBRRL hold 12 bits: UBRR lies between 0 and 4095.
inline constexpr std::int32_t kUbrrMax = 4095;

// The largest error of the receiver's rate that the ATmega datasheets
// recommend for 8 data bits without parity (the frame `$baud` sets up): the
// USART chapter, "Asynchronous Operational Range", tables "Recommended
// Maximum Receiver Baud Rate Error" for normal speed (±2,0 %) and double
// speed (±1,5 %). The datasheets made them on the assumption that receiver
// and transmitter share the total error the receiver tolerates (+4,58/-4,54 %
// and +3,90/-4,00 %) equally.
// A maximum is a value that may be reached: an error of exactly ±2,0 % at
// normal speed lies within the limit.
inline constexpr Fixed4 kBaudErrorLimitNormal{20000};  // 2,0 %
inline constexpr Fixed4 kBaudErrorLimitDouble{15000};  // 1,5 %

// The limit of `speed` in percent: kBaudErrorLimitNormal or kBaudErrorLimitDouble.
Fixed4 BaudErrorLimit(BaudSpeed speed);

// The rates a terminal program offers and the baud table lists, ascending.
inline constexpr std::array<std::int32_t, 15> kStandardBaudRates{
    1200,  2400,  4800,   9600,   14400,  19200,  28800,   38400,
    57600, 76800, 115200, 230400, 250000, 500000, 1000000,
};

// The rate every generated program sets unless the user chooses another.
inline constexpr std::int32_t kDefaultBaudRate = 9600;

// What a UBRR within 0 to 4095 gives.
struct BaudActual {
    // The rate the chip sends and receives at, f ÷ (clocks × (UBRR + 1)),
    // rounded to three decimals (ToFixed4, then Runde).
    Fixed4 baud;
    // (actual ÷ wanted - 1) × 100, rounded the same way; positive when the
    // chip is faster than wanted.
    Fixed4 errorPercent;
    // Whether the exact error, not the rounded one, lies within ± the
    // speed's limit. An error of 2,0004 % is beyond 2,0 %, although it is
    // shown as '+2'.
    bool withinLimit = false;

    friend bool operator==(const BaudActual&, const BaudActual&) = default;
};

// One speed's setting for a wanted rate.
struct BaudSetting {
    BaudSpeed speed = BaudSpeed::Normal;
    // round(f ÷ (clocks × baud)) - 1, an exact half rounded up. It lies
    // below 0 when the rate is more than twice the fastest one the speed
    // reaches (f ÷ clocks, at UBRR 0), above 4095 when the rate is too slow
    // for the crystal.
    std::int32_t ubrr = 0;
    // None when `ubrr` lies outside 0 to 4095: no register holds it.
    std::optional<BaudActual> actual;

    friend bool operator==(const BaudSetting&, const BaudSetting&) = default;
};

// Whether the setting can be made and its error lies within the limit.
bool Works(const BaudSetting& setting);

// A wanted rate on a crystal, at both speeds.
struct BaudRateCheck {
    std::int32_t crystalHz = 0;
    std::int32_t baud = 0;
    BaudSetting normal;  // U2X = 0, what `$baud` sets
    BaudSetting u2x;     // U2X = 1

    friend bool operator==(const BaudRateCheck&, const BaudRateCheck&) = default;
};

// UBRR, actual rate and error of `baud` on a crystal of `crystalHz`, at both
// speeds. Raises CalcError: DivisionByZero for a crystal or a rate of 0, as
// the timer search does for a crystal or a count of 0 (so that a crystal of
// 0 ends in the same report in the timer press and in the baud table);
// InvalidOperation for a crystal or a rate below 0, which have no UBRR (the
// readers of typed values refuse those with a message before).
BaudRateCheck CheckBaudRate(std::int32_t crystalHz, std::int32_t baud);

// The standard rate nearest to `baud` that works at normal speed on a crystal
// of `crystalHz` (`baud` itself when it is a standard rate that works); none
// when no standard rate works. Nearest by factor, not by difference, as the
// rates themselves go up by factors: for 28800 Baud, 38400 (× 1,33) is
// nearer than 19200 (÷ 1,5). A tie would go to the slower rate. The errors of
// CheckBaudRate.
std::optional<BaudRateCheck> NearestWorkingBaudRate(std::int32_t crystalHz, std::int32_t baud);

}  // namespace brisko
