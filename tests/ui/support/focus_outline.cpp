// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "focus_outline.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "focus_chain.h"
#include "ui/focus_frame.h"

namespace brisko::ui::testing {

FocusOutline measureFocusOutline(QWidget* control) {
    FocusOutline measured;
    QWidget* window = control->window();
    if (!makeActive(window)) {
        measured.failure = QStringLiteral("the window did not become active");
        return measured;
    }
    // Without the focus: nothing in the window has it.
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    QCoreApplication::processEvents();
    if (control->hasFocus()) {
        measured.failure = QStringLiteral("the control kept the focus");
        return measured;
    }
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // With it, as a keyboard user gives it: Tab, and the window then shows
    // the focus as it does after a key moved it.
    control->setFocus(Qt::TabFocusReason);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (!QTest::qWaitFor([control] { return control->hasFocus(); })) {
        measured.failure = QStringLiteral("the control did not take the focus");
        return measured;
    }
    QCoreApplication::processEvents();
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (with.size() != without.size()) {
        measured.failure = QStringLiteral("the control changed its size");
        return measured;
    }

    QRect part = control->rect();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        if (!view->currentIndex().isValid()) {
            measured.failure = QStringLiteral("the table has no current cell");
            return measured;
        }
        part = view->visualRect(view->currentIndex())
                   .translated(view->viewport()->mapTo(control, QPoint(0, 0)))
                   .intersected(control->rect());
    }
    const qreal scale = with.devicePixelRatio();
    const QRect devicePart(QPoint(qRound(part.left() * scale), qRound(part.top() * scale)),
                           QSize(qRound(part.width() * scale), qRound(part.height() * scale)));
    const QRect inImage = devicePart.intersected(with.rect());
    measured.perimeter = 2 * (inImage.width() + inImage.height()) - 4;
    for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
        for (int x = inImage.left(); x <= inImage.right(); ++x) {
            const QRgb a = without.pixel(x, y);
            const QRgb b = with.pixel(x, y);
            if (a == b) {
                continue;
            }
            ++measured.changedPixels;
            if (contrastRatio(QColor(a), QColor(b)) >= 3.0) {
                ++measured.clearPixels;
            }
        }
    }
    return measured;
}

QString focusNotSeen(QWidget* control) {
    const FocusOutline outline = measureFocusOutline(control);
    if (!outline.failure.isEmpty()) {
        return outline.failure;
    }
    if (outline.clearPixels >= outline.perimeter) {
        return {};
    }
    return QStringLiteral("%1 of %2 pixels changed at 3 : 1, %3 at all")
        .arg(outline.clearPixels)
        .arg(outline.perimeter)
        .arg(outline.changedPixels);
}

}  // namespace brisko::ui::testing
