// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/interrupt_routine.h"

#include "core/calc_error.h"
#include "core/checked_math.h"
#include "core/conversions.h"

namespace brisko {
namespace {

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw CalcError(CalcErrorKind::Overflow);
    }
    return sum;
}

std::int32_t CheckedMultiply(std::int32_t a, std::int32_t b) {
    std::int32_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw CalcError(CalcErrorKind::Overflow);
    }
    return product;
}

// The bytes that the reload writes: Timer0 is 8 bits wide, Timer1 16.
std::int32_t ReloadBytes(std::uint8_t timerNumber) {
    switch (timerNumber) {
        case 0:
            return 1;
        case 1:
            return 2;
        default:
            throw CalcError(CalcErrorKind::SubscriptOutOfRange);
    }
}

ChipInterval IntervalOnChip(const TimerCandidate& candidate, std::int32_t crystalHz,
                            std::int32_t writeCycles, double wantedUs) {
    if (candidate.prescaler <= 0) {
        throw CalcError(CalcErrorKind::DivisionByZero);  // no prescaler of the table
    }
    ChipInterval chip;
    chip.writeCycles = writeCycles;
    // Edges at k × prescaler for k >= 1, one in the clock of the write included.
    chip.lostTicks = writeCycles / candidate.prescaler;
    chip.cycles = CheckedMultiply(CheckedAdd(candidate.ticks, chip.lostTicks), candidate.prescaler);
    chip.intervalUs = Div(Mul(chip.cycles, 1'000'000.0), crystalHz);
    chip.frequencyHz = Runde(ToFixed4(Div(crystalHz, chip.cycles)));
    chip.deviationPercent = DeviationPercent(wantedUs, chip.intervalUs);
    return chip;
}

}  // namespace

bool KeepsUp(std::int64_t intervalCycles) {
    return intervalCycles >= kShortestServedCycles;
}

std::int32_t ServedInterruptsPerSecond(std::int32_t crystalHz) {
    NearestRounding nearest;
    return ToInt32(Div(crystalHz, kShortestServedCycles));
}

std::int32_t ReloadWriteCycles(std::uint8_t timerNumber) {
    return kInterruptResponseCycles + kVectorJumpCycles + kRegisterSaveCycles +
           kReloadCyclesPerByte * ReloadBytes(timerNumber);
}

OverflowChipTiming OverflowTimingOnChip(const TimerCandidate& candidate, std::int32_t crystalHz,
                                        std::uint8_t timerNumber, double wantedUs) {
    NearestRounding nearest;
    const std::int32_t writeCycles = ReloadWriteCycles(timerNumber);
    OverflowChipTiming timing;
    timing.shortest = IntervalOnChip(candidate, crystalHz, writeCycles, wantedUs);
    timing.longest =
        IntervalOnChip(candidate, crystalHz, writeCycles + kMainLoopWaitMaxCycles, wantedUs);
    timing.cpuSharePercent =
        Runde(ToFixed4(Mul(Div(kInterruptCycles, timing.shortest.cycles), 100.0)));
    timing.keepsUp = KeepsUp(timing.shortest.cycles);
    return timing;
}

std::int32_t CompareIntervalCycles(const TimerCandidate& candidate) {
    return CheckedMultiply(candidate.ticks, candidate.prescaler);
}

}  // namespace brisko
