// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The pictures and icons: compiled in, and decoded at the size they show.

#include <QIcon>
#include <QPixmap>
#include <QTest>

#include "ui/artwork.h"

using namespace brisko::ui;

class TestArtwork : public QObject {
    Q_OBJECT

  private slots:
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
                               << QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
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

    // The question mark's three images, each at both sizes: red on white as
    // the window shows it, white on green highlighted, black and white
    // disabled.
    void questionMarkCarriesItsThreeImages_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("colours");
        QTest::newRow("normal: red on white") << int(QIcon::Normal) << "red";
        QTest::newRow("active: white on green") << int(QIcon::Active) << "green";
        QTest::newRow("selected: white on green") << int(QIcon::Selected) << "green";
        QTest::newRow("disabled: black and white") << int(QIcon::Disabled) << "bw";
    }

    void questionMarkCarriesItsThreeImages() {
        QFETCH(int, mode);
        QFETCH(QString, colours);
        for (const int size : {16, 32}) {
            const QImage shown =
                questionIcon().pixmap(QSize(size, size), 1.0, QIcon::Mode(mode)).toImage();
            const QImage drawn =
                QPixmap(QStringLiteral(":/question-%1-%2.png").arg(colours).arg(size)).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
