// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Where the windows open: the position for a frame in a screen's free area,
// and the three windows on a small screen at 200 %, where the timer window
// does not fit.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "frmMain.h"
#include "frmSpannungsteiler.h"
#include "frmTimer.h"
#include "placement.h"
#include "window_page.h"
#include "window_placement.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private slots:
    void openingPosition_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("fits: centred")
            << QRect(0, 0, 1920, 1040) << QSize(700, 400) << QPoint(610, 320);
        QTest::newRow("fits exactly") << QRect(0, 0, 700, 400) << QSize(700, 400) << QPoint(0, 0);
        QTest::newRow("odd pixel left over: to the right and bottom")
            << QRect(0, 0, 101, 101) << QSize(100, 100) << QPoint(0, 0);
        QTest::newRow("free area beside a task bar on the left")
            << QRect(48, 0, 1872, 1080) << QSize(700, 400) << QPoint(634, 340);
        QTest::newRow("wider than the area: from its left edge, centred from top to bottom")
            << QRect(0, 0, 640, 512) << QSize(693, 389) << QPoint(0, 61);
        QTest::newRow("taller than the area: from its top edge, centred from left to right")
            << QRect(0, 30, 800, 300) << QSize(400, 400) << QPoint(200, 30);
        QTest::newRow("larger both ways: at its top-left corner")
            << QRect(0, 0, 683, 384) << QSize(1400, 800) << QPoint(0, 0);
        QTest::newRow("screen left of the primary one, larger both ways")
            << QRect(-1280, 24, 1280, 1000) << QSize(1400, 1100) << QPoint(-1280, 24);
        QTest::newRow("screen above the primary one, fits")
            << QRect(0, -768, 1024, 768) << QSize(600, 300) << QPoint(212, -534);
    }
    void openingPosition() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, position);
        QCOMPARE(brisko::ui::openingPosition(frame, available), position);
    }

    // On the small screen the timer window is larger than the free area; its
    // frame's top-left corner is the area's. The others fit and are centred.
    void timerWindowLargerThanTheScreen() {
        ShownWindow<frmTimer> timer;
        const QRect area = timer.window()->screen()->availableGeometry();
        const QRect frame = timer.window()->frameGeometry();
        QVERIFY2(frame.width() > area.width() || frame.height() > area.height(),
                 "the test screen must be too small for the timer window");
        QVERIFY2(area.contains(frame.topLeft()),
                 qPrintable(QStringLiteral("frame at %1, %2 outside the free area")
                                .arg(frame.left())
                                .arg(frame.top())));
        const QString problem = placementProblem(timer.window());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void windowsThatFitAreCentred() {
        ShownWindow<frmSpannungsteiler> divider;
        frmMain start;
        start.show();
        for (const QWidget* window :
             {static_cast<QWidget*>(divider.window()), static_cast<QWidget*>(&start)}) {
            const QString problem = placementProblem(window);
            QVERIFY2(problem.isEmpty(), qPrintable(window->objectName() + ": " + problem));
        }
    }
};

// On Qt's offscreen platform the test makes its screen: 1366 × 768 pixels,
// which at 200 % (QT_SCALE_FACTOR=2, set by CTest) leaves 683 × 384 logical
// pixels for windows. Elsewhere (Windows under Wine) it takes the screen it
// is given, scaled the same way.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString configuration = folder.filePath(QStringLiteral("small-screen.json"));
        QFile file(configuration);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(configuration));
        }
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366,
                        "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
