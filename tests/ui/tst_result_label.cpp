// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A result wider than its label is drawn visibly cut, with its exponent, and
// shown whole in a tooltip; a result that fits is drawn as a plain label
// draws it.

#include <cmath>
#include <functional>

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "text_fit.h"
#include "ui/layout.h"
#include "ui/result_label.h"
#include "ui/speed_measures.h"

using namespace brisko::ui;
using namespace brisko::ui::testing;

namespace {

const QChar kEllipsis(0x2026);
const QColor kLightGreen(192, 255, 192);
const QString kTinyTotal = QStringLiteral("5,55111512312578E-17");

// A result label as the windows had them before results were cut: a plain
// label, filled, in the system's text colour, its figures unshaped. It is
// what a ResultLabel is drawn against, so it is a QLabel set up here, not one
// from addResultLabel: that one is the ResultLabel under test, and a change to
// its colours, fill or shaping must show against this one.
QLabel* plainResultLabel(QWidget* parent, const QString& text, const QColor& background) {
    QLabel* label = addLabel(parent, "plain", text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    drawTextUnshaped(label);
    return label;
}

qreal drawnWidth(const QLabel* label, const QString& text) {
    return QFontMetricsF(label->font()).horizontalAdvance(text);
}

}  // namespace

class TestResultLabel : public QObject {
    Q_OBJECT

  private slots:
    // Measured by a font in which every character is one unit wide, but the
    // characters of `narrow`, which are half a unit.
    void elisionRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("narrow");
        QTest::addColumn<QString>("drawn");

        QTest::newRow("fits exactly") << "6000" << 4.0 << ""
                                      << "6000";
        QTest::newRow("fits with room") << "-10" << 9.0 << ""
                                        << "-10";
        QTest::newRow("a unit short") << "6000" << 3.5 << ""
                                      << "60…";
        QTest::newRow("decimals cut") << "-33325,002" << 9.0 << ""
                                      << "-33325,0…";
        QTest::newRow("negative exponent kept") << kTinyTotal << 10.0 << ""
                                                << "5,551…E-17";
        QTest::newRow("positive exponent kept") << "1,23456789012345E+15" << 8.0 << ""
                                                << "1,2…E+15";
        QTest::newRow("whole mantissa cut, exponent kept") << kTinyTotal << 5.0 << ""
                                                           << "…E-17";
        QTest::newRow("exponent does not fit") << kTinyTotal << 4.0 << ""
                                               << "…";
        QTest::newRow("no room") << "6000" << 0.0 << ""
                                 << "…";
        QTest::newRow("nothing to show") << "" << 0.0 << ""
                                         << "";
        QTest::newRow("E without digits is no exponent") << "12E" << 2.0 << ""
                                                         << "1…";
        // Measured, not counted: each '1' takes half a unit.
        QTest::newRow("narrow characters") << "-11111,111" << 5.5 << "1"
                                           << "-11111,…";
    }
    void elisionRule() {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(QString, narrow);
        QFETCH(QString, drawn);
        const TextWidth widthOf = [&narrow](const QString& part) {
            qreal sum = 0;
            for (QChar c : part) {
                sum += narrow.contains(c) ? 0.5 : 1.0;
            }
            return sum;
        };
        QCOMPARE(elideResult(text, width, widthOf), drawn);
    }

    // A result that fits looks exactly as in a plain label, up to a label just
    // as wide as the text ("as wide": width -1).
    void fittingResultIsDrawnAsBefore_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthTwips");
        QTest::newRow("timer's dash") << "-" << 1995;
        QTest::newRow("prescaler") << "1024" << 1995;
        QTest::newRow("interval") << "1006,94444444444" << 1995;
        QTest::newRow("total") << "6000" << 915;
        QTest::newRow("current") << "-340,136" << 915;
        QTest::newRow("node voltage") << "3,401" << 735;
        QTest::newRow("label as wide as the text") << "-33325,002" << -1;
        QTest::newRow("empty") << "" << 735;
    }
    void fittingResultIsDrawnAsBefore() {
        QFETCH(QString, text);
        QFETCH(int, widthTwips);
        QWidget window;
        QLabel* plain = plainResultLabel(&window, text, kLightGreen);
        ResultLabel* result = addResultLabel(&window, "result", text, kLightGreen);
        const int width =
            widthTwips < 0 ? int(std::ceil(drawnWidth(plain, text))) : twipsToPixels(widthTwips);
        for (QLabel* label : {plain, static_cast<QLabel*>(result)}) {
            label->resize(width, twipsToPixels(255));
        }
        QCOMPARE(result->shownText(), text);
        QCOMPARE(result->grab().toImage(), plain->grab().toImage());
    }

    // A cut result is drawn where a plain label would draw the cut text, with
    // whatever alignment, margin, indent and frame the label has.
    void cutResultIsDrawnInPlace_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("indent");
        QTest::addColumn<bool>("framed");
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("top left, as in the windows") << topLeft << 0 << -1 << false;
        QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << 0 << -1 << false;
        QTest::newRow("centred") << int(Qt::AlignCenter) << 0 << -1 << false;
        QTest::newRow("margin") << topLeft << 3 << -1 << false;
        QTest::newRow("indent on the left") << topLeft << 0 << 5 << false;
        QTest::newRow("indent on the right")
            << int(Qt::AlignRight | Qt::AlignBottom) << 0 << 5 << false;
        QTest::newRow("frame, its own indent") << topLeft << 0 << -1 << true;
    }
    void cutResultIsDrawnInPlace() {
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(int, indent);
        QFETCH(bool, framed);
        QWidget window;
        ResultLabel* result = addResultLabel(&window, "result", kTinyTotal, kLightGreen);
        QLabel* plain = plainResultLabel(&window, QString(), kLightGreen);
        for (QLabel* label : {static_cast<QLabel*>(result), plain}) {
            label->setAlignment(Qt::Alignment(alignment));
            label->setMargin(margin);
            label->setIndent(indent);
            if (framed) {
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            }
            label->resize(twipsToPixels(1500), twipsToPixels(375));
        }
        // As shown: with the room its font needs (addLabel).
        window.ensurePolished();
        const QString shown = result->shownText();
        QVERIFY2(shown.contains(kEllipsis), qPrintable(shown));
        plain->setText(shown);
        QCOMPARE(result->grab().toImage(), plain->grab().toImage());
    }

    // The cut follows the label: a new result, a new width, a new font.
    void cutFollowsTheLabel_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("cutAfter");
        QTest::newRow("shorter result") << kTinyTotal << "text 6000" << false;
        QTest::newRow("longer result") << "6000"
                                       << "text tiny" << true;
        QTest::newRow("wider label") << kTinyTotal << "wider" << false;
        QTest::newRow("narrower label") << "6000"
                                        << "narrower" << true;
        QTest::newRow("larger font") << "6000"
                                     << "font" << true;
    }
    void cutFollowsTheLabel() {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(bool, cutAfter);
        QWidget window;
        ResultLabel* result = addResultLabel(&window, "result", before, kLightGreen);
        result->resize(twipsToPixels(915), twipsToPixels(255));
        QCOMPARE(result->shownText() != before, !cutAfter);
        if (change == u"text 6000") {
            result->setText(QStringLiteral("6000"));
        } else if (change == u"text tiny") {
            result->setText(kTinyTotal);
        } else if (change == u"wider") {
            result->resize(twipsToPixels(4000), result->height());
        } else if (change == u"narrower") {
            result->resize(twipsToPixels(300), result->height());
        } else {
            QFont font = result->font();
            font.setPointSizeF(font.pointSizeF() * 3);
            result->setFont(font);
        }
        QCOMPARE(result->shownText() != result->text(), cutAfter);
    }

    // Only a cut result has a tooltip, and it is the whole result; the label's
    // text, which a screen reader reads, is whole either way.
    void tooltipShowsTheWholeCutResult_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("cut") << kTinyTotal << kTinyTotal;
        QTest::newRow("fits") << "6000"
                              << "";
    }
    void tooltipShowsTheWholeCutResult() {
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        QWidget window;
        window.resize(200, 100);
        ResultLabel* result = addResultLabel(&window, "result", text, kLightGreen);
        place(result, 150, 150, 915, 255);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(hoverToolTip(result), tooltip);
        QCOMPARE(result->text(), text);
        QVERIFY(result->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestResultLabel)
#include "tst_result_label.moc"
