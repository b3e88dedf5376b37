// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Where a window opened on its screen, and where a control lies in it; the
// screen a test has on the offscreen platform.

#include <QString>
#include <QStringList>

class QTemporaryDir;
class QWidget;

namespace brisko::ui::testing {

// Where a shown top-level window lies in the free area of its screen: along
// each axis its frame fits in, in the middle, give or take a pixel; along an
// axis it does not fit in, from the area's left or top edge on. What is
// wrong, or an empty text.
QString placementProblem(const QWidget* window);

// The names of the visible controls of `control`'s window that share some of
// its area, but for the frames it lies in and the controls inside it.
QStringList controlsUnder(const QWidget* control);

// On Qt's offscreen platform, gives the test one screen of `width` × `height`
// device pixels, whose logical size QT_SCALE_FACTOR divides; elsewhere
// (Windows under Wine) the test takes the screen it is given. To be called
// before the application object is made; the screen's description is
// written into `folder`.
void useOffscreenScreen(const QTemporaryDir& folder, int width, int height);

}  // namespace brisko::ui::testing
