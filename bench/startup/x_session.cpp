// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "x_session.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include "processes.h"

namespace startup_bench {
namespace {

int ignoredErrors = 0;

// Windows can go away between the report of their creation and the damage
// watch put on them; such errors are expected and ignored.
int countError(Display*, XErrorEvent*) {
    ++ignoredErrors;
    return 0;
}

}  // namespace

int ignoredXErrors() {
    return ignoredErrors;
}

Session::Session(const std::string& display) {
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

Session::~Session() {
    XCloseDisplay(dpy_);
}

bool Session::pump(milliseconds timeout, const EventHandler& seen) {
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

void Session::idle(milliseconds time) {
    pump(time, nullptr);
}

bool Session::isTopLevelMap(const XEvent& event, Window& window) const {
    if (event.type != MapNotify || event.xmap.event != root_ || event.xmap.override_redirect) {
        return false;
    }
    window = event.xmap.window;
    return true;
}

bool Session::isDamage(const XEvent& event, Window window, XRectangle* area) const {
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

bool Session::isDestroyed(const XEvent& event, Window window) const {
    return event.type == DestroyNotify && event.xdestroywindow.window == window;
}

void Session::requestClose(Window window) {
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

bool Session::closeAndWait(Window window) {
    requestClose(window);
    return pump(milliseconds(5000),
                [&](const XEvent& event, TimePoint) { return isDestroyed(event, window); });
}

Rect Session::geometry(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(dpy_, window, &attributes) == 0) {
        return {};
    }
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

void Session::moveTo(Point at) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), at.x, at.y, CurrentTime);
    XFlush(dpy_);
}

TimePoint Session::click() {
    const TimePoint before = Clock::now();
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
    return before;
}

TimePoint Session::clickAndTimeRelease(milliseconds held) {
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XFlush(dpy_);
    idle(held);
    const TimePoint before = Clock::now();
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
    return before;
}

void Session::key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, symbol), down ? True : False, CurrentTime);
}

void Session::typeDigits(const std::string& digits) {
    for (const char digit : digits) {
        const KeySym symbol = XK_0 + static_cast<KeySym>(digit - '0');
        key(symbol, true);
        key(symbol, false);
    }
    XFlush(dpy_);
}

void Session::selectAll() {
    key(XK_Control_L, true);
    key(XK_a, true);
    key(XK_a, false);
    key(XK_Control_L, false);
    XFlush(dpy_);
}

std::vector<char> Session::grab(Window window, Rect area) {
    XImage* image = XGetImage(dpy_, window, area.x, area.y, static_cast<unsigned>(area.w),
                              static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
}

// Every new top-level window gets a damage watch that reports each drawn
// rectangle.
void Session::watch(const XEvent& event) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
        !event.xcreatewindow.override_redirect) {
        XDamageCreate(dpy_, event.xcreatewindow.window, XDamageReportRawRectangles);
    }
}

std::optional<Shown> waitForWindow(Session& x, TimePoint from, Window except) {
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

}  // namespace startup_bench
