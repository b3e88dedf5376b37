// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include "core/calc_error.h"

// Runs `call` and expects it to raise CalcError of `kind`.
#define EXPECT_CALC_ERROR(call, expectedKind)                                                   \
    do {                                                                                        \
        try {                                                                                   \
            (void)(call);                                                                       \
            ADD_FAILURE() << #call << " returned instead of raising "                           \
                          << brisko::KindName(expectedKind);                                    \
        } catch (const brisko::CalcError& error) {                                              \
            EXPECT_EQ(brisko::KindName(error.kind()), brisko::KindName(expectedKind)) << #call; \
        }                                                                                       \
    } while (false)
