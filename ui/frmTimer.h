// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include <QString>
#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QRadioButton;

namespace brisko::ui {

// The AVR timer tool: crystal and interrupt count in, prescaler, preload,
// achieved frequency and interval out, and a BASCOM-AVR example program to
// copy. The window loads when it is shown for the first time; a closed
// window is deleted, so the next one loads afresh.
class frmTimer : public QWidget {
    Q_OBJECT

  public:
    explicit frmTimer(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event procedures: what the window does when it loads and when the user
    // acts. The load, the option click and the calculate press run as user
    // actions (runUserAction): a CalcError ends one where it arose, and what
    // it changed before stays. The core's press hands the error's kind back
    // instead of throwing it; the window reports it in the same box
    // (showErrorMessage).
    void Form_Load();                               // each time the window is loaded
    void Timerwahl_Click(int index);                // an option became the selected one
    void buttGeneriereCode_Click();                 // the calculate press
    void code_ContextMenu(const QPoint& position);  // the listing's context menu
    void mnuProgrammSpeichern_Click();              // "Programm speichern unter …" or Ctrl+S

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboQuarz = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtIntAnzahl = nullptr;
    QGroupBox* Frame2 = nullptr;
    QButtonGroup* Timerwahl = nullptr;
    QRadioButton* Timerwahl_0 = nullptr;
    QRadioButton* Timerwahl_1 = nullptr;
    QPushButton* buttGeneriereCode = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* labelteiler = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabelFrequenz = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LabelAbstand = nullptr;
    QLabel* LabelTimervorgabe = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPlainTextEdit* code = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* CheckPiepser = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Image1 = nullptr;
    // In the context menu of `code`, and Ctrl+S in the whole window; enabled
    // once there is a program to save.
    QAction* mnuProgrammSpeichern = nullptr;

    // The index of the selected Timerwahl option: 0 for Timer0, 1 for Timer1.
    std::uint8_t timerNumber = 0;
    bool loaded = false;
    // The last program generated, as makecode wrote it, and the file name
    // offered for it. What the user typed into `code` is not saved.
    std::string program;
    QString programFileName;
};

}  // namespace brisko::ui
