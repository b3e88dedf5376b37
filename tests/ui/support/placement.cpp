// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "placement.h"

#include <cstdlib>

#include <QFile>
#include <QLatin1StringView>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace brisko::ui::testing {

QString placementProblem(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QStringList problems;
    const auto check = [&](QLatin1StringView axis, int start, int length, int areaStart,
                           int areaLength) {
        if (length > areaLength) {
            if (start != areaStart) {
                problems.append(QStringLiteral("%1: %2 px, larger than the area's %3 px, "
                                               "begins at %4, not at the area's edge %5")
                                    .arg(axis)
                                    .arg(length)
                                    .arg(areaLength)
                                    .arg(start)
                                    .arg(areaStart));
            }
            return;
        }
        const int before = start - areaStart;
        const int after = areaStart + areaLength - (start + length);
        if (std::abs(before - after) > 2) {
            problems.append(QStringLiteral("%1: %2 px before the frame, %3 px after it")
                                .arg(axis)
                                .arg(before)
                                .arg(after));
        }
    };
    check(QLatin1StringView("x"), frame.left(), frame.width(), area.left(), area.width());
    check(QLatin1StringView("y"), frame.top(), frame.height(), area.top(), area.height());
    return problems.join(QStringLiteral("; "));
}

QStringList controlsUnder(const QWidget* control) {
    const QWidget* window = control->window();
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    QStringList names;
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        const QString name = other->objectName();
        if (other == control || name.isEmpty() || name.startsWith(u"qt_") ||
            !other->isVisibleTo(window) || other->isAncestorOf(control) ||
            control->isAncestorOf(other)) {
            continue;
        }
        if (QRect(other->mapTo(window, QPoint(0, 0)), other->size()).intersects(area)) {
            names.append(name);
        }
    }
    return names;
}

void useOffscreenScreen(const QTemporaryDir& folder, int width, int height) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") {
        return;
    }
    const QString configuration = folder.filePath(QStringLiteral("screen.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(configuration));
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1,
                                   "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                                   "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.toLocal8Bit());
}

}  // namespace brisko::ui::testing
