// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/interrupt_routine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "core/number_text.h"
#include "core/timer_search.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

// One end of the chip's range as texts: lost ticks, clocks, Hz, µs, %.
struct End {
    // Clocks that pass until the reload write. Divided by the prescaler and rounded down they give
    // the lost ticks: 62 clocks at prescaler 8 lose 7.
    std::int32_t writeCycles;
    std::int32_t lostTicks;
    // The candidate's ticks and the lost ones, times the prescaler: (100 + 7) * 8 = 856.
    std::int32_t cycles;
    const char* frequency;
    const char* intervalUs;
    // Measured on the frequency, not on the interval: 1004 µs instead of 1000 is 996,016 Hz and so
    // -0,398. A plus is written out, a zero has no sign.
    const char* deviation;
};

// Compares the rates as texts, which fixes their rounding too: 16000000 / 16064 = 996,0159... has
// to read 996,016. The checks are all EXPECTs, so a wrong field does not hide the ones after it.
void ExpectEnd(const ChipInterval& chip, const End& end) {
    EXPECT_EQ(chip.writeCycles, end.writeCycles);
    EXPECT_EQ(chip.lostTicks, end.lostTicks);
    EXPECT_EQ(chip.cycles, end.cycles);
    EXPECT_EQ(ToText(chip.frequencyHz), end.frequency);
    EXPECT_EQ(ToText(chip.intervalUs), end.intervalUs);
    EXPECT_EQ(ToSignedText(chip.deviationPercent), end.deviation);
}

// The search's candidate with `prescaler`, so that the model meets the
// settings the program really generates.
TimerCandidate CandidateOf(double crystalMHz, double perSecond, std::uint8_t timer,
                           std::int16_t prescaler) {
    for (const TimerCandidate& c : FindTimerSetting(crystalMHz, perSecond, timer).candidates) {
        if (c.prescaler == prescaler) {
            return c;
        }
    }
    // ASSERT macros need a function that returns void, so this only records the failure, and the
    // caller goes on with an empty candidate.
    ADD_FAILURE() << "no candidate with prescaler " << prescaler;
    return {};
}

// The two ends of a row differ by the two clocks that the write can come later. At Timer0 with
// prescaler 64 this matters: 250 ticks and a write after 62 clocks lose nothing and give 16000
// clocks, but a write after 64 clocks loses one tick and gives 251 * 64 = 16064.
TEST(OverflowTimingOnChip, LostTicksRateAndShareOfTypicalSettings) {
    const struct {
        const char* name;
        double crystalMHz;
        double perSecond;
        std::uint8_t timer;
        std::int16_t prescaler;
        End shortest;
        End longest;
        // The 123 clocks of an interrupt over the shortest interval, where the load is highest:
        // 123 / 856 is 14,369 %. Above 100, as with 123 / 78, the interrupts come faster than they
        // can be served.
        const char* cpuShare;
        bool keepsUp;
    } cases[] = {
        {"16 MHz, 1000/s, Timer1, prescaler 1: every clock of the routine is a tick",
         16,
         1000,
         1,
         1,
         {64, 64, 16064, "996,016", "1004", "-0,398"},
         {66, 66, 16066, "995,892", "1004,125", "-0,411"},
         "0,766",
         true},
        {"8 MHz, 10000/s, Timer0, prescaler 8",
         8,
         10000,
         0,
         8,
         {62, 7, 856, "9345,794", "107", "-6,542"},
         {64, 8, 864, "9259,259", "108", "-7,407"},
         "14,369",
         true},
        {"16 MHz, 1000000/s, Timer0, prescaler 1: the routine outlasts the interval",
         16,
         1000000,
         0,
         1,
         {62, 62, 78, "205128,205", "4,875", "-79,487"},
         {64, 64, 80, "200000", "5", "-80"},
         "157,692",
         false},
        {"16 MHz, 1000/s, Timer0, prescaler 64: the write can fall on the first edge",
         16,
         1000,
         0,
         64,
         {62, 0, 16000, "1000", "1000", "0"},
         {64, 1, 16064, "996,016", "1004", "-0,398"},
         "0,769",
         true},
        {"16 MHz, 1000/s, Timer1, prescaler 8: the same loss at both ends",
         16,
         1000,
         1,
         8,
         {64, 8, 16064, "996,016", "1004", "-0,398"},
         {66, 8, 16064, "996,016", "1004", "-0,398"},
         "0,766",
         true},
        {"16 MHz, 1000/s, Timer0, prescaler 256: nothing lost",
         16,
         1000,
         0,
         256,
         {62, 0, 15872, "1008,065", "992", "+0,807"},
         {64, 0, 15872, "1008,065", "992", "+0,807"},
         "0,775",
         true},
        {"16 MHz, 1000/s, Timer1, prescaler 1024: nothing lost",
         16,
         1000,
         1,
         1024,
         {64, 0, 16384, "976,563", "1024", "-2,344"},
         {66, 0, 16384, "976,563", "1024", "-2,344"},
         "0,751",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TimerCandidate candidate =
            CandidateOf(c.crystalMHz, c.perSecond, c.timer, c.prescaler);
        // The wanted rate goes in as an interval in µs: 10000/s becomes 100.
        const OverflowChipTiming chip =
            OverflowTimingOnChip(candidate, CrystalHz(c.crystalMHz), c.timer, 1e6 / c.perSecond);
        {
            // Both ends go through the same helper, so the trace tells which one failed; its block
            // ends it before the next one starts.
            SCOPED_TRACE("shortest");
            ExpectEnd(chip.shortest, c.shortest);
        }
        {
            SCOPED_TRACE("longest");
            ExpectEnd(chip.longest, c.longest);
        }
        EXPECT_EQ(ToText(chip.cpuSharePercent), c.cpuShare);
        EXPECT_EQ(chip.keepsUp, c.keepsUp);
        // The longest end decides, because a setting may lose a tick there and none at the
        // shortest.
        EXPECT_EQ(chip.LosesTicks(), c.longest.lostTicks > 0);
    }
}

// 62 cycles to the write, 123 for an interrupt and up to 2 in the main loop:
// 63 ticks of prescaler 1 make the shortest interval that keeps up.
TEST(OverflowTimingOnChip, KeepsUpFrom125ClocksOn) {
    const struct {
        std::int32_t ticks;
        bool keepsUp;
    } cases[] = {{62, false}, {63, true}, {64, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        // Built by hand, since the rows have to lie a single clock apart. At prescaler 1 each tick
        // is one clock, and the preload leaves exactly `ticks` steps up to 256.
        const TimerCandidate candidate{
            .prescaler = 1, .ticks = c.ticks, .preload = 256 - c.ticks, .tickUs = 0.0625};
        const OverflowChipTiming chip = OverflowTimingOnChip(candidate, 16'000'000, 0, 1);
        // All 62 clocks up to the write are lost ticks here, so 62 ticks give 124 clocks and 63
        // give the 125 that suffice.
        EXPECT_EQ(chip.shortest.cycles, c.ticks + 62);
        EXPECT_EQ(chip.keepsUp, c.keepsUp);
    }
    EXPECT_FALSE(KeepsUp(124));
    EXPECT_TRUE(KeepsUp(125));
}

TEST(InterruptRoutine, CyclesFromTheirParts) {
    EXPECT_EQ(kRegisterSaveCycles, 53);
    EXPECT_EQ(ReloadWriteCycles(0), 62);
    EXPECT_EQ(ReloadWriteCycles(1), 64);
    // Only timers 0 and 1 have a reload write; another number raises an error instead of giving a
    // count.
    EXPECT_CALC_ERROR(ReloadWriteCycles(2), CalcErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kInterruptCycles, 123);
    EXPECT_EQ(kShortestServedCycles, 125);
    // One interrupt for every 125 clocks: 16000000 / 125.
    EXPECT_EQ(ServedInterruptsPerSecond(16'000'000), 128000);
    EXPECT_EQ(ServedInterruptsPerSecond(3'686'400), 29491);  // 29491,2
    // Exactly 64 * 250: in compare mode no ticks are added for a reload.
    EXPECT_EQ(CompareIntervalCycles(TimerCandidate{.prescaler = 64, .ticks = 250}), 16000);
    // A crystal of 0 Hz has to raise the error, not yield an infinite or undefined rate.
    EXPECT_CALC_ERROR(OverflowTimingOnChip(TimerCandidate{.prescaler = 1, .ticks = 16}, 0, 0, 1),
                      CalcErrorKind::DivisionByZero);
}

}  // namespace
}  // namespace brisko
