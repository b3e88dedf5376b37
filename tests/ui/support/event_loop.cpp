// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "event_loop.h"

#include <QApplication>
#include <QTimer>

namespace brisko::ui::testing {

bool eventLoopEnds(const std::function<void()>& steps, int timeoutMs) {
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(timeoutMs);
    QTimer::singleShot(0, steps);
    return QApplication::exec() == 0;
}

}  // namespace brisko::ui::testing
