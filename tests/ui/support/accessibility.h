// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader announces of a window's controls.

#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace brisko::ui::testing {

// What keeps a screen reader from announcing `control` by `caption`, or an
// empty text: the caption is its buddy, the field has the label relation
// to it, and a text field takes the caption as its name. (A combo box on
// Linux is named by its text; its caption comes by the relation.)
QString announcementProblem(QLabel* caption, QWidget* control);

// What keeps a screen reader from reading the result label `result` with its
// `caption`, or an empty text: the caption is its buddy and labels it, and
// the result is still named by what it shows.
QString resultCaptionProblem(QLabel* caption, QLabel* result);

// The first label of `window` that a screen reader would not read as what it
// shows, or an empty text. A label speaks its text as its name, or, named by
// what it is (the chip's line, "Hinweis zum Chip"), as its description; a
// name of its own with other words is a fault. The pictures are named for
// what they show and are left out.
QString labelSpeakingProblem(QWidget* window);

// What a screen reader is told while the program runs: Qt's accessibility
// events, recorded from the recorder's making until its end, one at a time.
// Qt sends them only while a screen reader's bridge of the platform is on:
// on X11 with an AT-SPI bus (scripts/atspi-session.sh, which the CTest runs
// named "_atspi" use), not on the offscreen platform, where tests of events
// skip.
class AccessibilityEvents {
  public:
    struct Event {
        QAccessible::Event type = QAccessible::InvalidEvent;
        QString control;  // the object's name
        int row = -1;     // a cell's or an item's, where the event is one's
        int column = -1;
        QString text;          // the description or the value, for those events
        bool focused = false;  // the control had the keyboard focus then
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // True once the platform sends the events, waiting a while for the AT-SPI
    // bus where the environment says there is one.
    static bool sent();
    // The environment expects events: a test fails, not skips, without them.
    static bool expected();

    QList<Event> events() const { return events_; }
    QList<Event> events(QAccessible::Event type) const;
    void clear() { events_.clear(); }

    // The focus events, each "<control>" or "<control> row <r>", and a
    // " (without the focus)" behind one sent for a control that did not have
    // the keyboard focus.
    QStringList focusEvents() const;
    // How often `control` was shown: a notification is announced so.
    qsizetype shownCount(const QString& control) const;

  private:
    static void record(QAccessibleEvent* event);
    QList<Event> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace brisko::ui::testing

// Skips a test of events where the platform sends none, and fails it where
// the environment said it would.
#define BRISKO_REQUIRE_ACCESSIBILITY_EVENTS()                                           \
    do {                                                                                \
        if (!::brisko::ui::testing::AccessibilityEvents::sent()) {                      \
            if (::brisko::ui::testing::AccessibilityEvents::expected()) {               \
                QFAIL("no accessibility events, though an AT-SPI bus was started");     \
            }                                                                           \
            QSKIP("this platform sends no accessibility events (see the _atspi runs)"); \
        }                                                                               \
    } while (false)
