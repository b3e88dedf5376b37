// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "window_places.h"

namespace startup_bench {

// Takes an event with the time it was read; true ends the wait.
using EventHandler = std::function<bool(const XEvent&, TimePoint)>;

// The benchmark's connection to the virtual X server. It watches the root
// window for new top-level windows and puts an XDamage watch (one report per
// drawn rectangle) on each; it clicks and types with XTest. Events are
// stamped with the steady clock when they are read; it waits for them in
// poll() and does no round trip while it waits.
class Session {
  public:
    // Fails if the display cannot be opened or lacks DAMAGE or XTEST.
    explicit Session(const std::string& display);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Hands every event with the time it was read to `seen` until `seen`
    // returns true (then true) or `timeout` has passed (then false).
    bool pump(milliseconds timeout, const EventHandler& seen);

    // Serves the connection for `time` without looking at the events.
    void idle(milliseconds time);

    // A new top-level window's MapNotify: true and its id in `window`.
    bool isTopLevelMap(const XEvent& event, Window& window) const;

    // An XDamage report on `window`: true and the drawn rectangle in `area`.
    bool isDamage(const XEvent& event, Window window, XRectangle* area = nullptr) const;

    bool isDestroyed(const XEvent& event, Window window) const;

    // Asks the window to close, as its close button would.
    void requestClose(Window window);

    // Closes a tool window and waits until it is destroyed.
    bool closeAndWait(Window window);

    // The window's place on the root window and its size.
    Rect geometry(Window window);

    void moveTo(Point at);

    // Presses and releases the left button where the pointer is; returns the
    // time read right before.
    TimePoint click();

    // A click as a hand makes it: the button is held down for `held`, then
    // released. Returns the time read right before the release, the moment a
    // push button acts.
    TimePoint clickAndTimeRelease(milliseconds held);

    void typeDigits(const std::string& digits);

    // Ctrl+A.
    void selectAll();

    // The pixels of `area` of `window`, as they are on screen now.
    std::vector<char> grab(Window window, Rect area);

  private:
    void key(KeySym symbol, bool down);
    void watch(const XEvent& event);

    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Atom protocols_ = 0;
    Atom deleteWindow_ = 0;
};

// The X errors about windows that went away before the damage watch was put
// on them, which the session expects and ignores.
int ignoredXErrors();

// A top-level window that was mapped and drawn, with the times from the
// moment the wait was timed from.
struct Shown {
    Window window = 0;
    double mapMs = 0;
    double frameMs = 0;
};

// Waits up to 10 s for a new top-level window other than `except` to be
// mapped and first drawn; times from `from`.
std::optional<Shown> waitForWindow(Session& x, TimePoint from, Window except = 0);

}  // namespace startup_bench
