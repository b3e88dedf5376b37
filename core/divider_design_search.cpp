// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/divider_design_search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <span>
#include <tuple>

#include "core/checked_math.h"

namespace brisko {
namespace {

using Index = std::size_t;  // a position in the series' values

// The first index of [first, last) where `holds` is false, for a `holds`
// that is true up to some index and false from there.
// A binary search over the indices themselves: clang's ranges do not yet
// take libstdc++'s iota views, and the fuzzers are built with clang.
template <typename Predicate>
Index FirstWhereNot(Index first, Index last, Predicate holds) {
    while (first < last) {
        const Index middle = first + (last - first) / 2;
        if (holds(middle)) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    return first;
}

// The pairs of one series inside a range, for an input voltage that is not
// negative (a negative one is mirrored by the caller: negating U_ein and the
// wanted voltage negates every output voltage exactly and leaves every
// distance as it is).
//
// For a fixed R_unten the output voltage never rises as R_oben grows, also
// in double: the sum and the quotient round monotonically. So the pairs of
// one R_unten fall into two sides of the wanted voltage, and on each side the
// distance grows away from it. Each side is a list sorted by distance, and a
// merge of all of them hands out every pair of the range in the order of the
// ranking without computing most of them. Neighbours at the same distance
// (an input voltage of 0, or one so small that voltages round alike) are
// handed out as a run from the smallest R_oben up, as the ranking has them.
class Pairs {
  public:
    Pairs(double uEin, double uZiel, std::span<const Milliohm> values, GesamtBereich range)
        : uEin_(uEin), uZiel_(uZiel), values_(values), range_(range) {
        ohms_.reserve(values.size());
        for (const Milliohm value : values) {
            ohms_.push_back(ToOhm(value));
        }
        for (Index unten = 0; unten < values.size(); ++unten) {
            StartSides(unten);
        }
    }

    double UAus(Index oben, Index unten) const {
        return Div(Mul(uEin_, ohms_[unten]), Add(ohms_[oben], ohms_[unten]));
    }

    Milliohm Value(Index i) const { return values_[i]; }

    bool Empty() const { return runs_.empty(); }

    // The next pair in the ranking's order: by distance, then R_oben, then
    // R_unten. Only when not Empty().
    std::pair<Index, Index> Next() {
        Run run = runs_.top();
        runs_.pop();
        const std::pair<Index, Index> pair{run.current, run.unten};
        if (run.current < run.last) {
            ++run.current;
            runs_.push(run);
        } else if (run.upward && run.last + 1 < ranges_[run.unten].second) {
            runs_.push(MakeRun(run.unten, run.last + 1, true));
        } else if (!run.upward && run.first > ranges_[run.unten].first) {
            runs_.push(MakeRun(run.unten, run.first - 1, false));
        }
        return pair;
    }

    // Whether another pair inside the range has the same ratio and a larger
    // total: then this one does not show its ratio. The ratio, reduced to
    // lowest terms, is p : q; a pair of the same ratio is k·p : k·q, and a
    // larger one has an R_unten above this one.
    bool HasLargerTwin(Index oben, Index unten) const {
        const Milliohm divisor = std::gcd(values_[oben], values_[unten]);
        const Milliohm p = values_[oben] / divisor;
        const Milliohm q = values_[unten] / divisor;
        for (Index j = unten + 1; j < values_.size(); ++j) {
            if (values_[j] % q != 0) {
                continue;
            }
            Milliohm twinOben = 0;
            Milliohm twinTotal = 0;
            if (__builtin_mul_overflow(p, values_[j] / q, &twinOben) ||
                __builtin_add_overflow(twinOben, values_[j], &twinTotal) ||
                !(ToOhm(twinTotal) <= range_.max)) {
                return false;  // the totals only grow from here
            }
            if (std::binary_search(values_.begin(), values_.end(), twinOben)) {
                return true;
            }
        }
        return false;
    }

  private:
    // R_oben from `first` to `last`, all at the same distance for one
    // R_unten, handed out from `first` up. On the side above the wanted
    // voltage (small R_oben) the next run lies below `first`, on the side
    // below it (`upward`) above `last`.
    struct Run {
        double distance;
        Index current;
        Index first;
        Index last;
        Index unten;
        bool upward;

        friend bool operator>(const Run& a, const Run& b) {
            return std::tie(a.distance, a.current, a.unten) >
                   std::tie(b.distance, b.current, b.unten);
        }
    };

    double Distance(Index oben, Index unten) const {
        return std::fabs(Sub(UAus(oben, unten), uZiel_));
    }

    // The R_oben that make a total inside the range with R_unten, and the
    // first of them whose voltage is below the wanted one.
    void StartSides(Index unten) {
        const Milliohm rUnten = values_[unten];
        const Index lo = FirstWhereNot(0, values_.size(), [&](Index oben) {
            return ToOhm(values_[oben] + rUnten) < range_.min;
        });
        const Index hi = FirstWhereNot(lo, values_.size(), [&](Index oben) {
            return ToOhm(values_[oben] + rUnten) <= range_.max;
        });
        ranges_.emplace_back(lo, hi);
        const Index split = FirstWhereNot(
            lo, hi, [&](Index oben) { return Sub(UAus(oben, unten), uZiel_) >= 0.0; });
        if (split > lo) {
            runs_.push(MakeRun(unten, split - 1, false));
        }
        if (split < hi) {
            runs_.push(MakeRun(unten, split, true));
        }
    }

    // The run of equal distance that starts at `start` and goes on up or down.
    Run MakeRun(Index unten, Index start, bool upward) const {
        Run run{Distance(start, unten), start, start, start, unten, upward};
        const auto [lo, hi] = ranges_[unten];
        if (upward) {
            while (run.last + 1 < hi && Distance(run.last + 1, unten) == run.distance) {
                ++run.last;
            }
        } else {
            while (run.first > lo && Distance(run.first - 1, unten) == run.distance) {
                --run.first;
            }
            run.current = run.first;
        }
        return run;
    }

    double uEin_;
    double uZiel_;
    std::span<const Milliohm> values_;
    GesamtBereich range_;
    std::vector<double> ohms_;
    // By R_unten: the R_oben [first, second) that the range allows with it.
    std::vector<std::pair<Index, Index>> ranges_;
    std::priority_queue<Run, std::vector<Run>, std::greater<>> runs_;
};

}  // namespace

std::vector<DividerPair> FindDividerPairs(double uEin, double uZiel, ESeries series,
                                          GesamtBereich range) {
    NearestRounding nearest;
    const bool mirrored = uEin < 0.0;
    Pairs pairs(mirrored ? -uEin : uEin, mirrored ? -uZiel : uZiel, ESeriesValues(series), range);
    std::vector<DividerPair> best;
    while (best.size() < kMaxDividerPairs && !pairs.Empty()) {
        const auto [oben, unten] = pairs.Next();
        if (pairs.HasLargerTwin(oben, unten)) {
            continue;
        }
        const double uAus = pairs.UAus(oben, unten);
        best.push_back({pairs.Value(oben), pairs.Value(unten), mirrored ? -uAus : uAus});
    }
    return best;
}

}  // namespace brisko
