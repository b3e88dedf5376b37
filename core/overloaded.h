// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

namespace brisko {

// One handler for each alternative of a std::variant, for std::visit:
//
//     std::visit(Overloaded{[](const A& a) { ... }, [](B b) { ... }}, outcome);
//
// A variant that gains an alternative then fails to compile at every visit
// that does not handle it.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Clang before version 17 deduces the handlers of an aggregate only with a guide.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace brisko
