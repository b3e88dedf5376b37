// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Start-up and response benchmark of the windowed program, measured from
// outside the program, under a virtual X server of its own:
//
//   startup_bench [--brisko PATH] [--minimal PATH] [--text-window PATH]
//                 [--runs N] [--warmup N] [--presses N] [--settle MS]
//                 [--steady MS] [--xvfb PATH] [--log PATH]
//                 [--keep-session-bus] [--verbose]
//
// It starts Xvfb (1280 x 1024, 96 dpi, no window manager), selects
// SubstructureNotify on the root window and puts an XDamage watch (one report
// per drawn rectangle) on every top-level window created. The programs run on
// Qt's xcb platform with a runtime folder of their own and, unless
// --keep-session-bus, without a D-Bus session bus (see childEnvironment()).
// Then:
//
// 1. Start-up. brisko, the minimal Qt Widgets program (one empty window of
//    the start window's size) and, as a second reference, the same window
//    with one line of text are started in turn, `runs` times each after
//    `warmup` uncounted runs each; the order rotates from round to round. The clock is read right
//    before posix_spawn(); a run's figures are the times at which this program receives
//      - the MapNotify of the new top-level window: the window is on screen
//        (without a window manager the client's map request is carried out
//        at once), the moment the targets refer to, and
//      - the first XDamage report on that window: its first frame is drawn.
//    `steady` milliseconds after the map (750 unless given), the program's
//    resident memory is read from /proc: VmRSS, and VmHWM, its peak so far.
//    That is its memory while the window is on screen, before anything that
//    ending the program allocates. After `settle` milliseconds, or `steady`
//    if that is longer, the window gets a WM_DELETE_WINDOW message, as from a
//    window's close button; the program must end with status 0, and wait4()
//    gives its peak resident memory over its whole life (ru_maxrss) and its
//    CPU time.
// 2. Presses in one running brisko, with XTest clicks at the controls'
//    places. These are read from the program's own windows before the X
//    server starts (window_places.h), so they cannot drift from them:
//      - a start-window button until the tool window is mapped (and first
//        drawn). Each press opens a fresh window: it is closed with
//        WM_DELETE_WINDOW and destroyed before the next press;
//      - the timer window's calculate button until all four result labels
//        show new pixels: the latest XDamage report on a result label's
//        rectangle, checked afterwards with XGetImage against the pixels
//        before the click. As the first calculation in a fresh timer window
//        (after selecting Timer1), and in a window that stays open, the
//        interrupt count typed alternately as 1000 and 500 so that every
//        calculation shows new figures. The latest XDamage report on the
//        program listing below them is taken too, and the first one on the
//        button itself: Qt redraws a released button before the program
//        learns of the click, so that time is the floor of the others.
//        Per release, the results' time less the button's is printed too:
//        what the program's calculation and drawing add to that floor.
//
// A start-window click is the button press and release sent together, the
// clock read right before them. A calculate click is timed both ways: held
// down for 80 ms like a hand's click and timed from the release, when a push
// button acts, and (window open) sent together and timed from the press, so
// that the press's own redrawing is counted too. Times are this program's
// steady clock when it reads the event from the X connection. It waits for
// them in poll() and does no round trip while it waits, so the resolution is
// its wake-up latency: tens of microseconds on an idle machine.
//
//   bash scripts/startup-bench.sh
//
// The units, one job each:
//   options          the command line
//   processes        starting programs and Xvfb, ending them on a failure
//   x_session        the X connection: events, damage watches, clicks, keys
//   startup_runs     one start of a program: its window's times, its memory
//   presses          the presses in one running brisko
//   statistics       median, least, most of a series
//   run_benchmark    the order of the measurements and the printed figures
//   window_places    where the benchmark clicks and looks, from the windows

#include <signal.h>

#include <optional>

#include "options.h"
#include "run_benchmark.h"
#include "window_places.h"

int main(int argc, char* argv[]) {
    const std::optional<startup_bench::Options> options = startup_bench::parseOptions(argc, argv);
    if (!options) {
        startup_bench::usage();
    }
    signal(SIGPIPE, SIG_IGN);
    const startup_bench::WindowPlaces places = startup_bench::readWindowPlaces();
    return startup_bench::runBenchmark(*options, places);
}
