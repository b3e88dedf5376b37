// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// Whether captions and results fit their controls, and how a result that
// does not fit is shown.

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/result_label.h"

namespace brisko::ui::testing {

// What of `label`'s text is drawn where it does not show, above or below its
// frame or its parent (the top of an accent, the tail of a "p"), found in
// the pixels of the text drawn unclipped at the label's scale; an empty text
// if nothing is. Font metrics alone miss some of it: a font may draw glyphs
// beyond the ascent and descent it reports.
QString verticalInkProblem(const QLabel* label);

// The row of device pixels in `window` on which `label`'s text stands: the
// lowest row of a "0" drawn where the label draws its text. Two labels of one
// font whose rows are equal show their texts on one line.
int baselineRow(const QLabel* label, const QWidget* window);

// The captions of `window` (one line each) whose text ends less than the
// style's spacing between two controls before the result beside it, with the
// gap. A result's fill has no frame and its figure starts at the fill's edge,
// so only that spacing keeps caption and figure apart; a field's frame and
// inner margin keep its caption apart themselves.
QStringList crowdedCaptions(QWidget* window);

// The named controls of `window` whose caption does not fit into them in
// their font: labels (wrapped or not, and nothing of them drawn where it does
// not show: verticalInkProblem), buttons, options and check boxes,
// frame titles, combo boxes with their longest entry, and tables with their
// headers and cells (all rows without scrolling), with the part that does
// not fit.
QStringList clippedCaptions(QWidget* window);

// The tooltip that `widget` shows when the mouse rests on its middle, or an
// empty text if it shows none. A tooltip still open from before is closed
// first.
QString hoverToolTip(QWidget* widget);

// What keeps `label` from drawing its result visibly cut: a start of the
// result, "…", then `exponent` ("E-17", or nothing) whole. An empty text if
// nothing does.
QString visibleCutProblem(const ResultLabel* label, const QString& exponent);

// The result labels of `window` that draw their result wider than their
// contents, so that its end is cut off without a mark.
QStringList resultsWiderThanTheirLabels(QWidget* window);

}  // namespace brisko::ui::testing
