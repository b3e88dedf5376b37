// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "startup_runs.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace startup_bench {
namespace {

// A running program's resident memory, from /proc/PID/status, in MiB: VmRSS
// now and VmHWM, the most it has had so far.
struct Resident {
    double nowMiB = 0;
    double peakMiB = 0;
};

std::optional<Resident> residentMemory(pid_t pid) {
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (status == nullptr) {
        return std::nullopt;
    }
    long nowKiB = -1;
    long peakKiB = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        long kib = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) {
            nowKiB = kib;
        } else if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            peakKiB = kib;
        }
    }
    std::fclose(status);
    if (nowKiB < 0 || peakKiB < 0) {
        return std::nullopt;
    }
    return Resident{static_cast<double>(nowKiB) / 1024.0, static_cast<double>(peakKiB) / 1024.0};
}

}  // namespace

StartRun startOnce(Session& x, const Command& command, Rect size, milliseconds settle,
                   milliseconds steady) {
    x.idle(milliseconds(50));  // the previous run's windows are gone; the queue is empty
    const TimePoint before = Clock::now();
    const pid_t pid = startMeasured(command);
    const std::optional<Shown> shown = waitForWindow(x, before);
    if (!shown) {
        fail(command.program() + " showed no window within 10 s");
    }
    const Rect shownSize = x.geometry(shown->window);
    if (shownSize.w != size.w || shownSize.h != size.h) {
        fail(command.program() + " showed a window of " + std::to_string(shownSize.w) + " x " +
             std::to_string(shownSize.h) + " device pixels instead of " + std::to_string(size.w) +
             " x " + std::to_string(size.h));
    }
    const TimePoint mapped = before + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(shown->mapMs));
    const auto waitUntil = [&](TimePoint moment) {
        const auto left = std::chrono::duration_cast<milliseconds>(moment - Clock::now());
        if (left.count() > 0) {
            x.idle(left);
        }
    };
    Resident resident;
    if (steady.count() > 0) {
        waitUntil(mapped + steady);
        const std::optional<Resident> read = residentMemory(pid);
        if (!read) {
            fail("cannot read the memory of " + command.program() + " from /proc");
        }
        resident = *read;
    }
    waitUntil(mapped + std::max(settle, steady));
    x.requestClose(shown->window);
    int status = 0;
    rusage usage{};
    if (!reap(
            pid, milliseconds(10000), [&] { x.idle(milliseconds(2)); }, status, usage)) {
        fail(command.program() + " did not end within 10 s of WM_DELETE_WINDOW");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(command.program() + " did not end normally on WM_DELETE_WINDOW");
    }
    StartRun run;
    run.mapMs = shown->mapMs;
    run.frameMs = shown->frameMs;
    run.steadyRssMiB = resident.nowMiB;
    run.steadyPeakMiB = resident.peakMiB;
    run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    return run;
}

}  // namespace startup_bench
