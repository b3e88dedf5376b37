// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The number reader, fed with any bytes:
//  - it returns a double or raises TypeMismatch; Overflow only for a number
//    beyond the range of a double;
//  - a double read from plain digits with at most one comma, written back
//    with ToText and read again, gives the same value at 15 significant digits;
//    only the largest doubles, which round beyond the range, read back as an
//    overflow;
//  - the resistor fields' reader reads every text that ToNumber reads, or
//    finds too large, as ToNumber does, and gives a meaning besides only to
//    texts with a letter of the resistor code.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/resistor_text.h"

namespace {

bool IsPlainDecimal(std::string_view text) {
    bool comma = false;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            return false;
        }
    }
    return digit;
}

// Counts digits before the comma, leading zeros aside, and looks for an
// exponent: only then can a number leave the range of a double.
bool CanBeBeyondADouble(std::string_view text) {
    if (text.find_first_of("eE") != std::string_view::npos) {
        return true;
    }
    std::size_t integerDigits = 0;
    bool leading = true;
    for (char c : text) {
        if (c == ',') {
            break;
        }
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        if (c >= '0' && c <= '9' && !leading) {
            ++integerDigits;
        }
    }
    return integerDigits >= 309;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// How a reader ends: with its value, or with the kind of its error.
struct Reading {
    double value = 0.0;
    bool raised = false;
    brisko::CalcErrorKind kind = brisko::CalcErrorKind::TypeMismatch;
};

template <typename Reader>
Reading Read(Reader reader, std::string_view text) {
    try {
        return {reader(text), false, {}};
    } catch (const brisko::CalcError& error) {
        return {0.0, true, error.kind()};
    }
}

void CheckResistorReader(std::string_view text) {
    const Reading number = Read(brisko::ToNumber, text);
    const Reading resistance = Read(brisko::ToResistance, text);
    if (number.raised && number.kind == brisko::CalcErrorKind::TypeMismatch) {
        if (!resistance.raised && text.find_first_of("RkKM") == std::string_view::npos) {
            Fail("ToResistance read a text without a code letter that ToNumber refuses");
        }
        if (resistance.raised && resistance.kind != brisko::CalcErrorKind::TypeMismatch &&
            resistance.kind != brisko::CalcErrorKind::Overflow) {
            Fail("ToResistance raised an error kind it must not raise");
        }
        return;
    }
    if (resistance.raised != number.raised || resistance.kind != number.kind ||
        std::memcmp(&resistance.value, &number.value, sizeof(double)) != 0) {
        Fail("ToResistance reads a number otherwise than ToNumber");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckResistorReader(text);
    double value = 0.0;
    try {
        value = brisko::ToNumber(text);
    } catch (const brisko::CalcError& error) {
        if (error.kind() == brisko::CalcErrorKind::TypeMismatch) {
            return 0;
        }
        if (error.kind() == brisko::CalcErrorKind::Overflow && CanBeBeyondADouble(text)) {
            return 0;
        }
        Fail("ToNumber raised an error kind it must not raise");
    }
    if (!std::isfinite(value)) {
        Fail("ToNumber returned a value that is not a finite double");
    }
    if (IsPlainDecimal(text)) {
        const std::string written = brisko::ToText(value);
        // The largest doubles, from 1,797693134862315E+308 up, round at 15
        // digits to a text beyond the range of a double, which reads back as
        // an overflow.
        if (written == "1,79769313486232E+308") {
            try {
                brisko::ToNumber(written);
            } catch (const brisko::CalcError& error) {
                if (error.kind() == brisko::CalcErrorKind::Overflow) {
                    return 0;
                }
            }
            Fail("the largest doubles, written, did not read back as an overflow");
        }
        const double back = brisko::ToNumber(written);
        if (brisko::ToText(back) != written) {
            Fail("a number read, written and read again changed at 15 digits");
        }
    }
    return 0;
}
