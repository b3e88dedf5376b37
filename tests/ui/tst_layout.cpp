// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Twips placement, the focus order, the design fonts, and how the control
// factories make each control draw.

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "focus_chain.h"
#include "paint_counter.h"
#include "text_fit.h"
#include "ui/layout.h"
#include "ui/result_label.h"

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

    // A label shows its text whole however low it is placed, also in a
    // larger font set later and in a layout; a label made without the rule
    // and as low shows it cut, so that the check has something to find.
    void labelsKeepTheirTextWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("whole");
        QTest::newRow("caption placed low") << "caption" << true;
        QTest::newRow("caption, larger font set later") << "larger font" << true;
        QTest::newRow("result placed low") << "result" << true;
        QTest::newRow("note placed low") << "note" << true;
        QTest::newRow("wrapped caption in a layout") << "layout" << true;
        QTest::newRow("plain QLabel placed low") << "plain" << false;
    }
    void labelsKeepTheirTextWhole() {
        QFETCH(QString, kind);
        QFETCH(bool, whole);
        const QString text = QStringLiteral("Überlauf (gewählt) „Übernehmen“");
        QWidget window;
        window.resize(800, 300);
        QLabel* label = nullptr;
        if (kind == u"caption" || kind == u"larger font") {
            label = place(addLabel(&window, "label", text), 150, 150, 10500, 150);
            if (kind == u"larger font") {
                label->setFont(designFont({QStringLiteral("DejaVu Sans")}, 20.0, QFont::Bold));
            }
        } else if (kind == u"result") {
            label = place(addResultLabel(&window, "label", text, Qt::white), 150, 150, 6000, 150);
        } else if (kind == u"note") {
            label = addNote(&window, "label", Qt::white);
            label->setText(text);
            place(label, 150, 150, 6000, 150);
        } else if (kind == u"layout") {
            auto* layout = new QVBoxLayout(&window);
            label = addLabel(&window, "label", text.repeated(8));
            label->setWordWrap(true);
            layout->addWidget(label);
            layout->addStretch();
        } else {
            label = new QLabel(text, &window);
            label->setObjectName(QStringLiteral("label"));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            place(label, 150, 150, 6000, 150);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString problem = verticalInkProblem(label);
        QVERIFY2(problem.isEmpty() == whole, qPrintable(kind + QStringLiteral(": ") + problem));
        QCOMPARE(clippedCaptions(&window).isEmpty(), whole);
    }

    // A result whose box stands higher than its caption draws its text on
    // the caption's line, and its box grows by as much; one that stands as
    // low as its caption or lower keeps its text at its top.
    void resultKeepsTheLineOfItsCaption_data() {
        QTest::addColumn<int>("resultTop");
        QTest::newRow("60 twips higher, as drawn") << 240;
        QTest::newRow("as high") << 300;
        QTest::newRow("lower") << 360;
    }
    void resultKeepsTheLineOfItsCaption() {
        QFETCH(int, resultTop);
        QWidget window;
        window.resize(500, 100);
        QLabel* caption = place(addLabel(&window, "caption", QStringLiteral("Timervorgabewert:")),
                                120, 300, 2775, 255);
        ResultLabel* result =
            place(addResultLabel(&window, "result", QStringLiteral("49536"), Qt::green), 3000,
                  resultTop, 1995, 255);
        // The same result without a caption.
        ResultLabel* alone =
            place(addResultLabel(&window, "alone", QStringLiteral("49536"), Qt::green), 5100,
                  resultTop, 1995, 255);
        alignWithCaption(result, caption);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int higher = twipsToPixels(300) - twipsToPixels(resultTop);
        QCOMPARE(result->y(), twipsToPixels(resultTop));
        if (higher > 0) {
            QCOMPARE(baselineRow(result, &window), baselineRow(caption, &window));
            QCOMPARE(result->contentsRect().top(), alone->contentsRect().top() + higher);
            QVERIFY(result->height() >= alone->height());
        } else {
            QCOMPARE(result->contentsRect(), alone->contentsRect());
            QCOMPARE(result->height(), alone->height());
        }
        QCOMPARE(verticalInkProblem(result), QString());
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
