// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace brisko::ui {

// The program's pictures and icons. The compiled-in resources are registered
// when the first of them is asked for.

// The three icons, the program's (a clock, also the timer window's), the
// start window's (a light bulb) and the divider window's (a question mark in
// three images: red, green, and black and white).
// The clock and the question mark are decoded when first asked for, once;
// the light bulb was decoded when the program was built. Copies share them.
QIcon clockIcon();
QIcon bulbIcon();
QIcon questionIcon();

// Makes the clock the icon of the windows that have none of their own and no
// parent to take one from. Called before such a window opens, so that the
// program does not decode it at start, when no window needs it.
void useProgramIcon();

// How a picture fills its area.
enum class PictureFit {
    NaturalSize,  // at its own size from the top-left corner, cut off at the area's edges
    ScaleToArea,  // stretched or shrunk to the whole area
};

// Decodes the picture `file` once, for an area of `area` logical pixels on a
// screen with `devicePixelRatio`: only the part that shows, at the resolution
// it is shown in. A null pixmap if the file cannot be read.
QPixmap decodePicture(const QString& file, QSize area, PictureFit fit, qreal devicePixelRatio);

// The start window's photograph as it shows at its own size in an area of
// `area` logical pixels on a screen with `devicePixelRatio`. The visible
// part was cut out of the JPEG when the program was built: at a ratio of 1
// it is drawn from where it lies, otherwise it is scaled once.
QImage startBackground(QSize area, qreal devicePixelRatio);

}  // namespace brisko::ui
