// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "expect_calc_error.h"

namespace brisko {
namespace {

struct DividerCase {
    Widerstaende r;
    double u;
    const char* rGesamt;
    const char* iGesamt;
    std::vector<std::string> uR;
};

TEST(RechneTeiler, ComputesTotalCurrentAndNodeVoltages) {
    const DividerCase cases[] = {
        {{1000, 1000, 1000, 1000, 1000, 1000}, 12, "6000", "2", {"10", "8", "6", "4", "2", "0"}},
        {{1000, 2000, 0, 0, 0, 0}, 10, "3000", "3,333", {"6,667", "0", "0", "0", "0", "0"}},
        {{470, 330, 220, 100, 47, 22},
         5,
         "1189",
         "4,205",
         {"3,024", "1,636", "0,711", "0,29", "0,093", "0"}},
        {{4.7, 10, 0, 0, 0, 0}, 5, "14,7", "340,136", {"3,401", "0", "0", "0", "0", "0"}},
        {{100, -50, 0, 0, 0, 0}, 10, "50", "200", {"-10", "0", "0", "0", "0", "0"}},
        {{1000, 1000, 1000, 1000, 1000, 1000},
         -12,
         "6000",
         "-2",
         {"-10", "-8", "-6", "-4", "-2", "0"}},
        {{1000, 1000, 1000, 1000, 1000, 1000}, 0, "6000", "0", {"0", "0", "0", "0", "0", "0"}},
        // 0.0005 V rounds up to 0.001; -0.0005 V rounds up to 0.
        {{1, 1, 0, 0, 0, 0}, 0.001, "2", "0,5", {"0,001", "0", "0", "0", "0", "0"}},
        {{1, 1, 0, 0, 0, 0}, -0.001, "2", "-0,5", {"0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "U = " << c.u << ", total " << c.rGesamt);
        const TeilerErgebnis e = RechneTeiler(c.r, c.u);
        EXPECT_FALSE(e.kurzschluss);
        EXPECT_EQ(ToText(e.rGesamt), c.rGesamt);
        EXPECT_EQ(ToText(e.iGesamt), c.iGesamt);
        std::vector<std::string> uR;
        for (Fixed4 v : e.uR) {
            uR.push_back(ToText(v));
        }
        EXPECT_EQ(uR, c.uR);
    }
}

TEST(RechneTeiler, UsesTheUnroundedCurrentForTheNodes) {
    // I = 0.0033333333333333335 A; U1 = 2000 × I.
    EXPECT_EQ(RechneStrom(10, 3000), 0.0033333333333333335);
    EXPECT_EQ(RechneUR({1000, 2000, 0, 0, 0, 0}, 1, 3000, 0.0033333333333333335).count, 66670);
}

TEST(RechneTeiler, AZeroTotalIsAShortCircuit) {
    const Widerstaende shorts[] = {
        {0, 0, 0, 0, 0, 0},
        {100, -100, 0, 0, 0, 0},
        {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0},
    };
    for (const auto& r : shorts) {
        const TeilerErgebnis e = RechneTeiler(r, 12);
        EXPECT_TRUE(e.kurzschluss);
        EXPECT_EQ(e.rGesamt, 0.0);
        EXPECT_EQ(e.iGesamt.count, 0);
    }
    // U is not used at all: no error even for a voltage that would overflow.
    EXPECT_TRUE(RechneTeiler({0, 0, 0, 0, 0, 0}, 1e308).kurzschluss);
}

TEST(RechneTeiler, ATinyNonZeroTotalIsNoShortCircuitButOverflowsTheCurrent) {
    const Widerstaende r{0.1, 0.2, -0.3, 0, 0, 0};
    EXPECT_EQ(RechneRGesamt(r), 5.551115123125783e-17);
    EXPECT_CALC_ERROR(RechneTeiler(r, 12), CalcErrorKind::Overflow);
    const double strom = RechneStrom(12, RechneRGesamt(r));
    EXPECT_CALC_ERROR(RechneIGesamt(strom), CalcErrorKind::Overflow);
}

TEST(RechneTeiler, RaisesOverflowWhereAStepLeavesItsRange) {
    EXPECT_CALC_ERROR(RechneRGesamt({1e308, 1e308, 0, 0, 0, 0}), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(RechneStrom(1e308, 1e-10), CalcErrorKind::Overflow);
    // The rest below node 1 is -1e308 - 1e308.
    EXPECT_CALC_ERROR(RechneUR({1e308, -1e308, -1e308, 0, 0, 0}, 1, -1e308, 1e-9),
                      CalcErrorKind::Overflow);
    // A node voltage beyond what Runde accepts.
    EXPECT_CALC_ERROR(RechneTeiler({1, 1e12, 0, 0, 0, 0}, 1e12), CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(RechneUR({1, 1, 1, 1, 1, 1}, 7, 6, 1), CalcErrorKind::SubscriptOutOfRange);
    EXPECT_CALC_ERROR(RechneUR({1, 1, 1, 1, 1, 1}, 0, 6, 1), CalcErrorKind::SubscriptOutOfRange);
}

TEST(RechneTeiler, TheLastNodeIsAlwaysGround) {
    const Widerstaende r{0.1, 0.7, 1e-3, 3.3, 123456.789, 0.2};
    const double total = RechneRGesamt(r);
    EXPECT_EQ(RechneUR(r, 6, total, RechneStrom(7, total)).count, 0);
}

}  // namespace
}  // namespace brisko
