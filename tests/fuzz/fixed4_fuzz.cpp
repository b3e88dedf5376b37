// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Fixed4 texts and rounding, for any count:
//  - the text of a count reads back to the same count (through ToNumber and
//    ToFixed4) wherever a double keeps the value apart from its neighbours;
//  - Runde gives a multiple of 0.001 within 0.0005 of the input, an exact
//    half going up, and raises Overflow exactly outside its range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calc_error.h"
#include "core/conversions.h"
#include "core/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::int64_t count) {
    std::fprintf(stderr, "%s (count %lld)\n", what, static_cast<long long>(count));
    std::abort();
}

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b < 0) {
        --q;
    }
    return q;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int64_t)) {
        return 0;
    }
    std::int64_t count = 0;
    std::memcpy(&count, data, sizeof count);
    const brisko::Fixed4 value{count};

    // Up to 2^50 ten-thousandths the nearest double of the value is closer
    // than half a ten-thousandth, so the count must come back exactly.
    constexpr std::int64_t exactLimit = std::int64_t{1} << 50;
    if (count > -exactLimit && count < exactLimit) {
        const std::int64_t back = brisko::ToFixed4(brisko::ToNumber(brisko::ToText(value))).count;
        if (back != count) {
            Fail("a Fixed4 written and read back changed", count);
        }
    } else {
        (void)brisko::ToNumber(brisko::ToText(value));  // must read as a number
    }

    constexpr std::int64_t lowest = -9223372036854775;  // -922337203685.4775
    constexpr std::int64_t highest = 9223372036854770;  // 922337203685.4770
    try {
        const std::int64_t rounded = brisko::Runde(value).count;
        if (count < lowest || count > highest) {
            Fail("Runde accepted a value outside its range", count);
        }
        if (rounded % 10 != 0) {
            Fail("Runde left a fourth decimal", count);
        }
        if (rounded != FloorDiv(count + 5, 10) * 10) {
            Fail("Runde did not round to the nearest thousandth, half up", count);
        }
    } catch (const brisko::CalcError& error) {
        if (error.kind() != brisko::CalcErrorKind::Overflow ||
            (count >= lowest && count <= highest)) {
            Fail("Runde raised an error inside its range", count);
        }
    }
    return 0;
}
