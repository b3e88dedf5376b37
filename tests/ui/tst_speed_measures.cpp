// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The speed measures keep the look and the behaviour: a control drawn on the
// window colour looks as before, figures drawn without the text shaper look
// the same, and a program put in with one edit reads as a new text.

#include <algorithm>
#include <cstdlib>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "paint_counter.h"
#include "ui/layout.h"
#include "ui/speed_measures.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

// The largest difference of a colour channel between two pictures of the same size.
int largestShade(const QImage& before, const QImage& after) {
    int largest = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()),
                                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    return largest;
}

}  // namespace

class TestSpeedMeasures : public QObject {
    Q_OBJECT

  private slots:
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
        const int largest = largestShade(before, after);
        QVERIFY2(largest <= 4, qPrintable(QStringLiteral("a shade of %1").arg(largest)));

        PaintCounter frames({frame});
        frames.settle();
        drawn->repaint();
        QCOMPARE(frames.settle() == 0, onWindowColour);
    }

    // Figures need neither kerning nor ligatures, nor does the start window's
    // caption in its bold face: drawn without the text shaper they look
    // exactly as with it. (In the listing's comments a pair such as "AV" may
    // sit a hair further apart.)
    void unshapedTextLooksTheSame_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("families");  // none: the default font
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("prescaler") << "1024" << QStringList() << 0.0 << false;
        QTest::newRow("interval") << "1006,94444444444" << QStringList() << 0.0 << false;
        QTest::newRow("current") << "-340,136" << QStringList() << 0.0 << false;
        QTest::newRow("tiny total") << "5,55111512312578E-17" << QStringList() << 0.0 << false;
        QTest::newRow("start window caption")
            << "Entsprechende Funktion wählen:"
            << QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Arimo", "Liberation Sans",
                           "DejaVu Sans"}
            << 9.75 << true;
    }
    void unshapedTextLooksTheSame() {
        QFETCH(QString, text);
        QFETCH(QStringList, families);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        QLabel shaped(text);
        QLabel unshaped(text);
        if (!families.isEmpty()) {
            const QFont font = designFont(families, pointSize, bold ? QFont::Bold : QFont::Normal);
            shaped.setFont(font);
            unshaped.setFont(font);
        }
        drawTextUnshaped(&unshaped);
        QCOMPARE(unshaped.font().styleStrategy() & QFont::PreferNoShaping, QFont::PreferNoShaping);
        QCOMPARE(unshaped.font().family(), shaped.font().family());
        for (QLabel* label : {&shaped, &unshaped}) {
            label->setAutoFillBackground(true);
            label->resize(400, 40);
        }
        const QImage before = shaped.grab().toImage();
        const QImage after = unshaped.grab().toImage();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(largestShade(before, after), 0);
    }

    // A new program reads as a new text would, whatever was in the listing:
    // no undo step back to the old one, the cursor at the start.
    void newProgramReplacesTheListing_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("program");
        QTest::newRow("into an empty listing") << ""
                                               << "$regfile = \"m16def.dat\"\nEnd\n";
        QTest::newRow("shorter than the last") << "a\nb\nc\nd\n"
                                               << "x\ny\n";
        QTest::newRow("as many rows as the last") << "a\nb\n"
                                                  << "c\nd\n";
        QTest::newRow("longer than the last") << "a\n"
                                              << "b\nc\nd\ne\n";
        QTest::newRow("the same again") << "a\nb\n"
                                        << "a\nb\n";
    }
    void newProgramReplacesTheListing() {
        QFETCH(QString, before);
        QFETCH(QString, program);
        QPlainTextEdit listing;
        listing.setPlainText(before);
        listing.moveCursor(QTextCursor::End);
        listing.insertPlainText(QStringLiteral("getippt"));  // the user may type into it
        replaceListing(&listing, program);
        QCOMPARE(listing.toPlainText(), program);
        QCOMPARE(listing.textCursor().position(), 0);
        QVERIFY(!listing.document()->isUndoAvailable());
        QVERIFY(listing.document()->isUndoRedoEnabled());
        // A later edit can be undone again, back to the program.
        listing.insertPlainText(QStringLiteral("x"));
        listing.undo();
        QCOMPARE(listing.toPlainText(), program);
    }
};

QTEST_MAIN(TestSpeedMeasures)
#include "tst_speed_measures.moc"
