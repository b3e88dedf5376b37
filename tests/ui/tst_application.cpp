// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The program as a whole: Qt's German texts, loaded when first used.

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "ui/application.h"

using namespace brisko::ui;

namespace {

// Counts the language changes the application is told of while it exists:
// one for each translation installed.
class LanguageChanges : public QObject {
  public:
    LanguageChanges() { qApp->installEventFilter(this); }
    int seen = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange) {
            ++seen;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT

  private slots:
    // Qt's German texts are loaded when first used, once: the start window
    // shows none of them.
    void germanTextsComeWithTheirFirstUse() {
        const auto selectAll = [] {
            return QCoreApplication::translate("QLineEdit", "Select All");
        };
        QCOMPARE(selectAll(), QStringLiteral("Select All"));
        LanguageChanges changes;
        useGermanTranslations();
        QCOMPARE(selectAll(), QStringLiteral("Alles auswählen"));
        QCOMPARE(changes.seen, 1);
        useGermanTranslations();
        QCOMPARE(selectAll(), QStringLiteral("Alles auswählen"));
        QCOMPARE(changes.seen, 1);
    }

    // Qt's own texts come from Debian's qt6-translations-l10n.
    void qtSpeaksGerman_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("german");
        QTest::newRow("QLineEdit Undo") << "QLineEdit"
                                        << "&Undo"
                                        << "&Rückgängig";
        QTest::newRow("QLineEdit Select All") << "QLineEdit"
                                              << "Select All"
                                              << "Alles auswählen";
        QTest::newRow("text field Select All") << "QWidgetTextControl"
                                               << "Select All"
                                               << "Alles auswählen";
        QTest::newRow("text field Copy") << "QWidgetTextControl"
                                         << "&Copy"
                                         << "&Kopieren";
    }

    void qtSpeaksGerman() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, german);
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             source.toLatin1().constData()),
                 german);
    }

    void contextMenusAreGerman() {
        QLineEdit line;
        QPlainTextEdit text;
        for (QWidget* field : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&text)}) {
            QMenu* menu = nullptr;
            if (auto* l = qobject_cast<QLineEdit*>(field)) {
                menu = l->createStandardContextMenu();
            } else {
                menu = qobject_cast<QPlainTextEdit*>(field)->createStandardContextMenu();
            }
            QStringList entries;
            for (QAction* action : menu->actions()) {
                entries.append(
                    action->text().section(QLatin1Char('\t'), 0, 0));  // without the shortcut
            }
            delete menu;
            QVERIFY2(entries.contains(QStringLiteral("Alles auswählen")),
                     qPrintable(entries.join(u", ")));
            QVERIFY2(entries.contains(QStringLiteral("&Kopieren")),
                     qPrintable(entries.join(u", ")));
        }
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
