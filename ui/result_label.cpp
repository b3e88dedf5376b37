// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/result_label.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

namespace brisko::ui {
namespace {

// Where the exponent of a number text begins ("E", an optional sign, at least
// one digit, at the end, after a mantissa), or the text's length if it has none.
qsizetype exponentStart(const QString& text) {
    const qsizetype e = text.lastIndexOf(u'E');
    if (e <= 0) {
        return text.size();
    }
    qsizetype digits = e + 1;
    if (digits < text.size() && (text[digits] == u'-' || text[digits] == u'+')) {
        ++digits;
    }
    if (digits == text.size()) {
        return text.size();
    }
    for (qsizetype i = digits; i < text.size(); ++i) {
        if (!text[i].isDigit()) {
            return text.size();
        }
    }
    return e;
}

Qt::LayoutDirection directionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace

QString elideResult(const QString& text, qreal width, const TextWidth& widthOf) {
    if (text.isEmpty() || widthOf(text) <= width) {
        return text;
    }
    const QString ellipsis(QChar(0x2026));
    const qsizetype exponent = exponentStart(text);
    const QString tail = ellipsis + text.mid(exponent);
    // From the longest start down, so that the first that fits keeps the most
    // of the figure.
    for (qsizetype kept = exponent - 1; kept >= 0; --kept) {
        QString candidate = text.left(kept) + tail;
        if (widthOf(candidate) <= width) {
            return candidate;
        }
    }
    return ellipsis;
}

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QString ResultLabel::shownText() const {
    const QString whole = text();
    const int width = textArea().width();
    const QFont current = font();
    if (whole != fittedText || width != fittedWidth || current != fittedFont) {
        const QFontMetricsF metrics(current);
        shown = elideResult(whole, width, [&metrics](const QString& part) {
            return metrics.horizontalAdvance(part);
        });
        fittedText = whole;
        fittedWidth = width;
        fittedFont = current;
    }
    return shown;
}

QRect ResultLabel::textArea() const {
    QRect area = contentsRect();
    const int m = margin();
    area.adjust(m, m, -m, -m);
    int space = indent();
    if (space < 0 && frameWidth() > 0) {
        // QLabel's own indent beside a frame: half an "x".
        space = fontMetrics().horizontalAdvance(u'x') / 2 - m;
    }
    if (space > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(directionOf(text()), alignment());
        if (aligned & Qt::AlignLeft) {
            area.setLeft(area.left() + space);
        }
        if (aligned & Qt::AlignRight) {
            area.setRight(area.right() - space);
        }
        if (aligned & Qt::AlignTop) {
            area.setTop(area.top() + space);
        }
        if (aligned & Qt::AlignBottom) {
            area.setBottom(area.bottom() - space);
        }
    }
    return area;
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString whole = text();
        if (shownText() != whole) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, this, QRect(),
                               toolTipDuration());
            return true;
        }
    }
    return QLabel::event(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    const QString whole = text();
    const QString drawn = shownText();
    if (drawn == whole) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws a plain text, with the cut one in its place. A result
    // has no access key to underline.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction = directionOf(whole);
    const int flags =
        int(QStyle::visualAlignment(direction, alignment())) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, textArea(), flags, option.palette, isEnabled(), drawn,
                          foregroundRole());
}

}  // namespace brisko::ui
