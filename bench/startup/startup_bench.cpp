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

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window_places.h"

extern char** environ;

namespace {

using startup_bench::Point;
using startup_bench::Rect;
using startup_bench::WindowPlaces;
using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using std::chrono::milliseconds;

double msBetween(TimePoint from, TimePoint to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What a failure has to end besides this program.
pid_t xvfbPid = -1;
pid_t childPid = -1;

void endChildren() {
    for (pid_t* pid : {&childPid, &xvfbPid}) {
        if (*pid > 0) {
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
    }
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    endChildren();
    std::exit(1);
}

// ---------------------------------------------------------------------------
// Starting programs.

// A program with its arguments and environment, ready to be started without
// any work left between reading the clock and posix_spawn().
class Command {
  public:
    Command(std::vector<std::string> args, std::vector<std::string> env, int outputFd)
        : args_(std::move(args)), env_(std::move(env)) {
        for (std::string& arg : args_) {
            argv_.push_back(arg.data());
        }
        argv_.push_back(nullptr);
        for (std::string& entry : env_) {
            envp_.push_back(entry.data());
        }
        envp_.push_back(nullptr);
        posix_spawn_file_actions_init(&actions_);
        if (outputFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions_, outputFd, STDERR_FILENO);
        }
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command() { posix_spawn_file_actions_destroy(&actions_); }

    const std::string& program() const { return args_.front(); }

    pid_t start() const {
        pid_t pid = -1;
        const int error =
            posix_spawnp(&pid, argv_[0], &actions_, nullptr, argv_.data(), envp_.data());
        if (error != 0) {
            fail("cannot start " + args_.front() + ": " + std::strerror(error));
        }
        return pid;
    }

  private:
    std::vector<std::string> args_;
    std::vector<std::string> env_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
    posix_spawn_file_actions_t actions_{};
};

// This program's environment for the measured programs: their display is the
// virtual one, on Qt's X11 platform at its own scale, with a runtime folder
// of their own. Unless `keepBus`, they have no D-Bus session bus: the address
// leads nowhere, so that libdbus fails at once instead of trying to start a
// bus for every program start (as it does where none is set), and Qt's
// accessibility bridge stays off.
std::vector<std::string> childEnvironment(const std::string& display, const std::string& runtimeDir,
                                          bool keepBus) {
    static constexpr std::array<std::string_view, 11> dropped{
        "DISPLAY",         "WAYLAND_DISPLAY",           "XAUTHORITY",
        "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",           "QT_SCREEN_SCALE_FACTORS",
        "QT_FONT_DPI",     "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
        "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"};
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (std::find(dropped.begin(), dropped.end(), name) == dropped.end() ||
            (keepBus && name == "DBUS_SESSION_BUS_ADDRESS")) {
            env.emplace_back(text);
        }
    }
    env.push_back("DISPLAY=" + display);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    if (!keepBus) {
        env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtimeDir + "/no-bus");
    }
    return env;
}

// Starts Xvfb on a free display and returns the display's name.
std::string startXvfb(const std::string& xvfb, int logFd) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        fail("pipe2 failed");
    }
    // Xvfb writes the display number to the write end, which it inherits.
    fcntl(fds[1], F_SETFD, 0);
    const Command command({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                          {}, logFd);
    xvfbPid = command.start();
    close(fds[1]);
    std::string number;
    const TimePoint deadline = Clock::now() + std::chrono::seconds(15);
    while (number.empty() || number.back() != '\n') {
        pollfd fd{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            fail("Xvfb did not report its display");
        }
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            fail("Xvfb ended before it reported its display (is xvfb installed?)");
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    number.pop_back();
    return ":" + number;
}

// ---------------------------------------------------------------------------
// The X connection.

int ignoredErrors = 0;

// Windows can go away between the report of their creation and the damage
// watch put on them; such errors are expected and ignored.
int countError(Display*, XErrorEvent*) {
    ++ignoredErrors;
    return 0;
}

using Handler = std::function<bool(const XEvent&, TimePoint)>;

class Session {
  public:
    explicit Session(const std::string& display) {
        dpy_ = XOpenDisplay(display.c_str());
        if (dpy_ == nullptr) {
            fail("cannot open display " + display);
        }
        XSetErrorHandler(countError);
        root_ = DefaultRootWindow(dpy_);
        int damageError = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &damageError)) {
            fail("the X server has no DAMAGE extension");
        }
        int major = 0;
        int minor = 0;
        int unused = 0;
        if (!XTestQueryExtension(dpy_, &unused, &unused, &major, &minor)) {
            fail("the X server has no XTEST extension");
        }
        protocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
        deleteWindow_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        // The pointer waits in the bottom-right corner, outside every window.
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), DisplayWidth(dpy_, DefaultScreen(dpy_)) - 1,
                             DisplayHeight(dpy_, DefaultScreen(dpy_)) - 1, CurrentTime);
        XSync(dpy_, False);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { XCloseDisplay(dpy_); }

    Window root() const { return root_; }

    // Hands every event with the time it was read to `seen` until `seen`
    // returns true (then true) or `timeout` has passed (then false).
    bool pump(milliseconds timeout, const Handler& seen) {
        const TimePoint deadline = Clock::now() + timeout;
        for (;;) {
            XFlush(dpy_);
            int queued = XEventsQueued(dpy_, QueuedAfterReading);
            const TimePoint stamp = Clock::now();
            for (; queued > 0; --queued) {
                XEvent event;
                XNextEvent(dpy_, &event);
                watch(event);
                if (seen && seen(event, stamp)) {
                    XFlush(dpy_);
                    return true;
                }
            }
            XFlush(dpy_);
            if (XEventsQueued(dpy_, QueuedAlready) > 0) {
                continue;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>((left.count() + 999) / 1000));
        }
    }

    void idle(milliseconds time) { pump(time, nullptr); }

    // A new top-level window's MapNotify: true and its id in `window`.
    bool isTopLevelMap(const XEvent& event, Window& window) const {
        if (event.type != MapNotify || event.xmap.event != root_ || event.xmap.override_redirect) {
            return false;
        }
        window = event.xmap.window;
        return true;
    }

    // An XDamage report on `window`: true and the drawn rectangle in `area`.
    bool isDamage(const XEvent& event, Window window, XRectangle* area = nullptr) const {
        if (event.type != damageEvent_ + XDamageNotify) {
            return false;
        }
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (damage.drawable != window) {
            return false;
        }
        if (area != nullptr) {
            *area = damage.area;
        }
        return true;
    }

    bool isDestroyed(const XEvent& event, Window window) const {
        return event.type == DestroyNotify && event.xdestroywindow.window == window;
    }

    // Asks the window to close, as its close button would.
    void requestClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow_);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy_, window, False, NoEventMask, &event);
        XFlush(dpy_);
    }

    // Closes a tool window and waits until it is destroyed.
    bool closeAndWait(Window window) {
        requestClose(window);
        return pump(milliseconds(5000),
                    [&](const XEvent& event, TimePoint) { return isDestroyed(event, window); });
    }

    // The window's place on the root window and its size.
    Rect geometry(Window window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(dpy_, window, &attributes) == 0) {
            return {};
        }
        return {attributes.x, attributes.y, attributes.width, attributes.height};
    }

    void moveTo(Point at) {
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), at.x, at.y, CurrentTime);
        XFlush(dpy_);
    }

    // Presses and releases the left button where the pointer is; returns the
    // time read right before.
    TimePoint click() {
        const TimePoint before = Clock::now();
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
        return before;
    }

    // A click as a hand makes it: the button is held down for `held`, then
    // released. Returns the time read right before the release, the moment a
    // push button acts.
    TimePoint clickAndTimeRelease(milliseconds held) {
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XFlush(dpy_);
        idle(held);
        const TimePoint before = Clock::now();
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
        return before;
    }

    void key(KeySym symbol, bool down) {
        XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, symbol), down ? True : False, CurrentTime);
    }

    void typeDigits(const std::string& digits) {
        for (const char digit : digits) {
            const KeySym symbol = XK_0 + static_cast<KeySym>(digit - '0');
            key(symbol, true);
            key(symbol, false);
        }
        XFlush(dpy_);
    }

    void selectAll() {
        key(XK_Control_L, true);
        key(XK_a, true);
        key(XK_a, false);
        key(XK_Control_L, false);
        XFlush(dpy_);
    }

    // The pixels of `area` of `window`, as they are on screen now.
    std::vector<char> grab(Window window, Rect area) {
        XImage* image = XGetImage(dpy_, window, area.x, area.y, static_cast<unsigned>(area.w),
                                  static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return {};
        }
        std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
        XDestroyImage(image);
        return pixels;
    }

  private:
    // Every new top-level window gets a damage watch that reports each
    // drawn rectangle.
    void watch(const XEvent& event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
            !event.xcreatewindow.override_redirect) {
            XDamageCreate(dpy_, event.xcreatewindow.window, XDamageReportRawRectangles);
        }
    }

    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Atom protocols_ = 0;
    Atom deleteWindow_ = 0;
};

// Waits for the program to end while serving the X connection; kills it
// after `timeout`. Its status and resource use go to `status` and `usage`.
bool reap(Session& x, pid_t pid, milliseconds timeout, int& status, rusage& usage) {
    const TimePoint deadline = Clock::now() + timeout;
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            childPid = -1;
            return true;
        }
        if (done < 0 && errno != EINTR) {
            fail("wait4 failed");
        }
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            childPid = -1;
            return false;
        }
        x.idle(milliseconds(2));
    }
}

// ---------------------------------------------------------------------------
// Start-up runs.

struct StartRun {
    double mapMs = 0;
    double frameMs = 0;
    double steadyRssMiB = 0;   // VmRSS, `steady` ms after the map
    double steadyPeakMiB = 0;  // VmHWM at the same moment
    double peakRssMiB = 0;     // over the whole life, ending included
    double cpuMs = 0;
};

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

struct Shown {
    Window window = 0;
    double mapMs = 0;
    double frameMs = 0;
};

// Waits for a new top-level window other than `except` to be mapped and first
// drawn; times from `from`.
std::optional<Shown> waitForWindow(Session& x, TimePoint from, Window except = 0) {
    Shown shown;
    const bool drawn = x.pump(milliseconds(10000), [&](const XEvent& event, TimePoint stamp) {
        Window mapped = 0;
        if (shown.window == 0 && x.isTopLevelMap(event, mapped) && mapped != except) {
            shown.window = mapped;
            shown.mapMs = msBetween(from, stamp);
        } else if (shown.window != 0 && x.isDamage(event, shown.window)) {
            shown.frameMs = msBetween(from, stamp);
            return true;
        }
        return false;
    });
    if (!drawn) {
        return std::nullopt;
    }
    return shown;
}

// Starts `command`, waits until its window is mapped and drawn, reads its
// memory `steady` after the map, and closes it after `settle` or `steady`,
// whichever is longer. The window must be `size`.
StartRun startOnce(Session& x, const Command& command, Rect size, milliseconds settle,
                   milliseconds steady) {
    x.idle(milliseconds(50));  // the previous run's windows are gone; the queue is empty
    const TimePoint before = Clock::now();
    const pid_t pid = command.start();
    childPid = pid;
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
    if (!reap(x, pid, milliseconds(10000), status, usage)) {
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

// ---------------------------------------------------------------------------
// Presses in a running brisko.

struct PressFigures {
    std::vector<double> timerMap, timerFrame, dividerMap, dividerFrame;
    std::vector<double> calcFresh, calcOpen, calcOpenTogether;
    std::vector<double> listingFresh, listingOpen, listingOpenTogether;
    std::vector<double> buttonFresh, buttonOpen;
    int failedCalculations = 0;
};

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
    std::array<std::vector<char>, startup_bench::kResultLabels> before;
    for (std::size_t i = 0; i < results.size(); ++i) {
        before[i] = x.grab(timer, results[i]);
    }
    x.idle(milliseconds(20));
    std::array<std::optional<TimePoint>, startup_bench::kResultLabels> drawn;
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

PressFigures pressSeries(Session& x, const WindowPlaces& places, const Command& brisko, int presses,
                         bool verbose) {
    PressFigures figures;
    const pid_t pid = brisko.start();
    childPid = pid;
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
    if (!reap(x, pid, milliseconds(10000), status, usage) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        fail("brisko did not end normally after its last window was closed");
    }
    return figures;
}

// ---------------------------------------------------------------------------
// Figures.

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double least(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double most(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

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

// Per click, the first series less the second: the clicks were recorded in both together.
std::vector<double> lessPerClick(const std::vector<double>& times,
                                 const std::vector<double>& less) {
    std::vector<double> differences;
    for (std::size_t i = 0; i < times.size() && i < less.size(); ++i) {
        differences.push_back(times[i] - less[i]);
    }
    return differences;
}

void printPress(const char* what, const std::vector<double>& values, double target) {
    std::printf("  %-44s %8.3f ms  [%.3f..%.3f]  n=%zu", what, median(values), least(values),
                most(values), values.size());
    if (target > 0) {
        std::printf("   <= %.0f ms  %s", target, median(values) <= target ? "met" : "MISSED");
    }
    std::printf("\n");
}

struct Options {
    std::string brisko = BRISKO_PROGRAM;
    std::string minimal = MINIMAL_PROGRAM;
    std::string textWindow = TEXT_WINDOW_PROGRAM;
    std::string xvfb = "Xvfb";
    std::string log = "/tmp/brisko-startup-bench.log";
    int runs = 21;
    int warmup = 2;
    int presses = 25;
    int settleMs = 250;
    int steadyMs = 750;
    bool keepBus = false;
    bool verbose = false;
};

[[noreturn]] void usage() {
    std::fprintf(
        stderr,
        "usage: startup_bench [--brisko PATH] [--minimal PATH] [--text-window PATH]\n"
        "                     [--runs N] [--warmup N] [--presses N] [--settle MS]\n"
        "                     [--steady MS] [--xvfb PATH] [--log PATH] [--keep-session-bus]\n"
        "                     [--verbose]\n");
    std::exit(2);
}

Options parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
            }
            return argv[++i];
        };
        const auto number = [&](int least) {
            const std::string text = value();
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || n < least || n > 100000) {
                usage();
            }
            return static_cast<int>(n);
        };
        if (arg == "--brisko") {
            options.brisko = value();
        } else if (arg == "--minimal") {
            options.minimal = value();
        } else if (arg == "--text-window") {
            options.textWindow = value();
        } else if (arg == "--xvfb") {
            options.xvfb = value();
        } else if (arg == "--log") {
            options.log = value();
        } else if (arg == "--runs") {
            options.runs = number(15);
        } else if (arg == "--warmup") {
            options.warmup = number(0);
        } else if (arg == "--presses") {
            options.presses = number(1);
        } else if (arg == "--settle") {
            options.settleMs = number(0);
        } else if (arg == "--steady") {
            options.steadyMs = number(0);
        } else if (arg == "--keep-session-bus") {
            options.keepBus = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            usage();
        }
    }
    return options;
}

// Runs every measurement and prints the figures.
void measure(const Options& options, const WindowPlaces& places, const std::string& display,
             const std::string& runtimeDir, int logFd) {
    Session x(display);
    const std::vector<std::string> env = childEnvironment(display, runtimeDir, options.keepBus);
    const Command brisko({options.brisko}, env, logFd);
    const Command minimal({options.minimal}, env, logFd);
    const Command textWindow({options.textWindow}, env, logFd);
    const milliseconds settle(options.settleMs);
    const milliseconds steady(options.steadyMs);
    const Rect startSize = places.start.window;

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

    const std::array<const Command*, 3> programs{&brisko, &minimal, &textWindow};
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
    const bool steadyRead = options.steadyMs > 0;
    std::printf("Start-up, medians [least..most]%10s%13s%11s\n", "brisko", "minimal", "ratio");
    compare("start -> window mapped", "ms", &StartRun::mapMs, minimalRuns, 1.10);
    compare("start -> first frame drawn", "ms", &StartRun::frameMs, minimalRuns, 0);
    if (steadyRead) {
        compare("memory on screen (VmRSS)", "MiB", &StartRun::steadyRssMiB, minimalRuns, 1.15);
        compare("peak on screen (VmHWM)", "MiB", &StartRun::steadyPeakMiB, minimalRuns, 1.15);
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
    if (ignoredErrors > 0 && options.verbose) {
        std::printf("  %d X errors about vanished windows ignored\n", ignoredErrors);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    signal(SIGPIPE, SIG_IGN);
    const WindowPlaces places = startup_bench::readWindowPlaces();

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
