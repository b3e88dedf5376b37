// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A window command without a button: its context menu, shortcut and tooltip.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application.h"
#include "context_entry.h"
#include "context_menu.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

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

    // The window's button for its entries opens them as a menu, those added
    // after the button too and only them, each as enabled as its action; an
    // entry chosen there runs its action.
    void buttonOpensTheWindowsEntries() {
        Fixture f;
        QPushButton* button =
            addContextEntryButton(&f.window, "buttWeitere", QStringLiteral("Weitere Werkzeuge"));
        button->setGeometry(0, 150, 200, 30);
        button->show();
        QAction* later = addContextEntry(
            &f.window,
            ContextEntry{"mnuSpaeter", QStringLiteral("Später …"), QKeySequence(Qt::Key_F3),
                         QStringLiteral("Später hinzugefügt")},
            {});
        later->setEnabled(false);
        QCOMPARE(buttonMenu(button), (QStringList{QStringLiteral("Alle anzeigen …"),
                                                  QStringLiteral("Später … (gesperrt)")}));

        QSignalSpy triggered(f.entry, &QAction::triggered);
        QVERIFY(chooseFromButtonMenu(button, QStringLiteral("Alle anzeigen …")));
        QCOMPARE(triggered.size(), 1);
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
