// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmTimer.h"

#include <algorithm>
#include <memory>
#include <variant>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/baud_rate_table.h"
#include "core/calc_error.h"
#include "core/conversions.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/overloaded.h"
#include "core/timer_candidate_setting.h"
#include "core/timer_press.h"
#include "core/timer_setting_list.h"
#include "core/windows1252.h"
#include "ui/announced_label.h"
#include "ui/application.h"
#include "ui/artwork.h"
#include "ui/atomic_save.h"
#include "ui/context_entry.h"
#include "ui/frmBaudraten.h"
#include "ui/layout.h"
#include "ui/return_key.h"
#include "ui/save_folder.h"
#include "ui/speed_measures.h"
#include "ui/spoken_shortcut.h"
#include "ui/user_actions.h"
#include "ui/window_placement.h"

namespace brisko::ui {
namespace {

// The folder of the last save in this run of the program, for every timer
// window. Before the first save, and once that folder is gone, the dialog
// starts in the system's folder for it (save_folder.h).
QString& lastSaveFolder() {
    static QString folder;
    return folder;
}

QString saveFolder() {
    const QString& last = lastSaveFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : defaultSaveFolder();
}

// The room of the chip's line, in twips: enough for its longest text, five
// lines. The line is as high as its text within it.
constexpr int kChipNoteHeight = 1170;

// The row of the baud line below the mode and the chip's line, across the
// window: three lines of text, enough for its longest. The line is as high
// as its text within it.
constexpr int kBaudNoteTop = 7140;
constexpr int kBaudNoteHeight = 780;

// Shows `note` in one of the window's note lines, as high as its text up to
// `maxHeight` twips; hides the line while the note is empty. Qt tells a
// screen reader of the new description.
void showNote(QLabel* line, const std::string& note, int maxHeight) {
    const QString text = messageText(note);
    line->setText(text);
    line->setAccessibleDescription(text);
    if (!text.isEmpty()) {
        const int width = line->width();
        line->resize(width, std::min(line->heightForWidth(width), twipsToPixels(maxHeight)));
    }
    line->setVisible(!text.isEmpty());
}

// Tab reaches the selected option of `options` only; the arrow keys move
// between the options and select them.
void tabToTheSelectedOption(QButtonGroup* options) {
    for (QAbstractButton* option : options->buttons()) {
        QObject::connect(option, &QAbstractButton::toggled, option, [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
}

}  // namespace

frmTimer::frmTimer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTimer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(clockIcon());
    // 5805 twips high drawn; the mode and the chip's line below need 1335
    // more, the baud line below them 900.
    setClientSize(this, 10365, kBaudNoteTop + kBaudNoteHeight + 120);
    // The four result labels: light green, with the system's window text colour.
    const QColor lightGreen(192, 255, 192);
    // The chip's line: light yellow, framed.
    const QColor lightYellow(255, 255, 192);

    // Controls in tab order. Positions and sizes in twips. Where a control is
    // larger or further right than drawn, its caption (or, for ComboQuarz, its
    // longest entry) needs the room in the toolkit's default font; the comment
    // names the drawn value.
    Frame1 = place(addFrame(this, "Frame1", QStringLiteral("Ihre Vorgaben")), 120, 180, 6915, 2055);
    // Width 2175 drawn.
    Label1 = place(addLabel(Frame1, "Label1", QStringLiteral("Vorhandener Quarz (in Mhz):")), 180,
                   360, 2640, 315);
    // Left 2400, width 855 drawn.
    ComboQuarz = place(addEditableList(Frame1, "ComboQuarz"), 2880, 300, 1260, 315);
    // Width 4755 drawn.
    Label2 = place(
        addLabel(Frame1, "Label2",
                 QStringLiteral("Gewünschte Anzahl der Interrupts pro Sekunde( also Frequenz):")),
        180, 660, 5790, 255);
    // Left 5040, width 1335 drawn: moved right of the wider caption, narrowed to fit the frame.
    txtIntAnzahl = place(addTextField(Frame1, "txtIntAnzahl"), 6000, 600, 825, 285);
    // Width 2175 drawn, widened for the options inside.
    Frame2 = place(addFrame(Frame1, "Frame2", QString()), 180, 960, 2580, 795);
    // Width 1935 drawn (both options).
    Timerwahl_0 = place(addOption(Frame2, "Timerwahl_0", QStringLiteral("Timer0 (8-Bit Timer)")),
                        180, 180, 2340, 255);
    Timerwahl_1 = place(addOption(Frame2, "Timerwahl_1", QStringLiteral("Timer1 (16-Bit Timer)")),
                        180, 420, 2340, 255);
    // Left 3300, width 3315 drawn; the right edge stays.
    buttGeneriereCode =
        place(addCalculateButton(Frame1, "buttGeneriereCode",
                                 QStringLiteral("Berechne und erzeuge Programmcode")),
              3000, 1440, 3615, 435);
    Frame3 = place(addFrame(this, "Frame3", QStringLiteral("Ergebnis")), 120, 2340, 6915, 1575);
    // The caption labels are 3630 wide (2355 and 2775 drawn), and the result
    // labels start at 3900 (3000 drawn), right of the longest caption and a
    // control's spacing beyond it: a figure starts at the edge of its fill.
    Label3 = place(addLabel(Frame3, "Label3", QStringLiteral("Verwendeter Prescaler (Teiler):")),
                   120, 300, 3630, 255);
    labelteiler =
        place(addResultLabel(Frame3, "labelteiler", QString(), lightGreen), 3900, 240, 1995, 255);
    Label4 = place(addLabel(Frame3, "Label4", QStringLiteral("Genauest mögliche Frequenz in Hz:")),
                   120, 960, 3630, 255);
    LabelFrequenz =
        place(addResultLabel(Frame3, "LabelFrequenz", QString(), lightGreen), 3900, 900, 1995, 255);
    Label5 = place(
        addLabel(Frame3, "Label5", QStringLiteral("Interrupt erfolgt im Abstand von (in us):")),
        120, 1200, 3630, 255);
    LabelAbstand =
        place(addResultLabel(Frame3, "LabelAbstand", QString(), lightGreen), 3900, 1200, 1995, 255);
    LabelTimervorgabe = place(addResultLabel(Frame3, "LabelTimervorgabe", QString(), lightGreen),
                              3900, 540, 1995, 255);
    Label6 =
        place(addLabel(Frame3, "Label6", QStringLiteral("Timervorgabewert:")), 120, 540, 3630, 255);
    // Each figure on its caption's line, though two of them stand higher.
    alignWithCaption(labelteiler, Label3);
    alignWithCaption(LabelTimervorgabe, Label6);
    alignWithCaption(LabelFrequenz, Label4);
    alignWithCaption(LabelAbstand, Label5);
    Frame4 = place(addFrame(this, "Frame4", QStringLiteral("Generierter Programmcode")), 120, 4020,
                   6915, 1695);
    code = place(addListing(Frame4, "code"), 120, 240, 6675, 1335);
    Label7 = place(addLabel(this, "Label7", QStringLiteral("AVR-TIMER Programm- generator")), 7200,
                   300, 2895, 1755);
    // Left 3000, top 1080, width 3615, height 195 drawn; the right edge stays.
    CheckPiepser = place(
        addCheckBox(Frame1, "CheckPiepser", QStringLiteral("Ton in der halben Frequenz ausgeben")),
        2850, 1080, 3765, 300);
    Label8 = place(addLabel(this, "Label8", QStringLiteral("V1.1")), 8160, 2220, 1095, 375);
    Image1 = place(addPicture(this, "Image1", QStringLiteral("Foto der Controllerplatine")), 7260,
                   3300, 2940, 2355);
    // Not drawn: the drawn layout has no room left for them, so they stand
    // in a row of their own below it. The mode of the program, its options
    // as wide as their captions need, and beside it the line of what the
    // chip reaches, as high as the longest line needs.
    Frame5 = place(addFrame(this, "Frame5", QStringLiteral("Betriebsart")), 120, 5820, 2955, 915);
    Betriebsart_0 =
        place(addOption(Frame5, "Betriebsart_0", QStringLiteral("Überlauf (Timervorgabe)")), 180,
              300, 2700, 255);
    Betriebsart_1 =
        place(addOption(Frame5, "Betriebsart_1", QStringLiteral("Vergleich (CTC, genau)")), 180,
              540, 2700, 255);
    LabelChip = place(addNote(this, "LabelChip", lightYellow), 3195, 5880, 7050, kChipNoteHeight);
    // Not drawn: the line about the program's baud rate, in a row of its own.
    LabelBaud =
        place(addNote(this, "LabelBaud", lightYellow), 120, kBaudNoteTop, 10125, kBaudNoteHeight);
    // Not drawn: the way to the window's dialogs besides the context menu and
    // their shortcuts, in the free room between the version and the picture,
    // as wide as the picture.
    buttWeitereWerkzeuge = place(
        addContextEntryButton(this, "buttWeitereWerkzeuge", QStringLiteral("Weitere Werkzeuge")),
        7260, 2715, 2940, 435);
    // Labels, frames and the picture take no focus. Tab reaches the selected
    // option of each group only; the arrow keys move between its options.
    setFocusOrder({ComboQuarz, txtIntAnzahl, Timerwahl_0, Timerwahl_1, Betriebsart_0, Betriebsart_1,
                   buttGeneriereCode, code, CheckPiepser, buttWeitereWerkzeuge});

    ComboQuarz->setMaxVisibleItems(10);
    Label1->setBuddy(ComboQuarz);
    Label2->setBuddy(txtIntAnzahl);
    code->setAccessibleName(Frame4->title());
    captionResults(captionedResults());
    LabelErgebnisAnsage = addHeardOnlyLabel(this, "LabelErgebnisAnsage");
    // Named by what it is; what it says is its description (showChipNote).
    LabelChip->setAccessibleName(QStringLiteral("Hinweis zum Chip"));
    LabelBaud->setAccessibleName(QStringLiteral("Hinweis zur Baudrate"));
    Label7->setWordWrap(true);
    Label7->setFont(designFont({QStringLiteral("Arial Black"), QStringLiteral("Arimo"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                               15.75, QFont::Black));
    Label8->setFont(designFont(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
         QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        13.5, QFont::Normal));
    Image1->setPixmap(decodePicture(QStringLiteral(":/board.jpg"), Image1->size(),
                                    PictureFit::ScaleToArea, devicePixelRatioF()));

    // Two options, the one that becomes selected handled as a user action.
    const auto optionGroup = [this](QRadioButton* first, QRadioButton* second,
                                    void (frmTimer::*onSelected)(int)) {
        auto* group = new QButtonGroup(this);
        group->addButton(first, 0);
        group->addButton(second, 1);
        tabToTheSelectedOption(group);
        connect(group, &QButtonGroup::idToggled, this, [this, onSelected](int index, bool checked) {
            if (checked) {
                runUserAction(this, [this, onSelected, index] { (this->*onSelected)(index); });
            }
        });
        return group;
    };
    Timerwahl = optionGroup(Timerwahl_0, Timerwahl_1, &frmTimer::onTimerwahlClicked);
    Betriebsart = optionGroup(Betriebsart_0, Betriebsart_1, &frmTimer::onBetriebsartClicked);
    connect(buttGeneriereCode, &QPushButton::clicked, this,
            [this] { runUserAction(this, [this] { onGeneriereCodeClicked(); }); });
    pressOnReturn(this, buttGeneriereCode);

    // Saving the program: an entry in the context menu of `code` and Ctrl+S
    // anywhere in the window. No menu bar, no button: the layout stays.
    mnuProgrammSpeichern = new QAction(QStringLiteral("Programm speichern unter …"), this);
    mnuProgrammSpeichern->setObjectName(QStringLiteral("mnuProgrammSpeichern"));
    mnuProgrammSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuProgrammSpeichern->setShortcutContext(Qt::WindowShortcut);
    mnuProgrammSpeichern->setEnabled(false);
    speakShortcutWithEntry(mnuProgrammSpeichern);
    addAction(mnuProgrammSpeichern);
    connect(mnuProgrammSpeichern, &QAction::triggered, this,
            [this] { onProgrammSpeichernTriggered(); });
    code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { onCodeContextMenuRequested(position); });

    // Every setting the search weighed, for both timers: an entry in the
    // window's context menu, which a right click on the results opens too, in
    // the menu of buttWeitereWerkzeuge, and Ctrl+T. The captions of the
    // results name it in their tooltip; the figures keep none, so that a
    // tooltip does not cover them.
    mnuAlleTimereinstellungen = addContextEntry(
        this,
        ContextEntry{"mnuAlleTimereinstellungen", QStringLiteral("Alle Timereinstellungen …"),
                     QKeySequence(Qt::CTRL | Qt::Key_T),
                     QStringLiteral("Alle Einstellungen beider Timer, die die Berechnung erwogen "
                                    "hat")},
        {Label3, Label6, Label4, Label5});
    mnuAlleTimereinstellungen->setEnabled(false);
    connect(mnuAlleTimereinstellungen, &QAction::triggered, this,
            [this] { onAlleTimereinstellungenTriggered(); });

    // The baud rates for the crystal typed, and the program's to choose.
    mnuBaudraten = addContextEntry(
        this,
        ContextEntry{"mnuBaudraten", QStringLiteral("Baudraten für diesen Quarz …"),
                     QKeySequence(Qt::CTRL | Qt::Key_B),
                     QStringLiteral("Die üblichen Baudraten mit diesem Quarz, und die Baudrate "
                                    "des Programms")},
        {Label1});
    connect(mnuBaudraten, &QAction::triggered, this,
            [this] { runUserAction(this, [this] { onBaudratenTriggered(); }); });

    placeOnScreen(this);
}

void frmTimer::showEvent(QShowEvent* event) {
    if (!loaded) {
        loaded = true;
        runUserAction(this, [this] { onFirstShown(); });
    }
    QWidget::showEvent(event);
}

void frmTimer::onFirstShown() {
    code->clear();
    program.clear();
    mnuProgrammSpeichern->setEnabled(false);
    speakShortcutWithEntry(mnuProgrammSpeichern);
    listShown.reset();
    mnuAlleTimereinstellungen->setEnabled(false);
    setWindowTitle(kProgramTitle + QStringLiteral("        © ") + kPublisher);
    for (QLabel* result : {labelteiler, LabelFrequenz, LabelAbstand, LabelTimervorgabe}) {
        result->setText(QStringLiteral("-"));
    }
    showChipNote({});
    programSource.reset();
    showBaudNote({});
    ComboQuarz->clear();
    ComboQuarz->addItem(toQString(ToText(std::int16_t{1})));
    ComboQuarz->addItem(QStringLiteral("3,6864"));
    ComboQuarz->addItem(toQString(ToText(std::int16_t{4})));
    ComboQuarz->addItem(QStringLiteral("7,3728"));
    ComboQuarz->addItem(toQString(ToText(std::int16_t{8})));
    ComboQuarz->addItem(QStringLiteral("11,0592"));
    ComboQuarz->addItem(toQString(ToText(std::int16_t{12})));
    ComboQuarz->addItem(QStringLiteral("14,746"));
    ComboQuarz->addItem(toQString(ToText(std::int16_t{16})));
    ComboQuarz->addItem(QStringLiteral("18,432"));
    ComboQuarz->setCurrentIndex(8);
    txtIntAnzahl->setText(toQString(ToText(std::int16_t{1})));
    // Run onTimerwahlClicked(0) and onBetriebsartClicked(0) through the option
    // groups, as a click would.
    Timerwahl_0->setChecked(true);
    Betriebsart_0->setChecked(true);
}

void frmTimer::onTimerwahlClicked(int index) {
    timerNumber = ToByte(static_cast<std::int16_t>(index));
}

// Like the timer, the mode is read by the next press and changes nothing on
// screen before it: the results and their captions describe the last press.
void frmTimer::onBetriebsartClicked(int index) {
    timerMode = index == 1 ? TimerMode::Compare : TimerMode::Overflow;
}

TimerPressInput frmTimer::pressInput() const {
    return TimerPressInput{
        .quarz = toStdString(ComboQuarz->currentText()),
        .intAnzahl = toStdString(txtIntAnzahl->text()),
        .timerNumber = timerNumber,
        .beeper = CheckPiepser->isChecked(),
        .mode = timerMode,
        .baud = programBaud,
    };
}

void frmTimer::onGeneriereCodeClicked() {
    const TimerPressResult press = RunTimerPress(pressInput());
    txtIntAnzahl->setText(toQString(press.intAnzahl));
    ComboQuarz->setEditText(toQString(press.quarz));

    const TimerSetting* setting = press.setting();
    const TimerMessage* message = press.message();
    if (setting != nullptr) {
        showSetting(setting->figures, setting->program, setting->chipNote, timerMode);
        const TimerSearchResult& search = setting->search;
        showProgramBaud(NormalizedTimerInput(pressInput()),
                        search.candidates.at(static_cast<std::size_t>(search.chosen)).prescaler,
                        setting->baudNote);
    }

    // After the figures, so that they come first: the way into the list of
    // all settings, which opens after a press that ran the search, and the
    // row it opens on.
    listShown.reset();
    if (setting != nullptr) {
        const TimerSearchResult& search = setting->search;
        listShown = ShownRow{
            .row = {.timerNumber = timerNumber,
                    .prescaler =
                        search.candidates.at(static_cast<std::size_t>(search.chosen)).prescaler,
                    .mode = timerMode},
            .quarz = press.quarz,
            .intAnzahl = press.intAnzahl,
        };
    }
    mnuAlleTimereinstellungen->setEnabled(setting != nullptr ||
                                          (message != nullptr && message->search));

    if (message != nullptr) {
        showMessage(this, message->text);
    }
    if (const CalcErrorKind* kind = press.error()) {
        showErrorMessage(this, *kind);
    }
    if (press.refused) {
        returnToField(*press.refused == TimerInputField::Quarz ? ComboQuarz->lineEdit()
                                                               : txtIntAnzahl);
    }
}

void frmTimer::showSetting(const TimerFigures& figures, const TimerProgram& settingProgram,
                           const std::string& chipNote, TimerMode mode) {
    Label6->setText(mode == TimerMode::Compare ? QStringLiteral("Vergleichswert:")
                                               : QStringLiteral("Timervorgabewert:"));
    labelteiler->setText(toQString(figures.teiler));
    LabelFrequenz->setText(toQString(figures.frequenz));
    LabelAbstand->setText(toQString(figures.abstand));
    LabelTimervorgabe->setText(toQString(figures.timervorgabe));
    // Draws the figures now, before the program is laid out: repaint()
    // draws at once all that waits for drawing in the window, the other
    // three figures with this one. The listing and its scroll bars, slower
    // to draw, follow with Qt's next redraw. Only the label is repainted,
    // not the whole results frame, which would redraw the frame and its
    // captions too (the costs of both: bench/README.md).
    LabelTimervorgabe->repaint();

    // After the figures, which it would otherwise hold up: repaint() would
    // draw it with them.
    showChipNote(chipNote);
    program = settingProgram.text;
    programFileName = toQString(settingProgram.fileName);
    mnuProgrammSpeichern->setEnabled(true);
    // Qt takes each CR LF of the program as one line break.
    replaceListing(code, toQString(program));
}

void frmTimer::showChipNote(const std::string& note) {
    showNote(LabelChip, note, kChipNoteHeight);
}

std::array<CaptionedResult, 4> frmTimer::captionedResults() const {
    return {{{Label3, labelteiler},
             {Label6, LabelTimervorgabe},
             {Label4, LabelFrequenz},
             {Label5, LabelAbstand}}};
}

void frmTimer::announceResults() {
    QString summary = resultsSummary(captionedResults());
    for (const QLabel* note : {LabelChip, LabelBaud}) {
        if (!note->isHidden()) {
            summary += QStringLiteral("; ") + note->accessibleName() + QStringLiteral(": ") +
                       note->text().simplified();
        }
    }
    announceAgain(LabelErgebnisAnsage, summary);
}

void frmTimer::onCodeContextMenuRequested(const QPoint& position) {
    // Qt's own entries (undo, cut, copy, paste, select all), then the save.
    const std::unique_ptr<QMenu> menu(code->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("codeMenu"));
    menu->addSeparator();
    menu->addAction(mnuProgrammSpeichern);
    // The position comes in the coordinates of the field's viewport.
    menu->exec(code->viewport()->mapToGlobal(position));
}

void frmTimer::onProgrammSpeichernTriggered() {
    if (program.empty()) {
        return;
    }
    const QString path =
        askSaveFileName(this, SaveFileQuestion{
                                  .title = QStringLiteral("Programm speichern unter"),
                                  .filter = QStringLiteral("BASCOM-AVR-Programme (*.bas)"),
                                  .defaultSuffix = QStringLiteral("bas"),
                                  .suggestion = QDir(saveFolder()).filePath(programFileName),
                              });
    if (path.isEmpty()) {
        return;  // cancelled
    }
    // The program as generated, CR LF and all, in the code page that the
    // BASCOM-AVR IDE reads; every character of the template has a code there.
    const std::string bytes = ToWindows1252(program);
    if (const auto failure = saveAtomically(
            path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        showMessage(this, SaveFailedMessage(toStdString(QDir::toNativeSeparators(path)), *failure));
        return;
    }
    lastSaveFolder() = QFileInfo(path).absolutePath();
}

void frmTimer::onAlleTimereinstellungenTriggered() {
    // Of the fields as they are now, not as the last press read them: a row
    // taken then belongs to what the fields say.
    const TimerPressInput input = pressInput();
    const TimerPressInput normalized = NormalizedTimerInput(input);
    std::optional<TimerListSelection> shown;
    if (listShown && listShown->quarz == normalized.quarz &&
        listShown->intAnzahl == normalized.intAnzahl && listShown->row.timerNumber == timerNumber &&
        listShown->row.mode == timerMode) {
        shown = listShown->row;
    }
    auto* list = new frmTimerListe(ListTimerSettings(input), TimerSettingListCaption(input), shown,
                                   timerNumber, timerMode, this);
    connect(list, &frmTimerListe::settingChosen, this,
            [this, input](const TimerListSelection& row) {
                runUserAction(this, [this, input, row] { onListSettingChosen(input, row); });
            });
    // Modal for this window only, and without a loop of its own.
    list->open();
}

void frmTimer::onListSettingChosen(const TimerPressInput& input, const TimerListSelection& row) {
    TimerPressInput taken = NormalizedTimerInput(input);
    taken.timerNumber = row.timerNumber;
    taken.mode = row.mode;
    const std::optional<TimerCandidateSetting> choice = ChooseTimerCandidate(taken, row.prescaler);
    if (!choice) {
        return;  // the list offers only rows that the search may choose
    }
    // As a press does: the two fields written back as the list read them,
    // then the setting. The timer and the mode are run through the option
    // groups, as a click would, so that the window's are the setting's.
    txtIntAnzahl->setText(toQString(taken.intAnzahl));
    ComboQuarz->setEditText(toQString(taken.quarz));
    (row.timerNumber == 0 ? Timerwahl_0 : Timerwahl_1)->setChecked(true);
    (row.mode == TimerMode::Overflow ? Betriebsart_0 : Betriebsart_1)->setChecked(true);
    listShown = ShownRow{.row = row, .quarz = taken.quarz, .intAnzahl = taken.intAnzahl};
    showSetting(choice->figures, choice->program, choice->chipNote, row.mode);
    showProgramBaud(taken, row.prescaler, choice->baudNote);
}

void frmTimer::showProgramBaud(const TimerPressInput& normalized, std::int16_t prescaler,
                               const std::string& baudNote) {
    programSource = ProgramSource{.input = normalized, .prescaler = prescaler};
    showBaudNote(baudNote);
    announceResults();
}

void frmTimer::showBaudNote(const std::string& note) {
    showNote(LabelBaud, note, kBaudNoteHeight);
}

void frmTimer::onBaudratenTriggered() {
    // Of the crystal as typed, read as a press reads it; the field keeps
    // what was typed.
    std::visit(Overloaded{
                   [this](const BaudTable& table) {
                       auto* dialog = new frmBaudraten(table, programBaud, this);
                       connect(dialog, &frmBaudraten::baudChosen, this, [this](std::int32_t baud) {
                           runUserAction(this, [this, baud] { onBaudChosen(baud); });
                       });
                       // Modal for this window only, and without a loop of its own.
                       dialog->open();
                   },
                   [this](const BaudMessage& message) {
                       showMessage(this, message.text);
                       returnToField(ComboQuarz->lineEdit());
                   },
                   [this](CalcErrorKind kind) {
                       showErrorMessage(this, kind);
                       returnToField(ComboQuarz->lineEdit());
                   },
               },
               ListBaudRates(toStdString(ComboQuarz->currentText())));
}

void frmTimer::onBaudChosen(std::int32_t baud) {
    programBaud = baud;
    if (!programSource) {
        return;  // no program yet: the next one sets the rate
    }
    // The program shown, made again from the same press with the new rate;
    // its figures stay.
    TimerPressInput input = programSource->input;
    input.baud = baud;
    const std::optional<TimerCandidateSetting> again =
        ChooseTimerCandidate(input, programSource->prescaler);
    if (!again) {
        return;  // the press that showed the program chose this candidate
    }
    programSource->input = input;
    program = again->program.text;
    programFileName = toQString(again->program.fileName);
    replaceListing(code, toQString(program));
    showBaudNote(again->baudNote);
}

}  // namespace brisko::ui
