// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A window command without a button: its context menu, shortcut and tooltip.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "application.h"
#include "context_entry.h"

using namespace brisko::ui;

namespace {

// A window with a frame that holds a label, a field beside it, one entry on
// the frame, and a second action that only carries a shortcut.
struct Fixture {
    QWidget window;
    QGroupBox* frame = new QGroupBox(QStringLiteral("Ergebnis"), &window);
    QLabel* label = new QLabel(QStringLiteral("1,5"), frame);
    QLineEdit* field = new QLineEdit(&window);
    QAction* shortcutOnly = new QAction(QStringLiteral("Speichern"), &window);
    QAction* entry = nullptr;

    Fixture() {
        frame->setGeometry(0, 0, 200, 100);
        label->setGeometry(20, 30, 100, 20);
        field->setGeometry(0, 120, 200, 24);
        window.addAction(shortcutOnly);
        entry = addContextEntry(&window,
                                ContextEntry{"mnuListe", QStringLiteral("Alle anzeigen …"),
                                             QKeySequence(Qt::CTRL | Qt::Key_T),
                                             QStringLiteral("Alle Einstellungen zeigen")},
                                {frame});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// The entries of the menu that a right click on `target` opens; empty when
// no menu of this helper opened. The menu is closed again.
QStringList rightClickMenu(QWidget* target) {
    auto entries = std::make_shared<QStringList>();
    QTimer::singleShot(0, [entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (menu->objectName() == u"contextEntryMenu") {
            for (QAction* action : menu->actions()) {
                entries->append(action->text());
            }
        }
        menu->close();
    });
    const QPoint at = target->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    QCoreApplication::processEvents();
    return *entries;
}

}  // namespace

class TestContextEntry : public QObject {
    Q_OBJECT

  private slots:
    // As before a tool window opens: Qt's German texts name the keys.
    void initTestCase() { useGermanTranslations(); }

    // A label and a frame have no menu of their own: the window's opens,
    // with its entries only. A field keeps Qt's menu.
    void rightClickOpensTheWindowsEntries() {
        Fixture f;
        const QStringList expected{QStringLiteral("Alle anzeigen …")};
        QCOMPARE(rightClickMenu(f.label), expected);
        QCOMPARE(rightClickMenu(f.frame), expected);
        QCOMPARE(rightClickMenu(&f.window), expected);
        QVERIFY(rightClickMenu(f.field).isEmpty());
    }

    // The shortcut acts wherever the focus is in the window.
    void shortcutTriggersFromAField() {
        Fixture f;
        QSignalSpy triggered(f.entry, &QAction::triggered);
        f.field->setFocus();
        QTest::keyClick(f.field, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
        QVERIFY(f.field->text().isEmpty());
    }

    // The tooltip names the entry's ways in, the shortcut in German; the
    // label inside the frame shows the frame's.
    void toolTipNamesTheWaysIn() {
        Fixture f;
        QCOMPARE(f.frame->toolTip(),
                 QStringLiteral("Alle Einstellungen zeigen (Rechtsklick oder Strg+T)"));
        QVERIFY(f.label->toolTip().isEmpty());
        QVERIFY(f.field->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestContextEntry)
#include "tst_context_entry.moc"
