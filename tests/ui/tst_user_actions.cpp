// Every user action's frame: the message box and its seam, and the error
// boundary around a window's load, option click or button press.

#include <QPushButton>
#include <QTest>

#include "application.h"
#include "calc_error.h"
#include "messages.h"
#include "user_actions.h"
#include "window_test_support.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

class TestUserActions : public QObject {
    Q_OBJECT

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

    void userActionReportsCalcErrorAndKeepsItsEffects_data() {
        QTest::addColumn<int>("kind");
        for (CalcErrorKind kind :
             {CalcErrorKind::TypeMismatch, CalcErrorKind::Overflow, CalcErrorKind::DivisionByZero,
              CalcErrorKind::InvalidOperation, CalcErrorKind::SubscriptOutOfRange}) {
            QTest::newRow(std::string(KindName(kind)).c_str()) << static_cast<int>(kind);
        }
    }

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
