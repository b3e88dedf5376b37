// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "run_benchmark.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "presses.h"
#include "processes.h"
#include "startup_runs.h"
#include "statistics.h"
#include "x_session.h"

namespace startup_bench {
namespace {

void printComparison(const char* what, const char* unit, const std::vector<double>& brisko,
                     const std::vector<double>& minimal, double target) {
    const double ratio = median(brisko) / median(minimal);
    std::printf("  %-30s %8.2f %-3s %8.2f %-3s %6.3f", what, median(brisko), unit, median(minimal),
                unit, ratio);
    if (target > 0) {
        std::printf("   <= %.2f  %s", target, ratio <= target ? "met" : "MISSED");
    }
    std::printf("\n  %-30s [%.2f..%.2f]   [%.2f..%.2f]\n", "", least(brisko), most(brisko),
                least(minimal), most(minimal));
}

void printPress(const char* what, const std::vector<double>& values, double target) {
    std::printf("  %-44s %8.3f ms  [%.3f..%.3f]  n=%zu", what, median(values), least(values),
                most(values), values.size());
    if (target > 0) {
        std::printf("   <= %.0f ms  %s", target, median(values) <= target ? "met" : "MISSED");
    }
    std::printf("\n");
}

// The three programs started in turn, brisko first.
struct Programs {
    const Command& brisko;
    const Command& minimal;
    const Command& textWindow;
};

// Starts each program `options.warmup` times uncounted, then `options.runs`
// times, and prints brisko's figures against the two references'.
void measureStartup(Session& x, const Options& options, const WindowPlaces& places,
                    const Programs& commands) {
    const milliseconds settle(options.settleMs);
    const milliseconds steady(options.steadyMs);
    const Rect startSize = places.start.window;
    const std::array<const Command*, 3> programs{&commands.brisko, &commands.minimal,
                                                 &commands.textWindow};
    for (int i = 0; i < options.warmup; ++i) {
        for (const Command* program : programs) {
            startOnce(x, *program, startSize, settle, steady);
        }
    }
    std::array<std::vector<StartRun>, 3> started;
    for (int i = 0; i < options.runs; ++i) {
        // Each program goes first in every third round.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (static_cast<std::size_t>(i) + k) % programs.size();
            started[which].push_back(startOnce(x, *programs[which], startSize, settle, steady));
        }
        if (options.verbose) {
            const StartRun& br = started[0].back();
            const StartRun& mr = started[1].back();
            const StartRun& tr = started[2].back();
            std::printf(
                "  run %2d: brisko map %.2f frame %.2f ms %.2f/%.2f MiB cpu %.1f ms | minimal map "
                "%.2f frame %.2f ms %.2f/%.2f MiB | text window map %.2f frame %.2f ms %.2f/%.2f "
                "MiB\n",
                i + 1, br.mapMs, br.frameMs, br.steadyPeakMiB, br.peakRssMiB, br.cpuMs, mr.mapMs,
                mr.frameMs, mr.steadyPeakMiB, mr.peakRssMiB, tr.mapMs, tr.frameMs, tr.steadyPeakMiB,
                tr.peakRssMiB);
            std::fflush(stdout);
        }
    }
    const std::vector<StartRun>& briskoRuns = started[0];
    const std::vector<StartRun>& minimalRuns = started[1];
    const std::vector<StartRun>& textRuns = started[2];

    const auto column = [](const std::vector<StartRun>& runs, double StartRun::*field) {
        std::vector<double> values;
        for (const StartRun& run : runs) {
            values.push_back(run.*field);
        }
        return values;
    };
    // One figure of brisko's runs against the same figure of a reference's.
    const auto compare = [&](const char* what, const char* unit, double StartRun::*field,
                             const std::vector<StartRun>& reference, double target) {
        printComparison(what, unit, column(briskoRuns, field), column(reference, field), target);
    };
    // The memory on screen, before the program ends, is what the targets
    // refer to: ending makes the minimal program's peak rise by about 1 MiB.
    // Its target is against the window with one line of text, which loads
    // the fonts that any window with text needs; against the bare window the
    // ratio is only reported.
    const bool steadyRead = options.steadyMs > 0;
    std::printf("Start-up, medians [least..most]%10s%13s%11s\n", "brisko", "minimal", "ratio");
    compare("start -> window mapped", "ms", &StartRun::mapMs, minimalRuns, 1.10);
    compare("start -> first frame drawn", "ms", &StartRun::frameMs, minimalRuns, 0);
    if (steadyRead) {
        compare("memory on screen (VmRSS)", "MiB", &StartRun::steadyRssMiB, minimalRuns, 0);
        compare("peak on screen (VmHWM)", "MiB", &StartRun::steadyPeakMiB, minimalRuns, 0);
    }
    compare("peak over the whole life", "MiB", &StartRun::peakRssMiB, minimalRuns, 0);
    compare("CPU time (user + system)", "ms", &StartRun::cpuMs, minimalRuns, 0);
    std::printf("\nAgainst the same window with one line of text, which loads the font database\n");
    std::printf("  medians [least..most]%18s%13s%11s\n", "brisko", "text window", "ratio");
    compare("start -> window mapped", "ms", &StartRun::mapMs, textRuns, 0);
    compare("start -> first frame drawn", "ms", &StartRun::frameMs, textRuns, 0);
    if (steadyRead) {
        compare("memory on screen (VmRSS)", "MiB", &StartRun::steadyRssMiB, textRuns, 1.05);
        compare("peak on screen (VmHWM)", "MiB", &StartRun::steadyPeakMiB, textRuns, 1.05);
    }
    compare("peak over the whole life", "MiB", &StartRun::peakRssMiB, textRuns, 0);
    std::fflush(stdout);
}

// Runs the press series in one brisko and prints its figures.
void measurePresses(Session& x, const Options& options, const WindowPlaces& places,
                    const Command& brisko) {
    const PressFigures presses = pressSeries(x, places, brisko, options.presses, options.verbose);
    std::printf("\nPresses in brisko, medians [least..most]\n");
    std::printf("  start button pressed and released together, each press a fresh window:\n");
    printPress("  press -> timer window mapped", presses.timerMap, 30);
    printPress("  press -> timer window drawn", presses.timerFrame, 0);
    printPress("  press -> divider window mapped", presses.dividerMap, 30);
    printPress("  press -> divider window drawn", presses.dividerFrame, 0);
    std::printf("  calculate button -> the four result labels show the new figures:\n");
    printPress("  release -> results, first in a fresh window", presses.calcFresh, 2);
    printPress("  release -> results, window open", presses.calcOpen, 2);
    printPress("  press+release -> results, window open", presses.calcOpenTogether, 2);
    std::printf("  the same clicks until the program listing below them is drawn:\n");
    printPress("  release -> listing, first in a fresh window", presses.listingFresh, 0);
    printPress("  release -> listing, window open", presses.listingOpen, 0);
    printPress("  press+release -> listing, window open", presses.listingOpenTogether, 0);
    std::printf(
        "  the floor: the same releases until Qt has redrawn the released button,\n"
        "  which it does before the program learns of the click:\n");
    printPress("  release -> button, first in a fresh window", presses.buttonFresh, 0);
    printPress("  release -> button, window open", presses.buttonOpen, 0);
    std::printf("  what the program adds to the floor: results less button, per release:\n");
    printPress("  after the button, first in a fresh window",
               lessPerClick(presses.calcFresh, presses.buttonFresh), 0);
    printPress("  after the button, window open",
               lessPerClick(presses.calcOpen, presses.buttonOpen), 0);
    if (presses.failedCalculations > 0) {
        std::printf("  %d calculations showed no new results within 3 s and are not counted\n",
                    presses.failedCalculations);
    }
}

// Runs every measurement on the X server `display` and prints the figures.
void measure(const Options& options, const WindowPlaces& places, const std::string& display,
             const std::string& runtimeDir, int logFd) {
    Session x(display);
    const std::vector<std::string> env = childEnvironment(display, runtimeDir, options.keepBus);
    const Command brisko({options.brisko}, env, logFd);
    const Command minimal({options.minimal}, env, logFd);
    const Command textWindow({options.textWindow}, env, logFd);

    std::printf(
        "Start-up benchmark on Xvfb %s (1280x1024x24, 96 dpi, no window manager), %ld CPUs\n",
        display.c_str(), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("  brisko:      %s\n  minimal:     %s\n  text window: %s\n", options.brisko.c_str(),
                options.minimal.c_str(), options.textWindow.c_str());
    std::printf("  D-Bus session bus: %s\n",
                options.keepBus ? "as in this environment" : "none (the address leads nowhere)");
    std::printf(
        "  %d runs each, in turn, after %d uncounted runs each; %d ms on screen, memory read "
        "after %d ms\n\n",
        options.runs, options.warmup, std::max(options.settleMs, options.steadyMs),
        options.steadyMs);
    std::fflush(stdout);

    measureStartup(x, options, places, Programs{brisko, minimal, textWindow});
    measurePresses(x, options, places, brisko);
    if (ignoredXErrors() > 0 && options.verbose) {
        std::printf("  %d X errors about vanished windows ignored\n", ignoredXErrors());
    }
}

}  // namespace

int runBenchmark(const Options& options, const WindowPlaces& places) {
    // What Xvfb and the programs write goes to the log, not between the figures.
    const int logFd = open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0) {
        fail("cannot write " + options.log);
    }
    char runtimeDir[] = "/tmp/brisko-startup-bench.XXXXXX";
    if (mkdtemp(runtimeDir) == nullptr) {
        fail("cannot create a runtime folder in /tmp");
    }
    const std::string display = startXvfb(options.xvfb, logFd);
    measure(options, places, display, runtimeDir, logFd);
    rmdir(runtimeDir);
    if (lseek(logFd, 0, SEEK_END) > 0) {
        std::printf("\nWhat Xvfb and the programs wrote: %s\n", options.log.c_str());
    }
    close(logFd);
    endChildren();
    return 0;
}

}  // namespace startup_bench
