// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The texts a random user types into the fields: numbers as people write
// them, fractions, numbers of hundreds of digits, odd characters, and the
// values where the tools have their edges. All of it comes from the dice, so
// that a seed gives the same texts everywhere.

#include <cstdint>
#include <random>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

namespace brisko::ui::testing {

// std::mt19937_64's output is fixed by the standard, and the distributions
// here are plain arithmetic, so a seed gives the same run everywhere.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    const QString& pick(const QStringList& items) {
        return items.at(below(static_cast<int>(items.size())));
    }

  private:
    std::mt19937_64 engine_;
};

// Crystal and count together, where the timer search has its edges: exact
// fits, the longest intervals, too slow crystals, deviations at their limit;
// and where the press refuses a crystal: at 0 Hz, and not before the count
// was read.
extern const QList<std::pair<QString, QString>> kEdgePairs;

// Whole divider setups, R1 to R6 and U, where the computation has its edges:
// a tiny total, cancelling resistors, totals beyond a double, and node
// voltages beyond the rounding's range after the first ones were fine.
extern const QList<QStringList> kDividerEdgeCases;

// What a user types into a field: the timer window's count per second and
// crystal; the divider window's resistors and input voltage; the wanted
// voltage's dialog's input voltage (mostly one that a divider is built for),
// wanted voltage and totals.
QString countText(Dice& dice);
QString crystalText(Dice& dice);
QString resistorText(Dice& dice);
QString voltageText(Dice& dice);
QString dialogVoltageText(Dice& dice);
QString wantedVoltageText(Dice& dice);
QString totalText(Dice& dice);

}  // namespace brisko::ui::testing
