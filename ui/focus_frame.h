// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QWidget;

namespace brisko::ui {

// Draws the keyboard focus of `widget`, a push button or a table, so that a
// sighted keyboard user sees it: the focused button, or the table's current
// cell while the table has the focus, gets a solid outline two pixels wide,
// black or white, whichever stands out more from the face or the cell it is
// drawn on (4.5 : 1 at the least). The styles' own focus frames are a faint
// line (Fusion) or a dotted one (Windows). Nothing else of the widget is
// drawn differently: its style stays the application's.
void showFocusClearly(QWidget* widget);

// The contrast of two colours as WCAG measures it, from their relative
// luminance: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace brisko::ui
