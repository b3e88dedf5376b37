// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "presses.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace startup_bench {
namespace {

// How a calculate click is timed: from the press with the release sent along
// (the program handles both before it can show anything), or from the
// release of a button held down for 80 ms.
enum class Timing { PressAndRelease, Release };

// Clicks the start-window button at `button` and waits for the tool window.
std::optional<Shown> openTool(Session& x, Window start, Point button) {
    x.moveTo(button);
    x.idle(milliseconds(80));  // the hover look is drawn before the clock runs
    return waitForWindow(x, x.click(), start);
}

// What a calculate click brought: the time until all four result labels
// showed their new pixels, until the program listing was last drawn, and
// until the button was first redrawn. Qt redraws a released push button
// before it tells the program of the click, so that last time is the
// response of the toolkit and the X server alone, the floor of the others.
struct Calculated {
    double resultsMs = 0;
    double listingMs = 0;
    double buttonMs = 0;
};

// Clicks the timer window's calculate button; nothing if the result labels
// show no new pixels within 3 s.
std::optional<Calculated> calculate(Session& x, const WindowPlaces& places, Window timer,
                                    Point origin, Timing timing, bool verbose) {
    const auto& results = places.timer.results;
    const Rect& calculateButton = places.timer.calculateButton;
    x.moveTo(origin + calculateButton.centre());
    x.idle(milliseconds(150));
    std::array<std::vector<char>, kResultLabels> before;
    for (std::size_t i = 0; i < results.size(); ++i) {
        before[i] = x.grab(timer, results[i]);
    }
    x.idle(milliseconds(20));
    std::array<std::optional<TimePoint>, kResultLabels> drawn;
    std::optional<TimePoint> listed;
    std::optional<TimePoint> buttonDrawn;
    int reports = 0;
    const auto record = [&](const XEvent& event, TimePoint stamp) {
        XRectangle area{};
        if (x.isDamage(event, timer, &area)) {
            if (!buttonDrawn &&
                calculateButton.intersects(area.x, area.y, area.width, area.height)) {
                buttonDrawn = stamp;
            }
            for (std::size_t i = 0; i < results.size(); ++i) {
                if (results[i].intersects(area.x, area.y, area.width, area.height)) {
                    drawn[i] = stamp;  // the latest drawing of the label counts
                    ++reports;
                }
            }
            if (places.timer.listing.intersects(area.x, area.y, area.width, area.height)) {
                listed = stamp;
            }
        }
        return listed.has_value() && buttonDrawn.has_value() &&
               std::all_of(drawn.begin(), drawn.end(), [](const auto& t) { return t.has_value(); });
    };
    const TimePoint pressed =
        timing == Timing::PressAndRelease ? x.click() : x.clickAndTimeRelease(milliseconds(80));
    if (!x.pump(milliseconds(3000), record)) {
        return std::nullopt;
    }
    // Later drawings, if any, are the ones that count.
    x.pump(milliseconds(200), [&](const XEvent& event, TimePoint stamp) {
        record(event, stamp);
        return false;
    });
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (x.grab(timer, results[i]) == before[i]) {
            return std::nullopt;
        }
    }
    TimePoint last = pressed;
    for (const auto& t : drawn) {
        last = std::max(last, *t);
    }
    const Calculated calculated{msBetween(pressed, last), msBetween(pressed, *listed),
                                msBetween(pressed, *buttonDrawn)};
    if (verbose) {
        std::printf(
            "    calculate: results %.3f ms, listing %.3f ms, button %.3f ms, %d reports on the "
            "labels\n",
            calculated.resultsMs, calculated.listingMs, calculated.buttonMs, reports);
    }
    return calculated;
}

void checkSize(Session& x, Window window, Rect expected, const char* name) {
    const Rect size = x.geometry(window);
    if (size.w != expected.w || size.h != expected.h) {
        fail(std::string(name) + " is " + std::to_string(size.w) + " x " + std::to_string(size.h) +
             " device pixels instead of " + std::to_string(expected.w) + " x " +
             std::to_string(expected.h));
    }
}

}  // namespace

PressFigures pressSeries(Session& x, const WindowPlaces& places, const Command& brisko, int presses,
                         bool verbose) {
    PressFigures figures;
    const pid_t pid = startMeasured(brisko);
    const std::optional<Shown> start = waitForWindow(x, Clock::now());
    if (!start) {
        fail("brisko showed no window");
    }
    x.idle(milliseconds(300));
    const Rect startRect = x.geometry(start->window);
    const Point startOrigin{startRect.x, startRect.y};
    const Point timerButton = startOrigin + places.start.timerButton.centre();
    const Point dividerButton = startOrigin + places.start.dividerButton.centre();

    // Fresh windows: each press opens one, its first calculation, closed again.
    for (int i = 0; i < presses; ++i) {
        const std::optional<Shown> timer = openTool(x, start->window, timerButton);
        if (!timer) {
            fail("the timer button opened no window");
        }
        checkSize(x, timer->window, places.timer.window, "the timer window");
        figures.timerMap.push_back(timer->mapMs);
        figures.timerFrame.push_back(timer->frameMs);
        x.idle(milliseconds(150));
        const Rect timerRect = x.geometry(timer->window);
        const Point timerOrigin{timerRect.x, timerRect.y};
        // Timer1: with the loaded 16 MHz and 1 interrupt a second, Timer0 has no setting.
        x.moveTo(timerOrigin +
                 Point{places.timer.timer1Option.x + 20, places.timer.timer1Option.centre().y});
        x.idle(milliseconds(80));
        x.click();
        x.idle(milliseconds(150));
        if (const std::optional<Calculated> calculated =
                calculate(x, places, timer->window, timerOrigin, Timing::Release, verbose)) {
            figures.calcFresh.push_back(calculated->resultsMs);
            figures.listingFresh.push_back(calculated->listingMs);
            figures.buttonFresh.push_back(calculated->buttonMs);
        } else {
            ++figures.failedCalculations;
        }
        if (!x.closeAndWait(timer->window)) {
            fail("the timer window was not destroyed after WM_DELETE_WINDOW");
        }

        const std::optional<Shown> divider = openTool(x, start->window, dividerButton);
        if (!divider) {
            fail("the divider button opened no window");
        }
        checkSize(x, divider->window, places.divider.window, "the divider window");
        figures.dividerMap.push_back(divider->mapMs);
        figures.dividerFrame.push_back(divider->frameMs);
        x.idle(milliseconds(150));
        if (!x.closeAndWait(divider->window)) {
            fail("the divider window was not destroyed after WM_DELETE_WINDOW");
        }
        if (verbose) {
            std::printf("  press %2d: timer %.2f / %.2f ms, divider %.2f / %.2f ms\n", i + 1,
                        timer->mapMs, timer->frameMs, divider->mapMs, divider->frameMs);
        }
    }

    // One window that stays open: the interrupt count alternates between two
    // values, so that every calculation shows other figures.
    const std::optional<Shown> timer = openTool(x, start->window, timerButton);
    if (!timer) {
        fail("the timer button opened no window");
    }
    x.idle(milliseconds(150));
    const Rect timerRect = x.geometry(timer->window);
    const Point timerOrigin{timerRect.x, timerRect.y};
    for (int i = 0; i < 2 * presses; ++i) {
        x.moveTo(timerOrigin + places.timer.countField.centre());
        x.idle(milliseconds(50));
        x.click();
        x.idle(milliseconds(50));
        x.selectAll();
        x.typeDigits(i % 2 == 0 ? "1000" : "500");
        x.idle(milliseconds(100));
        // Consecutive calculations show other figures whichever way they are timed.
        const Timing timing = i % 2 == 0 ? Timing::Release : Timing::PressAndRelease;
        if (const std::optional<Calculated> calculated =
                calculate(x, places, timer->window, timerOrigin, timing, verbose)) {
            const bool release = timing == Timing::Release;
            (release ? figures.calcOpen : figures.calcOpenTogether)
                .push_back(calculated->resultsMs);
            (release ? figures.listingOpen : figures.listingOpenTogether)
                .push_back(calculated->listingMs);
            if (release) {
                figures.buttonOpen.push_back(calculated->buttonMs);
            }
        } else {
            ++figures.failedCalculations;
        }
    }
    if (!x.closeAndWait(timer->window)) {
        fail("the timer window was not destroyed after WM_DELETE_WINDOW");
    }

    x.requestClose(start->window);
    int status = 0;
    rusage usage{};
    if (!reap(
            pid, milliseconds(10000), [&] { x.idle(milliseconds(2)); }, status, usage) ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail("brisko did not end normally after its last window was closed");
    }
    return figures;
}

}  // namespace startup_bench
