// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;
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

// A dialog fits its screen: it opens no larger than the free area of the
// screen of the window it belongs to, and where its contents need more room,
// they scroll. It can be resized; it never needs more room than it has.

// The largest client area that `window`, with its frame, has in the free
// area of the screen it opens on: that of its parent window, if it has one.
QSize roomOnScreen(QWidget* window);

// Where a dialog's frame of `frameSize` goes: centred over the frame of its
// parent window, `parentFrame`, and moved into the free area `available`
// along each axis it fits in; at the area's left or top edge along an axis
// it does not fit in.
QPoint positionOver(QSize frameSize, const QRect& parentFrame, const QRect& available);

// Sizes the laid-out `window`, before it is shown, to what its layout needs
// with `scrolling` showing the whole of its contents, `whole` (the size of
// `scrolling` without scroll bars). Where that is more than the room on the
// screen (roomOnScreen), `window` takes the room along that axis, `scrolling`
// then scrolls, and `window` goes over its parent inside the free area.
// `scrolling` can be made smaller with the window, down to the size of its
// scroll bars.
void fitOnScreen(QWidget* window, QAbstractScrollArea* scrolling, QSize whole);

// For a `window` of a fixed size, its controls placed by twips: where it is
// larger than its room on the screen, its controls move, as they are, into a
// scroll area that fills it, and it is sized and placed as fitOnScreen does
// and can be resized. Where it fits, it stays as it is.
void scrollWhenLargerThanScreen(QWidget* window);

}  // namespace brisko::ui
