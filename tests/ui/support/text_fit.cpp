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
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "announced_label.h"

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

}  // namespace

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
