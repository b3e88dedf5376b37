// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

#include <QWidget>

#include "core/divider.h"
#include "core/divider_press.h"
#include "ui/result_captions.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brisko::ui {

// The voltage divider tool: an input voltage and up to six resistors in
// series in, the total resistance, the current and the voltage at each node
// against ground out. The window starts with the texts of its design and has
// no load step; a closed window is deleted, so the next one starts afresh.
class frmSpannungsteiler : public QWidget {
    Q_OBJECT

  public:
    explicit frmSpannungsteiler(QWidget* parent = nullptr);

  private:
    // Event procedure: what the window does when the user acts. The press
    // runs as a user action (runUserAction): a CalcError ends it where it
    // arose, and what it changed before stays. The core's press hands the
    // error's kind back instead of throwing it; the window reports it in the
    // same box (showErrorMessage).
    void onRechneClicked();  // the calculate press
    // The context menu's entry or F3: the dialog that finds two resistors
    // for a wanted voltage.
    void onTeilerZielTriggered();
    // A pair chosen there: its fields go in, then the usual press.
    void onPairChosen(const DividerPressInput& fields);
    // The field that holds `field` of the press's input.
    QLineEdit* inputField(DividerInputField field) const;
    // The total, the current and the six voltages with their captions.
    std::array<CaptionedResult, 2 + kAnzahlWiderstaende> captionedResults() const;

    // One row of fields and labels for each resistor of the chain.
    static constexpr int kRows = static_cast<int>(kAnzahlWiderstaende);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtUEingang = nullptr;
    std::array<QLabel*, kRows> LabelR{};
    std::array<QLineEdit*, kRows> txtR{};
    std::array<QLabel*, kRows> LabelUAbfall{};
    std::array<QLabel*, kRows> LabelUR{};
    QPushButton* buttRechne = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelRGesamt = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabelIGesamt = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image1 = nullptr;
    // Opens the window's entries as a menu: the dialog for a wanted voltage.
    QPushButton* buttWeitereWerkzeuge = nullptr;
    // Heard by a screen reader only: the results after a press.
    QLabel* LabelErgebnisAnsage = nullptr;
};

}  // namespace brisko::ui
