// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A window command without a button: its context menu, shortcut and tooltip.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "context_menu.h"
#include "ui/application.h"
#include "ui/context_entry.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

// A window with a frame that holds a label, a field and a button beside it,
// one entry on the frame, and a second action that only carries a shortcut.
// A second field is made after the entry.
struct Fixture {
    QWidget window;
    QGroupBox* frame = new QGroupBox(QStringLiteral("Ergebnis"), &window);
    QLabel* label = new QLabel(QStringLiteral("1,5"), frame);
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Rechne"), &window);
    QAction* shortcutOnly = new QAction(QStringLiteral("Speichern"), &window);
    QAction* entry = nullptr;
    QLineEdit* laterField = nullptr;

    Fixture() {
        frame->setGeometry(0, 0, 200, 100);
        label->setGeometry(20, 30, 100, 20);
        field->setGeometry(0, 120, 200, 24);
        button->setGeometry(0, 150, 100, 24);
        window.addAction(shortcutOnly);
        entry = addContextEntry(&window,
                                ContextEntry{"mnuListe", QStringLiteral("Alle anzeigen …"),
                                             QKeySequence(Qt::CTRL | Qt::Key_T),
                                             QStringLiteral("Alle Einstellungen zeigen")},
                                {frame});
        laterField = new QLineEdit(&window);
        laterField->setGeometry(0, 180, 200, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Qt's own entries of a field's menu, as a field without the window's shows
// them.
QStringList qtFieldEntries() {
    QWidget window;
    auto* field = new QLineEdit(&window);
    addContextMenuShortcut(&window);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {QStringLiteral("<the window did not become active>")};
    }
    return menuKeyMenu(field).entries;
}

}  // namespace

class TestContextEntry : public QObject {
    Q_OBJECT

  private slots:
    // As before a tool window opens: Qt's German texts name the keys.
    void initTestCase() { useGermanTranslations(); }

    // A label and a frame have no menu of their own: the window's opens,
    // with its entries only. A field has its own menu (below).
    void rightClickOpensTheWindowsEntries() {
        Fixture f;
        const QStringList expected{QStringLiteral("Alle anzeigen …")};
        QCOMPARE(rightClickMenu(f.label), expected);
        QCOMPARE(rightClickMenu(f.frame), expected);
        QCOMPARE(rightClickMenu(&f.window), expected);
        QVERIFY(rightClickMenu(f.field).isEmpty());
    }

    // Shift+F10 opens what the Menu key opens, where the focus is: in a
    // field Qt's menu with the window's entries below, made before the entry
    // or after it; on a button, which has no menu, the window's.
    void shiftF10OpensWhatTheMenuKeyOpens_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("withQtEntries");
        QTest::newRow("field") << "field"
                               << "contextEntryFieldMenu" << true;
        QTest::newRow("field made after the entry") << "laterField"
                                                    << "contextEntryFieldMenu" << true;
        QTest::newRow("button") << "button"
                                << "contextEntryMenu" << false;
    }
    void shiftF10OpensWhatTheMenuKeyOpens() {
        QFETCH(QString, focus);
        QFETCH(QString, menu);
        QFETCH(bool, withQtEntries);
        Fixture f;
        QWidget* control = focus == u"field"        ? static_cast<QWidget*>(f.field)
                           : focus == u"laterField" ? static_cast<QWidget*>(f.laterField)
                                                    : static_cast<QWidget*>(f.button);
        const OpenedMenu byMenuKey = menuKeyMenu(control);
        QCOMPARE(byMenuKey.name, menu);
        QStringList expected = withQtEntries ? qtFieldEntries() : QStringList{};
        QVERIFY(!withQtEntries || expected.size() > 3);
        expected.append(QStringLiteral("Alle anzeigen …"));
        QCOMPARE(byMenuKey.entries, expected);

        const OpenedMenu byShiftF10 = shiftF10Menu(control);
        QCOMPARE(byShiftF10.name, byMenuKey.name);
        QCOMPARE(byShiftF10.entries, byMenuKey.entries);
    }

    // The window's entry acts from a field's menu.
    void entryActsFromAFieldsMenu() {
        Fixture f;
        QSignalSpy triggered(f.entry, &QAction::triggered);
        f.field->setFocus();
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Up from the top: to the last entry, the window's.
                QTest::keyClick(menu, Qt::Key_Up);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QTest::keyClick(f.field, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(triggered.size(), 1);
    }

    // A window without entries: Shift+F10 opens a field's own menu.
    void shiftF10InAWindowWithoutEntries() {
        QWidget window;
        auto* field = new QLineEdit(&window);
        addContextMenuShortcut(&window);
        addContextMenuShortcut(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const OpenedMenu opened = shiftF10Menu(field);
        QCOMPARE(opened.name, QStringLiteral("qt_edit_menu"));
        QCOMPARE(opened.entries, menuKeyMenu(field).entries);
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

    // A screen reader hears each entry with its shortcut as the menu shows
    // it, in German, in every menu that holds the entry: the entry's
    // description, accelerator and the key binding of its press; the entry
    // belongs to the menu open now, though the same action stands in others.
    void entriesAreHeardWithTheirShortcut_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shortcut");
        const QString ctrlT = QStringLiteral("Alle anzeigen …");
        const QString f3 = QStringLiteral("Später …");
        for (const char* way :
             {"right click on the label", "Menu key in the field", "Shift+F10 on the button"}) {
            QTest::addRow("%s, Ctrl+T", way) << way << ctrlT << "Strg+T";
            QTest::addRow("%s, F3", way) << way << f3 << "F3";
        }
    }
    void entriesAreHeardWithTheirShortcut() {
        QFETCH(QString, way);
        QFETCH(QString, entry);
        QFETCH(QString, shortcut);
        Fixture f;
        addContextEntry(
            &f.window,
            ContextEntry{"mnuSpaeter", QStringLiteral("Später …"), QKeySequence(Qt::Key_F3),
                         QStringLiteral("Später hinzugefügt")},
            {});
        const OpenedMenu opened = way.startsWith(u"right")  ? rightClickOpenedMenu(f.label)
                                  : way.startsWith(u"Menu") ? menuKeyMenu(f.field)
                                                            : shiftF10Menu(f.button);
        QVERIFY2(!opened.heard.isEmpty(), qPrintable(opened.name));
        const auto heard = std::find_if(opened.heard.begin(), opened.heard.end(),
                                        [&entry](const HeardEntry& e) { return e.name == entry; });
        QVERIFY2(heard != opened.heard.end(), qPrintable(opened.entries.join(u'|')));
        QCOMPARE(heard->description, shortcut);
        QCOMPARE(heard->accelerator, shortcut);
        QCOMPARE(heard->keyBindings, QStringList{shortcut});
        QVERIFY(heard->inThisMenu);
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
