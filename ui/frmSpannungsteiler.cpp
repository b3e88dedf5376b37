// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmSpannungsteiler.h"

#include <cstddef>
#include <span>
#include <string>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/calc_error.h"
#include "core/divider_press.h"
#include "ui/announced_label.h"
#include "ui/artwork.h"
#include "ui/context_entry.h"
#include "ui/frmTeilerZiel.h"
#include "ui/layout.h"
#include "ui/return_key.h"
#include "ui/user_actions.h"
#include "ui/window_placement.h"

namespace brisko::ui {
namespace {

// The name of the control with `index` in a group of like controls: "txtR_2".
QString indexedName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace

frmSpannungsteiler::frmSpannungsteiler(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSpannungsteiler"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Spannungsteiler berechnen"));
    setWindowIcon(questionIcon());
    setClientSize(this, 8745, 4395);
    // The eight result labels: the system's colours for the inside of a
    // window, as a text field has them.
    const QColor resultBackground = palette().color(QPalette::Base);

    // Controls in tab order, positions and sizes in twips, inside Frame1 but
    // for the frame itself. Where a control is wider or further right than
    // drawn, a caption needs the room in the toolkit's default font; the
    // comment names the drawn value. Row k of the resistor chain is R(k + 1).
    Frame1 = place(addFrame(this, "Frame1", QString()), 180, 60, 8535, 4215);
    // Width 1635 drawn.
    Label1 = place(addLabel(Frame1, "Label1", QStringLiteral("Eingangsspannung U:")), 180, 300,
                   2055, 255);
    // Left 1920 drawn.
    txtUEingang = place(addTextField(Frame1, "txtUEingang"), 2250, 240, 615, 285);
    for (int k = 0; k < kRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        // Width 855 drawn.
        LabelR[row] = place(
            addLabel(Frame1, indexedName("LabelR", k), QStringLiteral("R%1 (Ohm)=").arg(k + 1)),
            180, 720 + 360 * k, 1050, 255);
        // Left 1140 drawn.
        txtR[row] =
            place(addTextField(Frame1, indexedName("txtR", k)), 1260, 660 + 360 * k, 795, 285);
    }
    for (int k = 0; k < kRows; ++k) {
        // Width 1215 drawn.
        LabelUAbfall[static_cast<std::size_t>(k)] =
            place(addLabel(Frame1, indexedName("LabelUAbfall", k),
                           QStringLiteral("Spannung U%1:").arg(k + 1)),
                  2160, 720 + 360 * k, 1290, 255);
    }
    for (int k = 0; k < kRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        // Left 3360 drawn: a control's spacing right of the caption, as a
        // figure starts at the edge of its fill. The figure on its caption's
        // line, though the box stands higher.
        LabelUR[row] = place(addResultLabel(Frame1, indexedName("LabelUR", k), QStringLiteral("0"),
                                            resultBackground),
                             3540, 660 + 360 * k, 735, 255);
        alignWithCaption(LabelUR[row], LabelUAbfall[row]);
    }
    buttRechne = place(addCalculateButton(Frame1, "buttRechne", QStringLiteral("Berechne")), 6900,
                       3660, 1455, 375);
    Label2 = place(
        addLabel(Frame1, "Label2",
                 QStringLiteral("Berechnet wird ein Spannungsteiler der aus 2 bis 6 Widerständen "
                                "in Reihe besteht. Wenn es weniger als 6 sind, dann restlichen "
                                "Felder einfach leer lassen oder mit 0 füllen. Berechnet wird die "
                                "Spannung hinter dem Widerstand in Bezug auf Masse (GND).")),
        120, 3180, 6075, 855);
    // Width 915 drawn.
    Label3 = place(addLabel(Frame1, "Label3", QStringLiteral("R Gesamt=")), 4380, 660, 1080, 255);
    // Left 5580 drawn (also LabelIGesamt): a control's spacing right of
    // Label4's caption.
    LabelRGesamt =
        place(addResultLabel(Frame1, "LabelRGesamt", QStringLiteral("0"), resultBackground), 5940,
              660, 915, 255);
    // Width 1095 drawn.
    Label4 =
        place(addLabel(Frame1, "Label4", QStringLiteral("I Gesamt (mA)=")), 4380, 960, 1515, 255);
    LabelIGesamt =
        place(addResultLabel(Frame1, "LabelIGesamt", QStringLiteral("0"), resultBackground), 5940,
              960, 915, 255);
    alignWithCaption(LabelRGesamt, Label3);
    alignWithCaption(LabelIGesamt, Label4);
    // Left 4260 drawn: beside U6's result, as far from it as drawn.
    Label5 = place(addLabel(Frame1, "Label5", QStringLiteral(":-)")), 4320, 2460, 375, 255);
    Image1 = place(addPicture(Frame1, "Image1", QStringLiteral("Schaltbild des Spannungsteilers")),
                   6900, 180, 1500, 3300);
    // Not drawn: the way to the window's dialog besides the context menu and
    // its shortcut, in the free room below the total and the current, as
    // wide as they are together. After the calculate button in the focus
    // order, so that Tab goes from the fields straight to the button.
    buttWeitereWerkzeuge = place(
        addContextEntryButton(Frame1, "buttWeitereWerkzeuge", QStringLiteral("Weitere Werkzeuge")),
        4380, 1380, 2460, 375);
    // Labels, the frame and the picture take no focus.
    setFocusOrder({txtUEingang, txtR[0], txtR[1], txtR[2], txtR[3], txtR[4], txtR[5], buttRechne,
                   buttWeitereWerkzeuge});

    txtUEingang->setText(QStringLiteral("12"));
    Label1->setBuddy(txtUEingang);
    for (std::size_t row = 0; row < txtR.size(); ++row) {
        txtR[row]->setText(QStringLiteral("0"));
        LabelR[row]->setBuddy(txtR[row]);
    }
    captionResults(captionedResults());
    LabelErgebnisAnsage = addHeardOnlyLabel(this, "LabelErgebnisAnsage");
    Label2->setWordWrap(true);
    Image1->setPixmap(decodePicture(QStringLiteral(":/divider.jpg"), Image1->size(),
                                    PictureFit::NaturalSize, devicePixelRatioF()));

    connect(buttRechne, &QPushButton::clicked, this,
            [this] { runUserAction(this, [this] { onRechneClicked(); }); });
    pressOnReturn(this, buttRechne);
    // The dialog: an entry of the window's context menu and of
    // buttWeitereWerkzeuge, and F3; the captions of the results name its
    // ways in. A result label shows a tooltip only for a cut result
    // (ResultLabel).
    QAction* mnuTeilerZiel = addContextEntry(
        this,
        ContextEntry{"mnuTeilerZiel", QStringLiteral("Widerstände für eine Wunschspannung …"),
                     QKeySequence(Qt::Key_F3),
                     QStringLiteral("Zwei Widerstände für eine gewünschte Spannung suchen")},
        {Label3, Label4, LabelUAbfall[0], LabelUAbfall[1], LabelUAbfall[2], LabelUAbfall[3],
         LabelUAbfall[4], LabelUAbfall[5]});
    connect(mnuTeilerZiel, &QAction::triggered, this, &frmSpannungsteiler::onTeilerZielTriggered);

    placeOnScreen(this);
}

void frmSpannungsteiler::onTeilerZielTriggered() {
    auto* dialog = new frmTeilerZiel(txtUEingang->text(), this);
    connect(dialog, &frmTeilerZiel::pairChosen, this, &frmSpannungsteiler::onPairChosen);
    // Window-modal: the fields it fills cannot change under it, and the
    // other windows of the program stay usable.
    dialog->open();
}

void frmSpannungsteiler::onPairChosen(const DividerPressInput& fields) {
    for (std::size_t row = 0; row < txtR.size(); ++row) {
        txtR[row]->setText(toQString(fields.r[row]));
    }
    // The pair holds for the voltage it was found for.
    txtUEingang->setText(toQString(fields.u));
    buttRechne->click();
}

void frmSpannungsteiler::onRechneClicked() {
    DividerPressInput input;
    for (std::size_t row = 0; row < txtR.size(); ++row) {
        input.r[row] = toStdString(txtR[row]->text());
    }
    input.u = toStdString(txtUEingang->text());
    const DividerPressResult press = RunDividerPress(input);

    for (std::size_t row = 0; row < press.r.size(); ++row) {
        txtR[row]->setText(toQString(press.r[row]));
    }
    if (press.u) {
        txtUEingang->setText(toQString(*press.u));
    }
    if (const std::string* rGesamt = press.rGesamt()) {
        LabelRGesamt->setText(toQString(*rGesamt));
    }
    if (const std::string* iGesamt = press.iGesamt()) {
        LabelIGesamt->setText(toQString(*iGesamt));
    }
    const std::span<const std::string> uR = press.uR();
    for (std::size_t row = 0; row < uR.size(); ++row) {
        LabelUR[row]->setText(toQString(uR[row]));
    }
    const std::string* message = press.message();
    const CalcErrorKind* kind = press.error();
    if (message == nullptr && kind == nullptr) {
        announceAgain(LabelErgebnisAnsage, resultsSummary(captionedResults()));
    }
    if (message != nullptr) {
        showMessage(this, *message);
    }
    if (kind != nullptr) {
        showErrorMessage(this, *kind);
    }
    if (press.refused) {
        returnToField(inputField(*press.refused));
    }
}

std::array<CaptionedResult, 2 + kAnzahlWiderstaende> frmSpannungsteiler::captionedResults() const {
    std::array<CaptionedResult, 2 + kAnzahlWiderstaende> results{
        {{Label3, LabelRGesamt}, {Label4, LabelIGesamt}}};
    for (std::size_t row = 0; row < kAnzahlWiderstaende; ++row) {
        results.at(2 + row) = {LabelUAbfall.at(row), LabelUR.at(row)};
    }
    return results;
}

QLineEdit* frmSpannungsteiler::inputField(DividerInputField field) const {
    for (std::size_t row = 0; row < txtR.size(); ++row) {
        if (ResistorField(row) == field) {
            return txtR[row];
        }
    }
    return txtUEingang;
}

}  // namespace brisko::ui
