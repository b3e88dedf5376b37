// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/baud_rate.h"

#include <algorithm>

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/conversions.h"

namespace brisko {
namespace {

// The crystal clocks per bit for UBRR = 0.
std::int64_t ClocksPerBit(BaudSpeed speed) {
    return speed == BaudSpeed::Double ? 8 : 16;
}

// Every figure here is an int64 without a check: the crystal and the rate are
// below 2^31, the clocks per bit at most 16, so the divisor stays below 2^35,
// the deviation from the exact crystal (at most half the divisor) below 2^34
// and the products compared with the limit below 2^54.
BaudSetting Weigh(std::int64_t crystalHz, std::int64_t baud, BaudSpeed speed) {
    const std::int64_t clocks = ClocksPerBit(speed);
    const std::int64_t divisor = clocks * baud;
    // UBRR + 1 = round(f ÷ divisor). With half the divisor added, the integer
    // division rounds an exact half up, as the datasheets' formula and
    // avr-libc's <util/setbaud.h> do. A double's round() would too, but a
    // quotient just beside a half can come out as the half itself in a
    // double. Up is also the better side of a half: with a quotient of
    // k + 1/2, UBRR + 1 = k + 1 is off by 1/(2k + 2), k by 1/(2k).
    const std::int64_t steps = (crystalHz + divisor / 2) / divisor;
    BaudSetting setting{
        .speed = speed, .ubrr = static_cast<std::int32_t>(steps - 1), .actual = std::nullopt};
    if (setting.ubrr < 0 || setting.ubrr > kUbrrMax) {
        return setting;
    }
    // The rate is f ÷ (clocks × steps); the crystal that would give exactly
    // the wanted rate has divisor × steps hertz. The error is the excess of
    // the real crystal over that one, in parts of it: an exact fraction,
    // which the limit is compared with in integers.
    const std::int64_t exactCrystalHz = divisor * steps;
    const std::int64_t excessHz = crystalHz - exactCrystalHz;
    // |excess ÷ exact| × 100 ≤ limit, the limit counted in ten-thousandths of a percent.
    const std::int64_t limitCount = BaudErrorLimit(speed).count;
    const bool withinLimit =
        std::max(excessHz, -excessHz) * 100 * Fixed4::kScale <= limitCount * exactCrystalHz;
    // Both figures from exact integers (below 2^53, so exact doubles too)
    // with one division each, then rounded as every figure shown.
    setting.actual = BaudActual{
        .baud = Runde(
            ToFixed4(Div(static_cast<double>(crystalHz), static_cast<double>(clocks * steps)))),
        .errorPercent = Runde(ToFixed4(
            Div(static_cast<double>(excessHz * 100), static_cast<double>(exactCrystalHz)))),
        .withinLimit = withinLimit,
    };
    return setting;
}

// A crystal or a rate that no UBRR belongs to.
void RefuseImpossibleInputs(std::int32_t crystalHz, std::int32_t baud) {
    if (crystalHz == 0 || baud == 0) {
        throw CalcError(CalcErrorKind::DivisionByZero);
    }
    if (crystalHz < 0 || baud < 0) {
        throw CalcError(CalcErrorKind::InvalidOperation);
    }
}

}  // namespace

Fixed4 BaudErrorLimit(BaudSpeed speed) {
    return speed == BaudSpeed::Double ? kBaudErrorLimitDouble : kBaudErrorLimitNormal;
}

bool Works(const BaudSetting& setting) {
    return setting.actual && setting.actual->withinLimit;
}

BaudRateCheck CheckBaudRate(std::int32_t crystalHz, std::int32_t baud) {
    NearestRounding nearest;
    RefuseImpossibleInputs(crystalHz, baud);
    return BaudRateCheck{
        .crystalHz = crystalHz,
        .baud = baud,
        .normal = Weigh(crystalHz, baud, BaudSpeed::Normal),
        .u2x = Weigh(crystalHz, baud, BaudSpeed::Double),
    };
}

std::optional<BaudRateCheck> NearestWorkingBaudRate(std::int32_t crystalHz, std::int32_t baud) {
    RefuseImpossibleInputs(crystalHz, baud);
    const auto wanted = static_cast<std::int64_t>(baud);
    // The factor between `rate` and the wanted one, as the fraction high ÷ low.
    struct Factor {
        std::int64_t high;
        std::int64_t low;
    };
    const auto factor = [wanted](std::int64_t rate) {
        return Factor{std::max(rate, wanted), std::min(rate, wanted)};
    };
    std::optional<BaudRateCheck> nearest;
    Factor nearestFactor{};
    // Both rates below 2^31: the cross products stay below 2^62.
    for (const std::int32_t rate : kStandardBaudRates) {
        BaudRateCheck check = CheckBaudRate(crystalHz, rate);
        if (!Works(check.normal)) {
            continue;
        }
        const Factor f = factor(rate);
        // Ascending rates and a strict comparison: of two equally near, the
        // slower stays.
        if (!nearest || f.high * nearestFactor.low < nearestFactor.high * f.low) {
            nearest = check;
            nearestFactor = f;
        }
    }
    return nearest;
}

}  // namespace brisko
