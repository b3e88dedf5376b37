// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/calc_error.h"

namespace brisko {

std::string_view KindName(CalcErrorKind kind) noexcept {
    switch (kind) {
        case CalcErrorKind::TypeMismatch:
            return "TypeMismatch";
        case CalcErrorKind::Overflow:
            return "Overflow";
        case CalcErrorKind::DivisionByZero:
            return "DivisionByZero";
        case CalcErrorKind::InvalidOperation:
            return "InvalidOperation";
        case CalcErrorKind::SubscriptOutOfRange:
            return "SubscriptOutOfRange";
    }
    return "InvalidOperation";
}

const char* CalcError::what() const noexcept {
    // Every name is a string literal, so its data is null-terminated.
    return KindName(kind_).data();
}

}  // namespace brisko
