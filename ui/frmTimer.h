// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "core/timer_candidate_setting.h"
#include "core/timer_press.h"
#include "ui/frmTimerListe.h"
#include "ui/result_captions.h"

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

// The AVR timer tool: crystal, interrupt count, timer and mode in,
// prescaler, preload or compare value, achieved frequency and interval out,
// what the program reaches on the chip where that differs, and a BASCOM-AVR
// example program to copy. The window loads when it is shown for the first
// time; a closed window is deleted, so the next one loads afresh.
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
    void onFirstShown();                   // each time the window is loaded
    void onTimerwahlClicked(int index);    // a timer option became the selected one
    void onBetriebsartClicked(int index);  // a mode option became the selected one
    void onGeneriereCodeClicked();         // the calculate press
    void onCodeContextMenuRequested(const QPoint& position);  // the listing's context menu
    void onProgrammSpeichernTriggered();       // "Programm speichern unter …" or Ctrl+S
    void onAlleTimereinstellungenTriggered();  // "Alle Timereinstellungen …" or Ctrl+T
    // A row taken from the list, which was of `input`.
    void onListSettingChosen(const TimerPressInput& input, const TimerListSelection& row);
    void onBaudratenTriggered();  // "Baudraten für diesen Quarz …" or Ctrl+B
    // A rate taken from the baud table: the program's from now on.
    void onBaudChosen(std::int32_t baud);

    // What a press reads: the two fields as they are, the timer, the beeper
    // and the mode. The list of all settings is of the same.
    TimerPressInput pressInput() const;

    // The four figures into the result labels, with the caption of the value
    // the program of `mode` writes; then the chip's line, and the program
    // into `code` and to be saved: after a press, and for a setting taken
    // from the list.
    void showSetting(const TimerFigures& figures, const TimerProgram& settingProgram,
                     const std::string& chipNote, TimerMode mode);
    // The line beside the mode options that says what the program reaches
    // on the chip; hidden while `note` is empty.
    void showChipNote(const std::string& note);
    // The four results with their captions, in the order of their rows.
    std::array<CaptionedResult, 4> captionedResults() const;
    // Has a screen reader announce the results and the lines of the chip and
    // of the baud rate once, after a press and after a row taken, through
    // LabelErgebnisAnsage.
    void announceResults();
    // After showSetting: the setting shown, as the press of `normalized` with
    // `prescaler` gives it, for its program to be made again with another
    // baud rate; the line of the baud rate, `baudNote`; then the results
    // announced.
    void showProgramBaud(const TimerPressInput& normalized, std::int16_t prescaler,
                         const std::string& baudNote);
    // The line below the results that says that the program's baud rate does
    // not work with the crystal; hidden while `note` is empty.
    void showBaudNote(const std::string& note);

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
    QGroupBox* Frame5 = nullptr;
    QButtonGroup* Betriebsart = nullptr;
    QRadioButton* Betriebsart_0 = nullptr;
    QRadioButton* Betriebsart_1 = nullptr;
    QLabel* LabelChip = nullptr;
    // Heard by a screen reader only (announceResults).
    QLabel* LabelErgebnisAnsage = nullptr;
    QLabel* LabelBaud = nullptr;
    // Opens the window's entries as a menu: the list of all settings.
    QPushButton* buttWeitereWerkzeuge = nullptr;
    // In the context menu of `code`, and Ctrl+S in the whole window; enabled
    // once there is a program to save.
    QAction* mnuProgrammSpeichern = nullptr;
    // In the context menu of the window and of its results, and Ctrl+T in the
    // whole window; enabled after a press that ran the search, and closed
    // again by one that stopped before it.
    QAction* mnuAlleTimereinstellungen = nullptr;
    // The baud table of the crystal typed: in the context menu of the window
    // and of the crystal's caption, in the menu of
    // buttWeitereWerkzeuge, and Ctrl+B in the whole window.
    QAction* mnuBaudraten = nullptr;

    // The index of the selected Timerwahl option: 0 for Timer0, 1 for Timer1.
    std::uint8_t timerNumber = 0;
    // The selected Betriebsart option: overflow (0) or compare (1).
    TimerMode timerMode = TimerMode::Overflow;
    bool loaded = false;
    // The last program generated, as makecode wrote it, and the file name
    // offered for it. What the user typed into `code` is not saved.
    std::string program;
    QString programFileName;
    // The setting the window shows, as its row of the list, with the two
    // fields as the press or the row taken wrote them back: the list opens on
    // that row while the fields, the timer and the mode still say the same.
    struct ShownRow {
        TimerListSelection row;
        std::string quarz;
        std::string intAnzahl;
    };
    std::optional<ShownRow> listShown;
    // What `$baud` sets in every program of this window: 9600 until the user
    // takes another rate from the baud table, which holds until the window
    // closes.
    std::int32_t programBaud = kDefaultBaudRate;
    // The press (normalised) and prescaler of the program shown, which a new
    // baud rate makes again; none before the first program.
    struct ProgramSource {
        TimerPressInput input;
        std::int16_t prescaler = 0;
    };
    std::optional<ProgramSource> programSource;
};

}  // namespace brisko::ui
