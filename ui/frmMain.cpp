// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmMain.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/application.h"
#include "ui/artwork.h"
#include "ui/layout.h"
#include "ui/speed_measures.h"
#include "ui/tool_windows.h"
#include "ui/window_placement.h"

namespace brisko::ui {
frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kalmora-Berechnungstool"));
    setWindowIcon(bulbIcon());
    setClientSize(this, 5625, 2925);

    // Controls in tab order, positions and sizes in twips. The buttons are
    // wider than drawn (left 600, width 4455): the timer button's caption
    // needs 337 px in the toolkit's default font. Both stay equal in size.
    buttAVRTimer =
        place(addButton(this, "buttAVRTimer",
                        QStringLiteral("AVR Timer-Berechnungen (genaue Frequenz erzeugen)")),
              270, 780, 5085, 495);
    Label1 = place(addLabel(this, "Label1", QStringLiteral("Entsprechende Funktion wählen:")), 900,
                   300, 4275, 255);
    buttSpannungsteiler =
        place(addButton(this, "buttSpannungsteiler",
                        QStringLiteral("Spannungsteiler (z.B. für Referenzspannung)")),
              270, 1440, 5085, 495);
    setFocusOrder({buttAVRTimer, buttSpannungsteiler});

    Label1->setFont(designFont(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
         QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        9.75, QFont::Bold));
    // This caption comes out pixel for pixel the same without the text
    // shaper, and the start window then loads no OpenType tables of the bold
    // face (what that saves: bench/README.md).
    drawTextUnshaped(Label1);

    connect(buttAVRTimer, &QPushButton::clicked, this, [this] { onAVRTimerClicked(); });
    connect(buttSpannungsteiler, &QPushButton::clicked, this,
            [this] { onSpannungsteilerClicked(); });

    // Only the top-left corner of the photograph shows; it was cut out and
    // decoded when the program was built.
    background = startBackground(size(), devicePixelRatioF());

    placeOnScreen(this);
}

void frmMain::onAVRTimerClicked() {
    launcher::showToolWindow(launcher::Tool::Timer);
}

void frmMain::onSpannungsteilerClicked() {
    launcher::showToolWindow(launcher::Tool::Divider);
}

void frmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, background);
}

}  // namespace brisko::ui
