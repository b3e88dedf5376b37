// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Where the windows open: the position for a frame in a screen's free area
// and over a parent window, the three windows on a small screen at 200 %,
// where the timer window does not fit, and the three dialogs there, which fit
// by scrolling.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_recorders.h"
#include "divider_page.h"
#include "focus_chain.h"
#include "placement.h"
#include "timer_page.h"
#include "ui/frmMain.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTeilerZiel.h"
#include "ui/frmTimer.h"
#include "ui/frmTimerListe.h"
#include "ui/window_placement.h"
#include "window_page.h"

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

    void positionOver_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("fits: centred over the parent")
            << QRect(0, 0, 1920, 1040) << QRect(100, 100, 800, 600) << QSize(400, 300)
            << QPoint(300, 250);
        QTest::newRow("odd pixel left over: to the right and bottom")
            << QRect(0, 0, 1920, 1040) << QRect(0, 0, 101, 101) << QSize(100, 100) << QPoint(0, 0);
        QTest::newRow("parent near the right edge: moved into the area")
            << QRect(0, 0, 1366, 728) << QRect(1000, 100, 600, 400) << QSize(500, 300)
            << QPoint(866, 150);
        QTest::newRow("parent above the area: moved down into it")
            << QRect(0, 24, 1280, 1000) << QRect(100, -50, 600, 200) << QSize(300, 100)
            << QPoint(250, 24);
        QTest::newRow("as wide as the area: at its left edge, moved up into it")
            << QRect(0, 0, 683, 384) << QRect(0, 0, 691, 476) << QSize(683, 300) << QPoint(0, 84);
        QTest::newRow("as tall as the area: at its top edge")
            << QRect(0, 30, 800, 470) << QRect(50, 40, 700, 420) << QSize(600, 470)
            << QPoint(100, 30);
        QTest::newRow("larger than the area: at its top-left corner")
            << QRect(-1280, 24, 1280, 1000) << QRect(-1200, 100, 700, 500) << QSize(1400, 1100)
            << QPoint(-1280, 24);
    }
    void positionOver() {
        QFETCH(QRect, available);
        QFETCH(QRect, parent);
        QFETCH(QSize, frame);
        QFETCH(QPoint, position);
        QCOMPARE(brisko::ui::positionOver(frame, parent, available), position);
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

    // The three dialogs need more room than the small screen has. Each opens
    // inside its free area, as large as the area allows along the axis that
    // does not fit, its contents scrolling; each control that Tab reaches
    // comes into view; and each can be made smaller and larger.
    void dialogsFitTheSmallScreen_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("frmTimerListe") << "frmTimerListe";
        QTest::newRow("frmBaudraten") << "frmBaudraten";
        QTest::newRow("frmTeilerZiel") << "frmTeilerZiel";
    }

    void dialogsFitTheSmallScreen() {
        QFETCH(QString, dialog);
        MessageRecorder recorder;
        ShownWindow<frmTimer, TimerPage> timer;
        ShownWindow<frmSpannungsteiler, DividerPage> divider;
        QWidget* opened = nullptr;
        QAbstractScrollArea* scrolling = nullptr;
        if (dialog == u"frmTimerListe") {
            // The list opens on the setting shown, its last row.
            timer.setCount(QStringLiteral("1000"));
            timer.chooseTimer(1);
            timer.chooseMode(brisko::TimerMode::Compare);
            timer.press();
            opened = timer.openListByShortcut();
            QVERIFY(opened != nullptr);
            QTableWidget* grid = TimerListPage(opened).grid();
            scrolling = grid;
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            QTRY_COMPARE(grid->currentRow(), grid->rowCount() - 1);
            // The offscreen platform's small screen leaves the table fewer
            // rows than it has.
            if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
                QVERIFY(grid->verticalScrollBar()->maximum() > 0);
            }
            const QRect current = grid->visualRect(grid->currentIndex());
            QVERIFY2(
                grid->viewport()->rect().contains(current),
                qPrintable(QStringLiteral("the current row at %1 to %2, the table shows 0 to %3")
                               .arg(current.top())
                               .arg(current.bottom())
                               .arg(grid->viewport()->height())));
        } else if (dialog == u"frmBaudraten") {
            // The table opens on the program's rate, 9600 Baud.
            opened = timer.openBaudTableByShortcut();
            QVERIFY(opened != nullptr);
            const BaudTablePage page(opened);
            QTableWidget* grid = page.grid();
            scrolling = grid;
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            const QRect marked = grid->visualRect(grid->model()->index(page.marked(), 0));
            QVERIFY(grid->viewport()->rect().contains(marked));
        } else {
            opened = divider.openTeilerZielByKey().window();
            QVERIFY(opened != nullptr);
            scrolling = opened->findChild<QScrollArea*>();
            QVERIFY2(scrolling != nullptr, "no scroll area around the controls");
        }
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QRect area = opened->screen()->availableGeometry();
        const QRect frame = opened->frameGeometry();
        QVERIFY2(area.contains(frame),
                 qPrintable(QStringLiteral("frame %1, %2 %3 × %4 outside the free area %5 × %6")
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.width())
                                .arg(area.height())));
        const bool across = scrolling->horizontalScrollBar()->maximum() > 0;
        const bool down = scrolling->verticalScrollBar()->maximum() > 0;
        QVERIFY2(across || down, "the test screen must be too small for the dialog");
        // Where it scrolls, it has no more room (give or take the odd pixel
        // of a frame drawn wider than the parent's).
        QVERIFY(!across || area.width() - frame.width() <= 2);
        QVERIFY(!down || area.height() - frame.height() <= 2);

        QVERIFY(makeActive(opened));
        QWidget* first = opened->focusWidget();
        QVERIFY(first != nullptr);
        QWidget* focus = first;
        do {
            const QWidget* view =
                qobject_cast<QScrollArea*>(scrolling) != nullptr ? scrolling->viewport() : opened;
            const QRect shown(focus->mapTo(view, QPoint(0, 0)), focus->size());
            // A control larger than the view, the table, shows its start.
            const QRect start(shown.topLeft(), shown.size().boundedTo(view->size()));
            QVERIFY2(view->rect().contains(start), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = opened->focusWidget();
        } while (focus != nullptr && focus != first);

        QVERIFY(opened->minimumWidth() < opened->width());
        QVERIFY(opened->minimumHeight() < opened->height());
        QVERIFY(opened->maximumWidth() > opened->width());
        QVERIFY(opened->maximumHeight() > opened->height());
        opened->close();
    }
};

// On Qt's offscreen platform the test makes its screen: 1366 × 768 pixels,
// which at 200 % (QT_SCALE_FACTOR=2, set by CTest) leaves 683 × 384 logical
// pixels for windows. Elsewhere (Windows under Wine) it takes the screen it
// is given, scaled the same way.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    useOffscreenScreen(folder, 1366, 768);
    QApplication app(argc, argv);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
