// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "paint_counter.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>

namespace brisko::ui::testing {

PaintCounter::PaintCounter(const QList<QObject*>& watched) {
    for (QObject* object : watched) {
        object->installEventFilter(this);
    }
}

int PaintCounter::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return std::exchange(painted_, 0);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++painted_;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brisko::ui::testing
