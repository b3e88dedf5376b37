// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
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

}  // namespace brisko::ui
