// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The application's event loop, run as the program's main function runs it.

#include <functional>

namespace brisko::ui::testing {

// Runs the application's event loop and calls `steps` from inside it. True
// if the loop ended by itself (the program would have ended) within
// `timeoutMs`.
bool eventLoopEnds(const std::function<void()>& steps, int timeoutMs);

}  // namespace brisko::ui::testing
