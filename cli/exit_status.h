// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

namespace brisko::cli {

// Exit status of brisko-cli.
inline constexpr int kExitResult = 0;      // a result, the short circuit included
inline constexpr int kExitNoResult = 1;    // calculation error, no timer setting, refused input
inline constexpr int kExitUsageError = 2;  // the command line is wrong

}  // namespace brisko::cli
