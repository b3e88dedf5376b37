// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/fixed4.h"
#include "core/timer_search.h"

namespace brisko {

// What the generated program's interrupt routine costs on the chip, and what
// that does to the rate of an overflow setting. A model from the datasheets'
// cycle counts and from programs compiled by BASCOM-AVR 2.0.7.3 and
// disassembled, not a measurement; every figure the program shows about the
// chip comes from here.
//
// From the overflow to the routine's first statement:
//  - the interrupt response: 4 cycles (the ATmega datasheets);
//  - the vector's `jmp` to the routine: 3 cycles;
//  - the register save of `On ... label` without Nosave: BASCOM's help says it
//    saves SREG, R31-R16 and R11-R0 except R6, R8 and R9; the disassembly
//    shows 25 PUSH (2 cycles each), then `in r24,SREG` (1) and `push r24` (2):
//    53 cycles.
// The routine's first statement is the reload, `Timer0 = Timervorgabe`: one
// `ldi` (1 cycle) and one `out` (1) per byte of the timer. Timer1's 16-bit
// write goes high byte first, into the temporary register, and is complete
// with the second `out`. So the write is complete 4 + 3 + 53 + 2 = 62 cycles
// after the overflow with Timer0, and 64 with Timer1.
// Before the response, the AVR finishes the instruction it is executing: in
// the main loop's `Do ... Loop` that is a jump, which adds 0 to 2 cycles. So
// the write comes 62 to 64 (Timer0) or 64 to 66 (Timer1) cycles after the
// overflow, depending on where the main loop was.
inline constexpr std::int32_t kInterruptResponseCycles = 4;
inline constexpr std::int32_t kVectorJumpCycles = 3;
inline constexpr std::int32_t kSavedRegisters = 25;
inline constexpr std::int32_t kRegisterSaveCycles = kSavedRegisters * 2 + 1 + 2;
inline constexpr std::int32_t kReloadCyclesPerByte = 2;
inline constexpr std::int32_t kMainLoopWaitMaxCycles = 2;

// The routine's own instructions, from its first PUSH to its RETI, counted in
// the disassembly: about 116 cycles. The save (53) and the restore with RETI
// (25 POP, `pop r24`, `out SREG`, RETI: 57) make 110 of them; the response
// and the vector's jump cannot be among them, so an interrupt keeps the CPU
// for 4 + 3 + 116 = 123 cycles.
inline constexpr std::int32_t kRoutineCycles = 116;
inline constexpr std::int32_t kInterruptCycles =
    kInterruptResponseCycles + kVectorJumpCycles + kRoutineCycles;

// The shortest interval in crystal clocks at which the program serves every
// interrupt: one interrupt's cycles plus the longest wait in the main loop.
// After RETI the AVR runs one instruction of the main loop before it serves
// a waiting interrupt. If the next interrupt comes no sooner than this after
// the last one, it finds the main loop running and waits 0 to 2 cycles, as
// every other; at exactly this interval it waits the whole jump of 2 cycles,
// which is still inside the model's range. At any shorter interval an
// interrupt can wait longer than that, the next one longer still, until one
// is lost.
inline constexpr std::int32_t kShortestServedCycles = kMainLoopWaitMaxCycles + kInterruptCycles;

// Whether the program serves an interrupt every `intervalCycles` crystal clocks.
bool KeepsUp(std::int64_t intervalCycles);

// The most interrupts per second that the program serves with a crystal of
// `crystalHz`: one every kShortestServedCycles clocks, to the nearest whole
// number.
std::int32_t ServedInterruptsPerSecond(std::int32_t crystalHz);

// Cycles from the overflow to the completed reload of timer `timerNumber`,
// the main loop adding nothing: 62 for Timer0, 64 for Timer1. Raises
// CalcError(SubscriptOutOfRange) for any other timer.
std::int32_t ReloadWriteCycles(std::uint8_t timerNumber);

// One end of what an overflow setting gives on the chip: the main loop adding
// nothing (the shortest interval) or its whole jump (the longest).
struct ChipInterval {
    // Crystal clocks from the overflow to the completed reload.
    std::int32_t writeCycles = 0;
    // The prescaler's edges in that time: the ticks the timer counts before
    // the routine overwrites it, lost from every interval.
    std::int32_t lostTicks = 0;
    // Crystal clocks from one overflow to the next: (ticks + lost) × prescaler.
    std::int32_t cycles = 0;
    double intervalUs = 0.0;  // cycles × 1 000 000 / crystalHz
    Fixed4 frequencyHz;       // crystalHz / cycles, to three decimals
    Fixed4 deviationPercent;  // from the wanted rate, as DeviationPercent
    bool operator==(const ChipInterval&) const = default;
};

// What an overflow setting's program reaches on the chip.
struct OverflowChipTiming {
    ChipInterval shortest;  // the main loop adds 0 cycles
    ChipInterval longest;   // the main loop adds 2 cycles
    // The share of the CPU that the interrupts take, kInterruptCycles over
    // the shortest interval, in percent to three decimals.
    Fixed4 cpuSharePercent;
    // Whether the program serves every interrupt, even at the shortest interval.
    bool keepsUp = false;

    // Whether the chip's rate can differ from the calculated one.
    bool LosesTicks() const { return longest.lostTicks > 0; }
    bool operator==(const OverflowChipTiming&) const = default;
};

// The chip's timing of the overflow setting `candidate` of timer
// `timerNumber`, with the crystal in whole hertz as the program's $crystal
// names it, against the wanted interval `wantedUs`.
//
// The timer's prescaler runs freely, so its edges come every prescaler
// cycles after the overflow, at k × prescaler for k ≥ 1. Every edge up to the
// completed write counts on the timer and is then overwritten: lost. An edge
// in the very clock of the write is lost too: the datasheets give a CPU write
// to TCNT priority over the count in the same clock. So lost = writeCycles /
// prescaler, rounded down, and the next overflow comes after the
// (ticks + lost)-th edge. Raises CalcError(DivisionByZero) for a crystal of
// 0 Hz, SubscriptOutOfRange for a timer other than 0 and 1.
OverflowChipTiming OverflowTimingOnChip(const TimerCandidate& candidate, std::int32_t crystalHz,
                                        std::uint8_t timerNumber, double wantedUs);

// The interval of the compare setting `candidate` in crystal clocks: ticks ×
// prescaler, exactly, since the hardware restarts the timer.
std::int32_t CompareIntervalCycles(const TimerCandidate& candidate);

}  // namespace brisko
