// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/window_placement.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace brisko::ui {

QPoint openingPosition(QSize frameSize, const QRect& available) {
    // Centred, an odd pixel going to the right and bottom; where the frame is
    // larger, the centred start would lie before the area's, and the area's
    // start wins.
    const int left = available.left() + (available.width() - frameSize.width()) / 2;
    const int top = available.top() + (available.height() - frameSize.height()) / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}

void placeOnScreen(QWidget* window) {
    if (!window->isWindow()) {
        return;  // a window inside another goes where its parent puts it
    }
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    window->winId();  // makes the platform window, whose frame margins the platform may know now
    const QMargins frame = window->windowHandle()->frameMargins();
    // move() places the frame: the platform puts the frame's corner there
    // once it knows the frame, also where it knows it only after showing.
    window->move(openingPosition(window->size().grownBy(frame), screen->availableGeometry()));
}

namespace {

// The window a dialog belongs to, or null for a window of its own.
QWidget* parentWindow(const QWidget* window) {
    return window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
}

// The screen `window` opens on: its parent's, as Qt puts a dialog over its
// parent; null without a screen.
const QScreen* openingScreen(QWidget* window) {
    const QWidget* parent = parentWindow(window);
    const QScreen* screen = parent != nullptr ? parent->screen() : window->screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The frame the platform gives `window`. A dialog gets the frame of the
// window it belongs to, which is shown and whose frame the platform knows.
// A window of its own is made here, so that its frame is known where the
// platform gives it before the window is shown (Windows does; an X11 window
// manager adds it only later).
QMargins frameOf(QWidget* window) {
    const QWidget* parent = parentWindow(window);
    if (parent != nullptr && parent->windowHandle() != nullptr) {
        return parent->windowHandle()->frameMargins();
    }
    window->winId();
    return window->windowHandle()->frameMargins();
}

// One axis of positionOver: `start` and `length` of the frame centred over
// the parent, within the area's `areaStart` and `areaLength`.
int intoArea(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QSize roomOnScreen(QWidget* window) {
    const QScreen* screen = openingScreen(window);
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    return screen->availableGeometry().size().shrunkBy(frameOf(window));
}

QPoint positionOver(QSize frameSize, const QRect& parentFrame, const QRect& available) {
    // Centred, an odd pixel going to the right and bottom.
    const int left = parentFrame.left() + (parentFrame.width() - frameSize.width()) / 2;
    const int top = parentFrame.top() + (parentFrame.height() - frameSize.height()) / 2;
    return {intoArea(left, frameSize.width(), available.left(), available.width()),
            intoArea(top, frameSize.height(), available.top(), available.height())};
}

void fitOnScreen(QWidget* window, QAbstractScrollArea* scrolling, QSize whole) {
    // What the layout needs with all of the contents in view.
    scrolling->setFixedSize(whole);
    const QSize natural = window->sizeHint();
    const QSize room = roomOnScreen(window);
    QSize size = natural;
    const bool narrower = size.width() > room.width();
    if (narrower) {
        // A text that wraps gets taller in the narrower window, and the
        // contents get a scroll bar below them.
        size.setWidth(room.width());
        if (window->hasHeightForWidth()) {
            size.setHeight(window->heightForWidth(size.width()));
        }
        size.rheight() += scrolling->horizontalScrollBar()->sizeHint().height();
    }
    const bool lower = size.height() > room.height();
    if (lower) {
        size.setHeight(room.height());
        // Beside the contents, a scroll bar, where there is room for it.
        size.setWidth(std::min(size.width() + scrolling->verticalScrollBar()->sizeHint().width(),
                               room.width()));
    }
    scrolling->setMinimumSize(0, 0);
    scrolling->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
    const QWidget* parent = parentWindow(window);
    const QScreen* screen = openingScreen(window);
    if ((narrower || lower) && parent != nullptr && screen != nullptr) {
        // Qt would put the frame's top-left corner inside the area, but not
        // its bottom-right one once the frame is as large as the area.
        window->move(positionOver(size.grownBy(frameOf(window)), parent->frameGeometry(),
                                  screen->availableGeometry()));
    }
}

void scrollWhenLargerThanScreen(QWidget* window) {
    const QSize whole = window->size();
    const QSize room = roomOnScreen(window);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        return;
    }
    // Made inside the window and moved into the scroll area from there, so
    // that the controls never leave the window and keep their focus order.
    // A control that moves loses the focus; the window opens with it where
    // it had it.
    QWidget* focus = window->focusWidget();
    auto* contents = new QWidget(window);
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != contents && !control->isWindow()) {
            control->setParent(contents);
        }
    }
    contents->setFixedSize(whole);
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(contents);
    // A control that gets the focus comes into view whole, with the caption
    // that names it, as far as the view holds them: Qt's scroll area shows
    // only a field's text cursor, and would leave a field cut in half.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        QWidget* shown = area->widget();
        if (now == nullptr || !shown->isAncestorOf(now)) {
            return;
        }
        QRect wanted(now->mapTo(shown, QPoint(0, 0)), now->size());
        for (const QLabel* caption : shown->findChildren<QLabel*>()) {
            if (caption->buddy() == now) {
                wanted |= QRect(caption->mapTo(shown, QPoint(0, 0)), caption->size());
            }
        }
        // The far corner first (the pixel past it: a scroll area shows the
        // point itself only up to the pixel before it), then the near one,
        // which wins where the view is too small for both.
        area->ensureVisible(wanted.right() + 1, wanted.bottom() + 1, 0, 0);
        area->ensureVisible(wanted.left(), wanted.top(), 0, 0);
    });
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (focus != nullptr) {
        focus->setFocus();
    }
    fitOnScreen(window, area, whole);
}

}  // namespace brisko::ui
