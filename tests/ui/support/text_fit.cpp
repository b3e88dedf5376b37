// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "text_fit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "ui/announced_label.h"

namespace brisko::ui::testing {
namespace {

// Which part of `table` does not fit: a column whose header or cells are
// wider than it, a row whose cells are taller, or the rows as a whole when
// they need scrolling. An empty text if all fit.
QString tableClipped(QTableView* table) {
    const QAbstractItemView* view = table;  // the size hints are public here
    const QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        const int needed = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
        if (needed > table->columnWidth(c)) {
            return QStringLiteral("column %1 needs %2 of %3")
                .arg(c)
                .arg(needed)
                .arg(table->columnWidth(c));
        }
    }
    for (int r = 0; r < table->verticalHeader()->count(); ++r) {
        if (view->sizeHintForRow(r) > table->rowHeight(r)) {
            return QStringLiteral("row %1 needs %2 of %3")
                .arg(r)
                .arg(view->sizeHintForRow(r))
                .arg(table->rowHeight(r));
        }
    }
    if (table->horizontalScrollBar()->maximum() > 0 || table->verticalScrollBar()->maximum() > 0) {
        return QStringLiteral("scrolls");
    }
    return {};
}

// Where QLabel draws its text: the contents, less the margin and, on the
// side of the alignment, the indent.
QRect labelTextArea(const QLabel* label) {
    QRect area = label->contentsRect();
    const int m = label->margin();
    area.adjust(m, m, -m, -m);
    int space = label->indent();
    if (space < 0 && label->frameWidth() > 0) {
        space = label->fontMetrics().horizontalAdvance(u'x') / 2 - m;
    }
    if (space > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(
            label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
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

// What `label` draws of `text` as QLabel draws a plain text, at the label's
// scale: where its lines lie, and where its ink falls when nothing clips it.
struct DrawnText {
    QRect area;    // where the label puts the text, in logical pixels
    bool clipped;  // the lines do not fit into it, so the label clips to it
    QRect ink;     // in device pixels of the label's coordinates
};

// A pixel of less than a quarter of the text's colour, the fringe of a
// smoothed edge, does not count as ink. The ink is empty where nothing is
// drawn.
DrawnText drawnText(const QLabel* label, const QString& text) {
    const qreal ratio = label->devicePixelRatioF();
    // Room all round, so that nothing drawn falls off the canvas.
    const int room = 2 * label->fontMetrics().height();
    QImage canvas((label->size() + QSize(2 * room, 2 * room)) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    DrawnText drawn{labelTextArea(label), false, {}};
    {
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.translate(room, room);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // As QPainter decides whether to clip a text to its rectangle.
        const QRectF area(drawn.area);
        drawn.clipped = !area.contains(painter.boundingRect(area, flags, text));
        painter.drawText(area, flags | Qt::TextDontClip, text);
    }
    int left = canvas.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) >= 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    if (top >= 0) {
        const int offset = qRound(room * ratio);
        drawn.ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-offset, -offset);
    }
    return drawn;
}

// A rectangle in logical pixels as the device pixels it covers.
QRect devicePixels(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.right() + 1) * ratio) - 1,
                        qRound((logical.bottom() + 1) * ratio) - 1));
}

}  // namespace

QString verticalInkProblem(const QLabel* label) {
    const DrawnText drawn = drawnText(label, label->text());
    const QRect& ink = drawn.ink;
    if (ink.isEmpty()) {
        return {};
    }
    // A label draws inside its frame, and inside the rectangle of its text
    // when its lines do not fit into that; its parent shows it inside its own
    // rectangle only.
    const int frame = label->frameWidth();
    QRect shown = label->rect().adjusted(frame, frame, -frame, -frame);
    if (drawn.clipped) {
        shown &= drawn.area;
    }
    if (const QWidget* parent = label->parentWidget()) {
        shown &= parent->rect().translated(-label->pos());
    }
    const QRect allowed = devicePixels(shown, label->devicePixelRatioF());
    QStringList cut;
    if (ink.top() < allowed.top()) {
        cut.append(QStringLiteral("%1 px above").arg(allowed.top() - ink.top()));
    }
    if (ink.bottom() > allowed.bottom()) {
        cut.append(QStringLiteral("%1 px below").arg(ink.bottom() - allowed.bottom()));
    }
    if (cut.isEmpty()) {
        return {};
    }
    return QStringLiteral("drawn %1 what it shows, at %2 device px a logical px")
        .arg(cut.join(QStringLiteral(" and ")))
        .arg(label->devicePixelRatioF());
}

int baselineRow(const QLabel* label, const QWidget* window) {
    // A zero stands on the baseline; its overshoot below it is the same in
    // every label of one font.
    const QRect ink = drawnText(label, QStringLiteral("0")).ink;
    const qreal ratio = label->devicePixelRatioF();
    return ink.bottom() + qRound(label->mapTo(window, QPoint(0, 0)).y() * ratio);
}

QStringList crowdedCaptions(QWidget* window) {
    QStringList crowded;
    for (const ResultLabel* result : window->findChildren<ResultLabel*>()) {
        const QWidget* parent = result->parentWidget();
        if (parent == nullptr || !result->isVisibleTo(window)) {
            continue;
        }
        // Fusion's 6 px where the style names no spacing of its own.
        const int styled = result->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        const int spacing = styled >= 0 ? styled : 6;
        for (const QLabel* caption : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect geometry = caption->geometry();
            const bool beside = geometry.top() < result->geometry().bottom() + 1 &&
                                geometry.bottom() + 1 > result->geometry().top() &&
                                geometry.left() < result->x();
            if (qobject_cast<const ResultLabel*>(caption) != nullptr || !beside ||
                caption->text().isEmpty() || caption->wordWrap() || !caption->isVisibleTo(window)) {
                continue;
            }
            // Where the caption's line ends, as Qt lays it out.
            const qreal end =
                caption->x() + labelTextArea(caption).left() +
                QFontMetricsF(caption->font(), caption).horizontalAdvance(caption->text());
            if (result->x() - end < spacing) {
                crowded.append(QStringLiteral("%1 (%2 px before %3, %4 wanted)")
                                   .arg(caption->objectName())
                                   .arg(result->x() - end, 0, 'f', 1)
                                   .arg(result->objectName())
                                   .arg(spacing));
            }
        }
    }
    return crowded;
}

QStringList clippedCaptions(QWidget* window) {
    QStringList clipped;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_")) {
            continue;
        }
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // One heard by a screen reader only draws nothing, so nothing of
            // it can be cut; that it draws nothing is tested with it.
            if (label->text().isEmpty() || isHeardOnly(label)) {
                continue;
            }
            const QRect area = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = metrics.boundingRect(
                QRect(area.left(), area.top(), area.width(), 10000), flags, label->text());
            if (needed.width() > area.width() || needed.height() > area.height()) {
                clipped.append(name);
            } else if (const QString ink = verticalInkProblem(label); !ink.isEmpty()) {
                clipped.append(name + QStringLiteral(" (") + ink + QStringLiteral(")"));
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->sizeHint().width() > button->width() ||
                metrics.height() > button->height()) {
                clipped.append(name);
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(frame->title()) > frame->width()) {
                clipped.append(name);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->sizeHint().width() > combo->width()) {
                clipped.append(name);
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            // Qt's size hint holds the texts of the smallest and the largest
            // value. Of the series' names the largest, E96, is as wide as
            // any: their digits are of one width.
            if (spin->sizeHint().width() > spin->width()) {
                clipped.append(name);
            }
        } else if (auto* table = qobject_cast<QTableView*>(widget)) {
            if (const QString part = tableClipped(table); !part.isEmpty()) {
                clipped.append(name + QStringLiteral(" (") + part + QStringLiteral(")"));
            }
        }
    }
    return clipped;
}

QString hoverToolTip(QWidget* widget) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("<a tooltip from before stays open>");
    }
    const QPoint middle = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString visibleCutProblem(const ResultLabel* label, const QString& exponent) {
    const QString shown = label->shownText();
    const QString tail = QChar(0x2026) + exponent;
    if (!shown.endsWith(tail)) {
        return QStringLiteral("drawn as \"%1\", which does not end in \"%2\"").arg(shown, tail);
    }
    const QString kept = shown.chopped(tail.size());
    if (kept.isEmpty() || !label->text().startsWith(kept)) {
        return QStringLiteral("drawn as \"%1\", which does not start as \"%2\"")
            .arg(shown, label->text());
    }
    return {};
}

QStringList resultsWiderThanTheirLabels(QWidget* window) {
    QStringList names;
    for (const ResultLabel* label : window->findChildren<ResultLabel*>()) {
        const qreal drawn = QFontMetricsF(label->font()).horizontalAdvance(label->shownText());
        if (drawn > label->contentsRect().width()) {
            names.append(label->objectName());
        }
    }
    return names;
}

}  // namespace brisko::ui::testing
