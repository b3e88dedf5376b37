// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Twips placement, the focus order, the design fonts, and how the control
// factories make each control draw.

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "focus_chain.h"
#include "layout.h"
#include "paint_counter.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

class TestLayout : public QObject {
    Q_OBJECT

  private slots:
    // A logical pixel is 15 twips, rounded to the nearest.
    void twipsArePlacedInPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("below half a pixel") << 7 << 0;
        QTest::newRow("above half a pixel") << 8 << 1;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just below one and a half") << 22 << 1;
        QTest::newRow("just above one and a half") << 23 << 2;
        QTest::newRow("start window width") << 5625 << 375;
        QTest::newRow("timer window width") << 10365 << 691;
    }
    void twipsArePlacedInPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
        QWidget parent;
        auto* child = new QWidget(&parent);
        QCOMPARE(place(child, twips, 2 * twips, 3 * twips, 4 * twips), child);
        QCOMPARE(child->geometry(), QRect(twipsToPixels(twips), twipsToPixels(2 * twips),
                                          twipsToPixels(3 * twips), twipsToPixels(4 * twips)));
    }

    // Tab follows the order given, from the last back to the first, and the
    // window opens with the focus on the first.
    void focusFollowsTheOrderGiven() {
        QWidget window;
        auto* first = addTextField(&window, "first");
        auto* second = addButton(&window, "second", QStringLiteral("Zweiter"));
        auto* third = addTextField(&window, "third");
        place(first, 0, 0, 1500, 300);
        place(second, 0, 450, 1500, 300);
        place(third, 0, 900, 1500, 300);
        setFocusOrder({third, first, second});
        QCOMPARE(walkFocusChain(&window, 3), (QStringList{"third", "first", "second", "third"}));
    }

    // Which controls are redrawn alone, without the frame behind them and
    // its caption: those that change with every key or every press. A plain
    // button may lie over a picture and lets it show through its corners.
    void controlsDrawnOnTheWindowColour_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("alone");
        QTest::newRow("text field") << "text field" << true;
        QTest::newRow("editable list") << "editable list" << true;
        QTest::newRow("calculate button") << "calculate button" << true;
        QTest::newRow("listing's scroll bar") << "listing's scroll bar" << true;
        QTest::newRow("button") << "button" << false;
    }
    void controlsDrawnOnTheWindowColour() {
        QFETCH(QString, control);
        QFETCH(bool, alone);
        QWidget window;
        window.resize(300, 150);
        auto* frame = addFrame(&window, "frame", QStringLiteral("Ihre Vorgaben"));
        frame->setGeometry(10, 10, 280, 130);
        QWidget* drawn = nullptr;
        if (control == u"text field") {
            drawn = place(addTextField(frame, "field"), 300, 600, 1500, 300);
        } else if (control == u"editable list") {
            drawn = place(addEditableList(frame, "list"), 300, 600, 1500, 300);
        } else if (control == u"calculate button") {
            drawn = place(addCalculateButton(frame, "button", QStringLiteral("Berechne")), 300, 600,
                          1800, 450);
        } else if (control == u"button") {
            drawn =
                place(addButton(frame, "button", QStringLiteral("Berechne")), 300, 600, 1800, 450);
        } else {
            QPlainTextEdit* listing = place(addListing(frame, "listing"), 150, 375, 3900, 1425);
            listing->setPlainText(QStringLiteral("Zeile\n").repeated(20));
            drawn = listing->verticalScrollBar();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter frames({frame});
        frames.settle();
        drawn->repaint();
        QCOMPARE(frames.settle() == 0, alone);
    }

    // The program listing: read, edited and copied as it is, in columns: a
    // fixed-width font at the size of the window's other text.
    void listingShowsRowsAsTheyAre() {
        QWidget window;
        QPlainTextEdit* listing = addListing(&window, "code");
        QCOMPARE(listing->objectName(), QStringLiteral("code"));
        QCOMPARE(listing->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(listing->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(listing->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(listing->tabChangesFocus());
        QVERIFY(!listing->isReadOnly());
        const QFontMetricsF metrics(listing->font());
        for (const QString& sign : {QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("'"),
                                    QStringLiteral("#"), QStringLiteral(" ")}) {
            QCOMPARE(metrics.horizontalAdvance(sign), metrics.horizontalAdvance(u'0'));
        }
        QVERIFY2(QFontInfo(listing->font()).fixedPitch(),
                 qPrintable(QFontInfo(listing->font()).family()));
        QCOMPARE(listing->font().pointSizeF(), window.font().pointSizeF());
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
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
