// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QLabel>
#include <QString>

class QPaintEvent;

namespace brisko::ui {

// How wide a text is drawn, in the unit of the width it is fitted into.
using TextWidth = std::function<qreal(const QString& text)>;

// What a result label draws of `text` in `width`: the whole text where it
// fits. Otherwise as much of its start as fits, cut with "…", so that the
// reader sees that something is missing; an exponent ("E-17", "E+15") stays
// whole behind the "…", because it is what tells 5,55E-17 from 5,55. Where not
// even "…" and the exponent fit, "…" alone.
QString elideResult(const QString& text, qreal width, const TextWidth& widthOf);

// A label that shows a result of a calculation in a place of fixed width.
// A result that fits is drawn exactly as a QLabel draws it. One that does not
// fit is drawn cut (elideResult), at the same place and in the same colours,
// and shows itself whole in a tooltip when the mouse rests on it. text(),
// and so what a screen reader reads, is always the whole result.
//
// The tooltip comes only with a cut result: over a whole one it would only
// repeat the figure and cover its neighbours. It is shown when asked for,
// not kept in toolTip(), which a screen reader would read out after the
// figure as its description.
class ResultLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ResultLabel(const QString& text, QWidget* parent = nullptr);

    // What the label draws: text(), or text() cut to its width.
    QString shownText() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where QLabel draws its text: the contents, less the margin and, on the
    // side of the alignment, the indent.
    QRect textArea() const;

    // The last text fitted, with the font and width it was fitted to, so that
    // a label redrawn with the same result measures nothing. What the one
    // measurement of a new result costs: bench/README.md.
    mutable QString fittedText;
    mutable QFont fittedFont;
    mutable int fittedWidth = -1;
    mutable QString shown;
};

}  // namespace brisko::ui
