// The message box seam, the error boundary of a user action, Qt's German
// texts, and the decoding of the pictures.

#include <algorithm>
#include <cstdlib>

#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "calc_error.h"
#include "messages.h"
#include "window_helpers.h"
#include "window_test_support.h"

using namespace brisko;
using namespace brisko::ui;
using namespace brisko::ui::testing;

class TestWindowHelpers : public QObject {
    Q_OBJECT

  private slots:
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

    // A control drawn on the window colour looks as before to the eye, and
    // is redrawn without the frame behind it. Only the anti-aliased corners
    // of a button or a field may differ by a shade: Fusion tints a frame's
    // inside.
    void drawOnWindowColourSparesTheFrame_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("onWindowColour");
        for (const char* control : {"button", "text field", "scroll bar"}) {
            QTest::addRow("%s as Qt draws it: the frame too", control)
                << QString::fromLatin1(control) << false;
            QTest::addRow("%s on the window colour: alone", control)
                << QString::fromLatin1(control) << true;
        }
    }
    void drawOnWindowColourSparesTheFrame() {
        QFETCH(QString, control);
        QFETCH(bool, onWindowColour);
        // What is compared is how Fusion draws, the style of the Linux
        // program; the Windows program has the system's style.
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(QStringLiteral("Fusion"));
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        QWidget window;
        window.resize(300, 150);
        auto* frame = new QGroupBox(QStringLiteral("Generierter Programmcode"), &window);
        frame->setGeometry(10, 10, 280, 130);
        QWidget* drawn = nullptr;
        if (control == u"button") {
            drawn = new QPushButton(QStringLiteral("Berechne"), frame);
            drawn->setGeometry(20, 40, 120, 30);
        } else if (control == u"text field") {
            drawn = new QLineEdit(QStringLiteral("500"), frame);
            drawn->setGeometry(20, 40, 120, 20);
        } else {
            auto* field = new QPlainTextEdit(QStringLiteral("Zeile\n").repeated(20), frame);
            field->setGeometry(10, 25, 260, 95);
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            drawn = field->verticalScrollBar();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        if (onWindowColour) {
            drawOnWindowColour(drawn);
        }
        const QImage after = window.grab().toImage();
        QCOMPARE(after.size(), before.size());
        int largest = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QColor a = before.pixelColor(x, y);
                const QColor b = after.pixelColor(x, y);
                largest =
                    std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(largest <= 4, qPrintable(QStringLiteral("a shade of %1").arg(largest)));

        PaintCounter frames({frame});
        frames.settle();
        drawn->repaint();
        QCOMPARE(frames.settle() == 0, onWindowColour);
    }

    // The family a window draws with: the first of the list that Qt's font
    // database holds, at the size and weight asked for. Where it holds none,
    // Qt's substitute for the first, which is still an installed family.
    void designFontTakesTheFirstInstalledFamily_data() {
        QTest::addColumn<QStringList>("families");
        QTest::newRow("start window caption") << QStringList{
            "MS Sans Serif", "Microsoft Sans Serif", "Arimo", "Liberation Sans", "DejaVu Sans"};
        QTest::newRow("timer window title")
            << QStringList{"Arial Black", "Arimo", "Liberation Sans", "DejaVu Sans"};
        QTest::newRow("written in other case") << QStringList{"dejavu sans", "Liberation Sans"};
        QTest::newRow("known after an unknown one") << QStringList{"Keine Schrift", "DejaVu Sans"};
        // fontconfig offers Liberation Sans in place of Arial; the list's own
        // second family comes first.
        QTest::newRow("known after an alias") << QStringList{"Arial", "DejaVu Serif"};
        QTest::newRow("none known") << QStringList{"Keine Schrift", "Auch keine"};
    }
    void designFontTakesTheFirstInstalledFamily() {
        QFETCH(QStringList, families);
        const QStringList installed = QFontDatabase::families();
        QString expected;
        for (const QString& family : families) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                expected = family;
                break;
            }
        }
        const QFont font = designFont(families, 12.0, QFont::Bold);
        const QString shown = QFontInfo(font).family();
        if (expected.isEmpty()) {
            QVERIFY2(installed.contains(shown), qPrintable(shown));
        } else {
            QVERIFY2(shown.compare(expected, Qt::CaseInsensitive) == 0, qPrintable(shown));
        }
        QCOMPARE(font.pointSizeF(), 12.0);
        QCOMPARE(font.weight(), QFont::Bold);
    }

    void picturesAreDecodedAtTheirShownSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("devicePixels");
        QTest::newRow("background, only the visible corner")
            << ":/board-background.jpg" << QSize(375, 195) << false << 1.0 << QSize(375, 195);
        QTest::newRow("background at 200 %")
            << ":/board-background.jpg" << QSize(375, 195) << false << 2.0 << QSize(750, 390);
        QTest::newRow("board scaled to its area")
            << ":/board.jpg" << QSize(196, 157) << true << 1.0 << QSize(196, 157);
        QTest::newRow("board at 150 %")
            << ":/board.jpg" << QSize(196, 157) << true << 1.5 << QSize(294, 236);
        QTest::newRow("divider at its own size")
            << ":/divider.jpg" << QSize(100, 220) << false << 1.0 << QSize(100, 220);
        QTest::newRow("divider larger area")
            << ":/divider.jpg" << QSize(150, 300) << false << 1.0 << QSize(100, 220);
    }

    void picturesAreDecodedAtTheirShownSize() {
        QFETCH(QString, file);
        QFETCH(QSize, area);
        QFETCH(bool, scaled);
        QFETCH(qreal, ratio);
        QFETCH(QSize, devicePixels);
        const QPixmap picture = decodePicture(
            file, area, scaled ? PictureFit::ScaleToArea : PictureFit::NaturalSize, ratio);
        QCOMPARE(picture.size(), devicePixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
    }

    void missingPictureGivesNullPixmap() {
        QVERIFY(decodePicture(QStringLiteral(":/kein-bild.jpg"), QSize(10, 10),
                              PictureFit::NaturalSize, 1.0)
                    .isNull());
    }

    void iconsAreCompiledIn_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("clock") << clockIcon()
                               << QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}};
        QTest::newRow("bulb") << bulbIcon() << QList<QSize>{{16, 16}, {32, 32}};
        QTest::newRow("question mark") << questionIcon() << QList<QSize>{{16, 16}, {32, 32}};
    }

    void iconsAreCompiledIn() {
        QFETCH(QIcon, icon);
        QFETCH(QList<QSize>, sizes);
        for (const QSize& size : sizes) {
            const QImage image = icon.pixmap(size, 1.0).toImage();
            QCOMPARE(image.size(), size);
            // A real picture, not an empty one: it has opaque pixels.
            QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
        }
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_window_helpers.moc"
