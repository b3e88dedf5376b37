// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brisko::ui {

// Where a top-level window opens: in the middle of the free area of its
// screen (the available geometry, without task bars and docks), but never
// with its top-left corner outside that area. A window larger than the area,
// such as the timer window at 200 % on a small screen, then runs off the
// right or the bottom edge only: its caption and its first controls stay on
// the screen, where the user can reach them and move the window.

// The top-left corner of a window frame of `frameSize` in the area
// `available`: centred along each axis it fits in, at the area's left or top
// edge along an axis it does not.
QPoint openingPosition(QSize frameSize, const QRect& available);

// Moves `window`, before it is shown, to its opening position on its screen.
// The frame counts: the platform window is made here, so that the frame
// margins are known where the platform gives them before the window is
// shown (Windows does; an X11 window manager adds its frame only later, and
// then the client area counts), and the position is that of the frame.
void placeOnScreen(QWidget* window);

}  // namespace brisko::ui
