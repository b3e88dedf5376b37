// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The start window and the launcher of the tool windows: one window per
// tool, shown without blocking and without an owner, discarded when closed;
// the program ends with its last window.

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#ifdef BRISKO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "event_loop.h"
#include "focus_chain.h"
#include "main_page.h"
#include "placement.h"
#include "text_fit.h"
#include "timer_page.h"
#include "tool_window_access.h"
#include "ui/font_configuration.h"
#include "ui/frmMain.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTimer.h"
#include "window_page.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

QWidget* toolWindow(const QString& tool) {
    if (tool == u"frmTimer") {
        return launcher::timerWindow().data();
    }
    return launcher::dividerWindow().data();
}

// One data row per tool window, by the window's name.
void addToolRows() {
    QTest::addColumn<QString>("tool");
    QTest::newRow("timer") << "frmTimer";
    QTest::newRow("divider") << "frmSpannungsteiler";
}

// The visible top-level windows named `name`.
int openWindows(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == name && widget->isVisible() ? 1 : 0;
    }
    return count;
}

#ifdef BRISKO_HAVE_FONTCONFIG
// Whether `config` lists files of fontconfig's template folder, which only
// its own load reads.
bool listsTemplates(FcConfig* config) {
    FcConfigFileInfoIter files;
    FcConfigFileInfoIterInit(config, &files);
    bool found = false;
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcTrue;
        if (FcConfigFileInfoIterGet(config, &files, &name, &description, &enabled) == FcTrue) {
            found = found || enabled == FcFalse;
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &files) == FcTrue);
    return found;
}
#endif

// Lets a closed window's deferred deletion happen.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestFrmMain : public QObject {
    Q_OBJECT

    frmMain* start = nullptr;

    QPushButton* button(const QString& tool) const {
        const MainPage page(start);
        return tool == u"frmTimer" ? page.timerButton() : page.teilerButton();
    }
    void press(const QString& tool) const { QTest::mouseClick(button(tool), Qt::LeftButton); }

  private slots:
    // The start window as the program's main function opens it.
    void init() {
        start = new frmMain;
        loadFontConfigurationAtFirstPaint(start);
        start->show();
    }

    void cleanup() {
        for (QWidget* window : {static_cast<QWidget*>(launcher::timerWindow().data()),
                                static_cast<QWidget*>(launcher::dividerWindow().data())}) {
            if (window != nullptr) {
                window->close();
            }
        }
        settle();
        delete start;
        QVERIFY(launcher::timerWindow().isNull());
        QVERIFY(launcher::dividerWindow().isNull());
    }

    void startWindow() {
        QCOMPARE(start->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(start->windowTitle(), QStringLiteral("Kalmora-Berechnungstool"));
        QVERIFY(!start->windowIcon().isNull());
        QCOMPARE(start->size(), QSize(375, 195));
        QCOMPARE(start->minimumSize(), start->maximumSize());
        auto* label = MainPage(start).control<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Entsprechende Funktion wählen:"));
        QVERIFY(QFontInfo(label->font()).bold());
        QCOMPARE(label->font().pointSizeF(), 9.75);
        // Without the text shaper it looks the same (tst_speed_measures).
        QVERIFY(label->font().styleStrategy() & QFont::PreferNoShaping);
        QCOMPARE(button(QStringLiteral("frmTimer"))->text(),
                 QStringLiteral("AVR Timer-Berechnungen (genaue Frequenz erzeugen)"));
        QCOMPARE(button(QStringLiteral("frmSpannungsteiler"))->text(),
                 QStringLiteral("Spannungsteiler (z.B. für Referenzspannung)"));
        QVERIFY(launcher::timerWindow().isNull());
        QVERIFY(launcher::dividerWindow().isNull());
    }

#ifdef BRISKO_HAVE_FONTCONFIG
    // The font configuration is read for the start window's first frame,
    // and only then: every later redraw finds it in place.
    void readsTheFontConfigurationOnce() {
        FcConfig* own = FcInitLoadConfigAndFonts();
        QVERIFY(own != nullptr);
        const bool ownListsTemplates = listsTemplates(own);
        FcConfigDestroy(own);
        if (!ownListsTemplates) {
            QSKIP("fontconfig has no template files here to tell the two loads apart");
        }
        QVERIFY(QTest::qWaitForWindowExposed(start));
        start->repaint();
        FcConfig* const first = FcConfigGetCurrent();
        QVERIFY(!listsTemplates(first));
        start->repaint();
        QCOMPARE(FcConfigGetCurrent(), first);
    }
#endif

    // The tool windows' fields and message boxes show Qt's texts in German;
    // they come with the first tool window.
    void toolWindowsSpeakGerman_data() {
        addToolRows();
    }
    void toolWindowsSpeakGerman() {
        QFETCH(QString, tool);
        press(tool);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
                 QStringLiteral("Alles auswählen"));
    }

    // The photograph shows at its own size from the top-left corner.
    void backgroundPhotograph() {
        const QImage photo(QStringLiteral(":/board-background.jpg"));
        QCOMPARE(photo.size(), QSize(806, 742));
        const QImage shown = start->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        for (const QPoint& at : {QPoint(3, 3), QPoint(370, 190), QPoint(20, 180)}) {
            const QColor expected = photo.pixelColor(at);
            const QColor seen =
                shown.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
            QVERIFY2(qAbs(seen.red() - expected.red()) <= 24 &&
                         qAbs(seen.green() - expected.green()) <= 24 &&
                         qAbs(seen.blue() - expected.blue()) <= 24,
                     qPrintable(QStringLiteral("%1,%2: %3 instead of %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(seen.name(), expected.name())));
        }
    }

    void focusOrder() {
        QCOMPARE(walkFocusChain(start, 2),
                 (QStringList{"buttAVRTimer", "buttSpannungsteiler", "buttAVRTimer"}));
    }

    // Return and keypad Enter press the button that has the focus, as Space
    // does.
    void returnPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("key");
        for (const char* tool : {"frmTimer", "frmSpannungsteiler"}) {
            QTest::addRow("Return on %s", tool) << tool << int(Qt::Key_Return);
            QTest::addRow("keypad Enter on %s", tool) << tool << int(Qt::Key_Enter);
        }
    }

    void returnPressesTheFocusedButton() {
        QFETCH(QString, tool);
        QFETCH(int, key);
        QVERIFY(makeActive(start));
        button(tool)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QWidget* window = toolWindow(tool);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        // Only the button with the focus acts.
        const QString other =
            tool == u"frmTimer" ? QStringLiteral("frmSpannungsteiler") : QStringLiteral("frmTimer");
        QCOMPARE(toolWindow(other), nullptr);
    }

    void buttonsAreAnnouncedByTheirCaptions() {
        for (const QString& tool :
             {QStringLiteral("frmTimer"), QStringLiteral("frmSpannungsteiler")}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(button(tool))->text(QAccessible::Name),
                     button(tool)->text());
        }
        auto* label = MainPage(start).control<QLabel>(QStringLiteral("Label1"));
        QVERIFY(label->accessibleName().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->text());
    }

    // As drawn: the caption takes the room its font needs when it is first
    // drawn, once the font configuration is read.
    void nothingClipped() {
        QVERIFY(QTest::qWaitForWindowExposed(start));
        start->repaint();
        QCOMPARE(clippedCaptions(start).join(QStringLiteral(", ")), QString());
    }

    void placedOnScreen() {
        const QString problem = placementProblem(start);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void pressOpensTool_data() {
        addToolRows();
    }

    // A tool window of its own, without an owner and not modal, discarded on close.
    void pressOpensTool() {
        QFETCH(QString, tool);
        press(tool);
        QWidget* window = toolWindow(tool);
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), tool);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(start->isVisible());
        QVERIFY(start->isEnabled());
    }

    // A second press shows the same window with what was typed and shown.
    void secondPressKeepsTheWindow() {
        press(QStringLiteral("frmTimer"));
        QPointer<QWidget> first = toolWindow(QStringLiteral("frmTimer"));
        const TimerPage timer(first);
        timer.setCount(QStringLiteral("1000"));
        timer.press();
        const QStringList shown = timer.results();
        QCOMPARE(shown, (QStringList{"64", "1000", "1000", "6"}));

        press(QStringLiteral("frmTimer"));
        settle();
        QCOMPARE(toolWindow(QStringLiteral("frmTimer")), first.data());
        QCOMPARE(openWindows(QStringLiteral("frmTimer")), 1);
        QCOMPARE(timer.count()->text(), QStringLiteral("1000"));
        QCOMPARE(timer.results(), shown);
    }

    void bothToolsAtOnce() {
        press(QStringLiteral("frmTimer"));
        press(QStringLiteral("frmSpannungsteiler"));
        QCOMPARE(openWindows(QStringLiteral("frmTimer")), 1);
        QCOMPARE(openWindows(QStringLiteral("frmSpannungsteiler")), 1);
        // The start window still answers: pressing again opens no second window.
        press(QStringLiteral("frmTimer"));
        press(QStringLiteral("frmSpannungsteiler"));
        QCOMPARE(openWindows(QStringLiteral("frmTimer")), 1);
        QCOMPARE(openWindows(QStringLiteral("frmSpannungsteiler")), 1);
    }

    void closedToolComesBackFresh_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::newRow("timer") << "frmTimer"
                               << "txtIntAnzahl"
                               << "1";
        QTest::newRow("divider") << "frmSpannungsteiler"
                                 << "txtUEingang"
                                 << "12";
    }

    void closedToolComesBackFresh() {
        QFETCH(QString, tool);
        QFETCH(QString, field);
        QFETCH(QString, initial);
        press(tool);
        QPointer<QWidget> first = toolWindow(tool);
        WindowPage(first).control<QLineEdit>(field)->setText(QStringLiteral("99"));
        QVERIFY(first->close());
        settle();
        QVERIFY(first.isNull());  // discarded with its contents
        QVERIFY(toolWindow(tool) == nullptr);
        QVERIFY(start->isVisible());

        press(tool);
        QWidget* second = toolWindow(tool);
        QVERIFY(second != nullptr);
        QVERIFY(second->isVisible());
        QCOMPARE(WindowPage(second).control<QLineEdit>(field)->text(), initial);
        if (tool == u"frmTimer") {  // loaded again
            const TimerPage timer(second);
            QCOMPARE(timer.crystal()->currentText(), QStringLiteral("16"));
            QCOMPARE(timer.results(), (QStringList{"-", "-", "-", "-"}));
        }
    }

    void closingStartLeavesToolsOpen() {
        press(QStringLiteral("frmTimer"));
        press(QStringLiteral("frmSpannungsteiler"));
        QVERIFY(start->close());
        settle();
        QCOMPARE(openWindows(QStringLiteral("frmTimer")), 1);
        QCOMPARE(openWindows(QStringLiteral("frmSpannungsteiler")), 1);
    }

    void programEndsWithItsLastWindow_data() {
        QTest::addColumn<QStringList>("tools");
        QTest::newRow("no tool opened") << QStringList{};
        QTest::newRow("timer open") << QStringList{"frmTimer"};
        QTest::newRow("both tools open") << QStringList{"frmTimer", "frmSpannungsteiler"};
    }

    void programEndsWithItsLastWindow() {
        QFETCH(QStringList, tools);
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        for (const QString& tool : tools) {
            press(tool);
        }
        QStringList stillOpen;
        const bool ended = eventLoopEnds(
            [&] {
                start->close();
                // The program runs on while a tool window is open.
                for (const QString& tool : tools) {
                    QTimer::singleShot(50, [&, tool] {
                        stillOpen.append(openWindows(tool) == 1 ? tool : QString());
                        QVERIFY(lastClosed.isEmpty());
                        toolWindow(tool)->close();
                    });
                }
            },
            5000);
        QVERIFY(ended);
        QCOMPARE(lastClosed.count(), 1);
        QCOMPARE(stillOpen, tools);
    }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
