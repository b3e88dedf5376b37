// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_design_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

#include "expect_calc_error.h"

namespace brisko {

// Lets failures print pairs as (R_oben mΩ, R_unten mΩ, U_aus).
std::ostream& operator<<(std::ostream& os, const DividerPair& p) {
    return os << "(" << p.rOben << ", " << p.rUnten << ", " << p.uAus << ")";
}

namespace {

// Products of two resistances in milliohms exceed 64 bits.
__extension__ using Wide = __int128;

// Orders pairs by their ratio R_oben : R_unten, exactly: pairs of the same
// ratio are equivalent keys.
struct ByRatio {
    bool operator()(const DividerPair& a, const DividerPair& b) const {
        return Wide{a.rOben} * b.rUnten < Wide{b.rOben} * a.rUnten;
    }
};

// The ranking the plain way: every pair of the series inside the range, one
// pair for each ratio (the one with the largest total), sorted by distance,
// R_oben and R_unten.
std::vector<DividerPair> Reference(double uEin, double uZiel, ESeries series, GesamtBereich range) {
    const auto values = ESeriesValues(series);
    std::map<DividerPair, DividerPair, ByRatio> largestByRatio;
    for (const Milliohm oben : values) {
        for (const Milliohm unten : values) {
            const double total = static_cast<double>(oben + unten) / 1000.0;
            if (total < range.min || total > range.max) {
                continue;
            }
            const DividerPair pair{oben, unten, 0.0};
            auto [it, inserted] = largestByRatio.try_emplace(pair, pair);
            if (!inserted && oben + unten > it->second.rOben + it->second.rUnten) {
                it->second = pair;
            }
        }
    }
    std::vector<std::pair<double, DividerPair>> ranked;
    for (auto [ratio, pair] : largestByRatio) {
        const double rOben = static_cast<double>(pair.rOben) / 1000.0;
        const double rUnten = static_cast<double>(pair.rUnten) / 1000.0;
        pair.uAus = uEin * rUnten / (rOben + rUnten);
        ranked.emplace_back(std::fabs(pair.uAus - uZiel), pair);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.rOben, a.second.rUnten) <
               std::tie(b.first, b.second.rOben, b.second.rUnten);
    });
    std::vector<DividerPair> best;
    for (std::size_t i = 0; i < ranked.size() && i < 10; ++i) {
        best.push_back(ranked[i].second);
    }
    return best;
}

struct DesignCase {
    const char* name;
    double uEin;
    double uZiel;
    ESeries series;
    GesamtBereich range;
    // What is known without the reference: the best pair and how many rows.
    std::optional<DividerPair> best;
    std::size_t rows;
};

constexpr GesamtBereich kDefault{};

TEST(FindDividerPairs, RanksLikeAPlainSearchOverAllPairs) {
    using enum ESeries;
    const DesignCase cases[] = {
        {"5 V to 3,3 V, E24", 5, 3.3, E24, kDefault,
         DividerPair{4'700'000, 9'100'000, 5 * 9100.0 / 13800.0}, 10},
        {"12 V to 5 V, E24", 12, 5, E24, kDefault,
         DividerPair{18'000'000, 13'000'000, 12 * 13000.0 / 31000.0}, 10},
        // 511 : 365 is 7 : 5 exactly; 14k : 10k is the same ratio, smaller.
        {"12 V to 5 V, E96", 12, 5, E96, kDefault, DividerPair{51'100'000, 36'500'000, 5}, 10},
        {"5 V to 3,3 V, E6", 5, 3.3, E6, kDefault, std::nullopt, 10},
        {"5 V to 3,3 V, E12", 5, 3.3, E12, kDefault, std::nullopt, 10},
        {"5 V to 3,3 V, E48", 5, 3.3, E48, kDefault, std::nullopt, 10},
        {"5 V to 3,3 V, E96", 5, 3.3, E96, kDefault, std::nullopt, 10},
        {"3,3 V to 1,2 V, E12", 3.3, 1.2, E12, kDefault,
         DividerPair{8'200'000, 4'700'000, 3.3 * 4700.0 / 12900.0}, 10},
        {"24 V to 2,5 V, E24, 10k to 1M", 24, 2.5, E24, {10'000, 1'000'000}, std::nullopt, 10},
        {"wanted 0: the smallest R_unten against the largest R_oben", 5, 0, E24, kDefault,
         DividerPair{91'000'000, 10'000, 5 * 10.0 / 91010.0}, 10},
        {"wanted the input voltage: the reverse", 5, 5, E24, kDefault,
         DividerPair{10'000, 91'000'000, 5 * 91000.0 / 91010.0}, 10},
        {"negative input voltage", -12, -5, E24, kDefault,
         DividerPair{18'000'000, 13'000'000, -12 * 13000.0 / 31000.0}, 10},
        // Every pair gives 0 V: all ties, the smallest R_oben first.
        {"no input voltage", 0, 0, E24, kDefault, std::nullopt, 10},
        // So small that many pairs give the same double.
        {"subnormal input voltage", 1e-320, 5e-321, E96, kDefault, std::nullopt, 10},
        {"huge input voltage", 1e300, 3e299, E12, kDefault, std::nullopt, 10},
        // 25 Ω is 10 + 15 and 15 + 10: 3 V and 2 V lie 0,5 V from 2,5 V each.
        {"a tie goes to the smaller R_oben",
         5,
         2.5,
         E6,
         {25, 25},
         DividerPair{10'000, 15'000, 3},
         2},
        // 1k : 2k, 1,1k : 2,2k and 1,2k : 2,4k are one ratio.
        {"one ratio, the largest total",
         3,
         2,
         E24,
         {3000, 3600},
         DividerPair{1'200'000, 2'400'000, 3 * 2400.0 / 3600.0},
         10},
        // 2000 Ω is 1k + 1k, 1,8k + 200 and 200 + 1,8k.
        {"ends of the range included",
         5,
         2.5,
         E24,
         {2000, 2000},
         DividerPair{1'000'000, 1'000'000, 2.5},
         3},
        {"E96 tenths of an ohm", 5, 3.3, E96, {20, 25}, std::nullopt, 10},
        {"a bound typed as the total includes it",
         5,
         2.5,
         E96,
         {20.4, 20.4},
         DividerPair{10'200, 10'200, 2.5},
         1},
        {"three ratios only", 5, 3.3, E6, {20, 30}, DividerPair{10'000, 15'000, 3}, 3},
        {"every pair of E96", 5, 3.3, E96, {0, 1e9}, std::nullopt, 10},
        {"megohms, E12", 10, 1, E12, {1e6, 2e7}, std::nullopt, 10},
        {"no pair between two totals", 5, 3.3, E24, {20.5, 20.9}, std::nullopt, 0},
        {"min above max", 5, 3.3, E24, {100'000, 1000}, std::nullopt, 0},
        {"below the smallest total", 5, 3.3, E24, {0, 19.999}, std::nullopt, 0},
        {"above the largest total", 5, 3.3, E6, {13.7e6, 1e9}, std::nullopt, 0},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DividerPair> found = FindDividerPairs(c.uEin, c.uZiel, c.series, c.range);
        EXPECT_EQ(found, Reference(c.uEin, c.uZiel, c.series, c.range));
        EXPECT_EQ(found.size(), c.rows);
        if (c.best) {
            ASSERT_FALSE(found.empty());
            EXPECT_EQ(found.front(), *c.best);
        }
    }
}

TEST(FindDividerPairs, RaisesOverflowWhenTheVoltageTimesAResistorIsTooLarge) {
    EXPECT_CALC_ERROR(FindDividerPairs(1e305, 5e304, ESeries::E24, kDefault),
                      CalcErrorKind::Overflow);
    EXPECT_CALC_ERROR(FindDividerPairs(-1e305, -5e304, ESeries::E24, kDefault),
                      CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace brisko
