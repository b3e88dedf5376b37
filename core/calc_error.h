// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string_view>

namespace brisko {

// The five ways a conversion or a guarded calculation can fail.
enum class CalcErrorKind {
    TypeMismatch,
    Overflow,
    DivisionByZero,
    InvalidOperation,
    SubscriptOutOfRange,
};

// The identifier of a kind, as scripts and messages name it ("Overflow").
std::string_view KindName(CalcErrorKind kind) noexcept;

// Thrown by every core operation that cannot give its result. It carries
// nothing but the kind: the wording of a report is the caller's business.
class CalcError : public std::exception {
  public:
    explicit CalcError(CalcErrorKind kind) noexcept : kind_(kind) {}

    CalcErrorKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

  private:
    CalcErrorKind kind_;
};

}  // namespace brisko
