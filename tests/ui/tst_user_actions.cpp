// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Every user action's frame: the message box and its seam, the error
// boundary around a window's load, option click or button press, and the
// report of an error that a press hands back.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/calc_error.h"
#include "core/divider_messages.h"
#include "core/messages.h"
#include "core_texts.h"
#include "dialog_recorders.h"
#include "ui/application.h"
#include "ui/user_actions.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

class TestUserActions : public QObject {
    Q_OBJECT

    // One row for each kind of CalcError.
    static void addErrorKindRows() {
        QTest::addColumn<int>("kind");
        for (CalcErrorKind kind :
             {CalcErrorKind::TypeMismatch, CalcErrorKind::Overflow, CalcErrorKind::DivisionByZero,
              CalcErrorKind::InvalidOperation, CalcErrorKind::SubscriptOutOfRange}) {
            QTest::newRow(std::string(KindName(kind)).c_str()) << static_cast<int>(kind);
        }
    }

  private slots:
    // The OK button's German text comes with Qt's German texts.
    void initTestCase() { QVERIFY(installGermanTranslations(*qApp)); }

    void messageBoxIsTheProgramsBox() {
        MessageRecorder recorder;
        QWidget parent;
        showMessage(&parent, "erste Zeile\rzweite Zeile");
        QCOMPARE(recorder.messages.size(), 1);
        const ShownMessage& shown = recorder.messages.front();
        QCOMPARE(shown.title, QStringLiteral("Brisko"));
        QCOMPARE(shown.text, QStringLiteral("erste Zeile\nzweite Zeile"));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QVERIFY(shown.modal);
        // A text such as "<b>" or "a < b" must appear as written.
        QCOMPARE(shown.format, Qt::PlainText);
    }

    // Without a hook the box really runs modally, with a German button.
    void defaultHookRunsTheBoxModally() {
        QString seenTitle;
        QString seenText;
        QString buttonText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenTitle = box->windowTitle();
            seenText = box->text();
            buttonText = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        showMessage(nullptr, ShortCircuitMessage());
        QCOMPARE(seenTitle, QStringLiteral("Brisko"));
        QCOMPARE(seenText, QStringLiteral("Das ist ein Kurzschluss :-)"));
        QCOMPARE(buttonText, QStringLiteral("OK"));
    }

    void userActionReportsCalcErrorAndKeepsItsEffects_data() { addErrorKindRows(); }

    void userActionReportsCalcErrorAndKeepsItsEffects() {
        QFETCH(int, kind);
        const auto errorKind = static_cast<CalcErrorKind>(kind);
        MessageRecorder recorder;
        QWidget window;
        QString effect;
        runUserAction(&window, [&] {
            effect = QStringLiteral("vor dem Fehler");
            throw CalcError(errorKind);
        });
        QCOMPARE(effect, QStringLiteral("vor dem Fehler"));
        QCOMPARE(recorder.texts(), QStringList{shownText(ErrorMessage(errorKind))});
        QVERIFY(recorder.messages.front().text.contains(
            QString::fromUtf8(KindName(errorKind).data(), KindName(errorKind).size())));
    }

    // A press that hands back the kind of its error reports it in the box
    // and the words of a thrown one.
    void errorKindIsReportedLikeAThrownError_data() { addErrorKindRows(); }

    void errorKindIsReportedLikeAThrownError() {
        QFETCH(int, kind);
        const auto errorKind = static_cast<CalcErrorKind>(kind);
        MessageRecorder recorder;
        QWidget window;
        showErrorMessage(&window, errorKind);
        runUserAction(&window, [&] { throw CalcError(errorKind); });
        QCOMPARE(recorder.messages.size(), 2);
        const ShownMessage& reported = recorder.messages.front();
        const ShownMessage& thrown = recorder.messages.back();
        QCOMPARE(reported.text, shownText(ErrorMessage(errorKind)));
        QCOMPARE(reported.text, thrown.text);
        QCOMPARE(reported.title, thrown.title);
        QCOMPARE(reported.buttons, thrown.buttons);
        QCOMPARE(reported.modal, thrown.modal);
    }

    void userActionWithoutErrorShowsNothing() {
        MessageRecorder recorder;
        QWidget window;
        bool ran = false;
        runUserAction(&window, [&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(recorder.messages.isEmpty());
    }
};

QTEST_MAIN(TestUserActions)
#include "tst_user_actions.moc"
