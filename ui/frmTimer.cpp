#include "frmTimer.h"

#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "atomic_save.h"
#include "calc_error.h"
#include "conversions.h"
#include "messages.h"
#include "number_text.h"
#include "timer_press.h"
#include "window_helpers.h"
#include "windows1252.h"

namespace brisko::ui {
namespace {

// The four result labels: light green, with the system's window text colour.
QLabel* addResultLabel(QWidget* parent, QAnyStringView name) {
    return brisko::ui::addResultLabel(parent, name, QString(), QColor(192, 255, 192));
}

// Puts a new program into the listing as setPlainText would: no undo step
// back to the old program, the cursor and the view at the start. Unlike
// setPlainText it replaces the text in one edit instead of emptying the
// listing first, so that scroll bars whose range stays the same (a program
// of as many rows as the last one) are not redrawn.
void replaceListing(QPlainTextEdit* listing, const QString& program) {
    QTextDocument* document = listing->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(program);
    document->setUndoRedoEnabled(true);
    listing->moveCursor(QTextCursor::Start);
}

// The folder of the last save in this run of the program, for every timer
// window. Before the first save, and once that folder is gone, the dialog
// starts in the home folder.
QString& lastSaveFolder() {
    static QString folder;
    return folder;
}

QString saveFolder() {
    const QString& last = lastSaveFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

QRadioButton* addOption(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name.toString());
    return option;
}

}  // namespace

frmTimer::frmTimer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTimer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(clockIcon());
    setClientSize(this, 10365, 5805);

    // Controls in tab order. Positions and sizes in twips. Where a control is
    // larger or further right than drawn, its caption (or, for ComboQuarz, its
    // longest entry) needs the room in the toolkit's default font; the comment
    // names the drawn value.
    Frame1 = place(addFrame(this, "Frame1", QStringLiteral("Ihre Vorgaben")), 120, 180, 6915, 2055);
    // Width 2175 drawn.
    Label1 = place(addLabel(Frame1, "Label1", QStringLiteral("Vorhandener Quarz (in Mhz):")), 180,
                   360, 2640, 315);
    // Left 2400, width 855 drawn.
    ComboQuarz = place(new QComboBox(Frame1), 2880, 300, 1260, 315);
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
    buttGeneriereCode = place(
        addButton(Frame1, "buttGeneriereCode", QStringLiteral("Berechne und erzeuge Programmcode")),
        3000, 1440, 3615, 435);
    Frame3 = place(addFrame(this, "Frame3", QStringLiteral("Ergebnis")), 120, 2340, 6915, 1575);
    // The caption labels are 3630 wide (2355 and 2775 drawn), and the result
    // labels start at 3780 (3000 drawn), right of the longest caption.
    Label3 = place(addLabel(Frame3, "Label3", QStringLiteral("Verwendeter Prescaler (Teiler):")),
                   120, 300, 3630, 255);
    labelteiler = place(addResultLabel(Frame3, "labelteiler"), 3780, 240, 1995, 255);
    Label4 = place(addLabel(Frame3, "Label4", QStringLiteral("Genauest mögliche Frequenz in Hz:")),
                   120, 960, 3630, 255);
    LabelFrequenz = place(addResultLabel(Frame3, "LabelFrequenz"), 3780, 900, 1995, 255);
    Label5 = place(
        addLabel(Frame3, "Label5", QStringLiteral("Interrupt erfolgt im Abstand von (in us):")),
        120, 1200, 3630, 255);
    LabelAbstand = place(addResultLabel(Frame3, "LabelAbstand"), 3780, 1200, 1995, 255);
    LabelTimervorgabe = place(addResultLabel(Frame3, "LabelTimervorgabe"), 3780, 540, 1995, 255);
    Label6 =
        place(addLabel(Frame3, "Label6", QStringLiteral("Timervorgabewert:")), 120, 540, 3630, 255);
    Frame4 = place(addFrame(this, "Frame4", QStringLiteral("Generierter Programmcode")), 120, 4020,
                   6915, 1695);
    code = place(new QPlainTextEdit(Frame4), 120, 240, 6675, 1335);
    Label7 = place(addLabel(this, "Label7", QStringLiteral("AVR-TIMER Programm- generator")), 7200,
                   300, 2895, 1755);
    // Left 3000, top 1080, width 3615, height 195 drawn; the right edge stays.
    CheckPiepser =
        place(new QCheckBox(QStringLiteral("Ton in der halben Frequenz ausgeben"), Frame1), 2850,
              1080, 3765, 300);
    Label8 = place(addLabel(this, "Label8", QStringLiteral("V1.1")), 8160, 2220, 1095, 375);
    Image1 = place(addLabel(this, "Image1", QString()), 7260, 3300, 2940, 2355);

    ComboQuarz->setObjectName(QStringLiteral("ComboQuarz"));
    // A typed crystal frequency is taken as typed: no entries are added, and
    // nothing completes a typed "14" to "14,746".
    ComboQuarz->setEditable(true);
    ComboQuarz->setInsertPolicy(QComboBox::NoInsert);
    ComboQuarz->setCompleter(nullptr);
    ComboQuarz->setMaxVisibleItems(10);
    // Redrawn with every key, like a text field.
    drawOnWindowColour(ComboQuarz);

    Timerwahl = new QButtonGroup(this);
    Timerwahl->addButton(Timerwahl_0, 0);
    Timerwahl->addButton(Timerwahl_1, 1);
    // Tab reaches the selected option only; the arrow keys move between the
    // options and select them.
    for (QAbstractButton* option : Timerwahl->buttons()) {
        connect(option, &QAbstractButton::toggled, option, [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    connect(Timerwahl, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) {
            runUserAction(this, [this, index] { Timerwahl_Click(index); });
        }
    });

    connect(buttGeneriereCode, &QPushButton::clicked, this,
            [this] { runUserAction(this, [this] { buttGeneriereCode_Click(); }); });

    CheckPiepser->setObjectName(QStringLiteral("CheckPiepser"));

    code->setObjectName(QStringLiteral("code"));
    code->setLineWrapMode(QPlainTextEdit::NoWrap);
    code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    code->setTabChangesFocus(true);
    drawTextUnshaped(code);
    // A calculation redraws the button and, where the program is longer or
    // shorter than the last, the scroll bars: without the frames behind them.
    drawOnWindowColour(buttGeneriereCode);
    drawOnWindowColour(code->horizontalScrollBar());
    drawOnWindowColour(code->verticalScrollBar());
    code->setAccessibleName(Frame4->title());

    // Saving the program: an entry in the context menu of `code` and Ctrl+S
    // anywhere in the window. No menu bar, no button: the layout stays.
    mnuProgrammSpeichern = new QAction(QStringLiteral("Programm speichern unter …"), this);
    mnuProgrammSpeichern->setObjectName(QStringLiteral("mnuProgrammSpeichern"));
    mnuProgrammSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuProgrammSpeichern->setShortcutContext(Qt::WindowShortcut);
    mnuProgrammSpeichern->setEnabled(false);
    addAction(mnuProgrammSpeichern);
    connect(mnuProgrammSpeichern, &QAction::triggered, this,
            [this] { mnuProgrammSpeichern_Click(); });
    code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { code_ContextMenu(position); });

    Label1->setBuddy(ComboQuarz);
    Label2->setBuddy(txtIntAnzahl);

    Label7->setWordWrap(true);
    Label7->setFont(designFont({QStringLiteral("Arial Black"), QStringLiteral("Arimo"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                               15.75, QFont::Black));
    Label8->setFont(designFont(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
         QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        13.5, QFont::Normal));

    Image1->setAccessibleName(QStringLiteral("Foto der Controllerplatine"));
    Image1->setPixmap(decodePicture(QStringLiteral(":/board.jpg"), Image1->size(),
                                    PictureFit::ScaleToArea, devicePixelRatioF()));

    const QList<QWidget*> focusOrder{ComboQuarz,        txtIntAnzahl, Timerwahl_0, Timerwahl_1,
                                     buttGeneriereCode, code,         CheckPiepser};
    for (qsizetype i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    ComboQuarz->setFocus();

    centreOnScreen(this);
}

void frmTimer::showEvent(QShowEvent* event) {
    if (!loaded) {
        loaded = true;
        runUserAction(this, [this] { Form_Load(); });
    }
    QWidget::showEvent(event);
}

void frmTimer::Form_Load() {
    code->clear();
    program.clear();
    mnuProgrammSpeichern->setEnabled(false);
    setWindowTitle(kProgramTitle + QStringLiteral("        © Brisko-Projekt"));
    for (QLabel* result : {labelteiler, LabelFrequenz, LabelAbstand, LabelTimervorgabe}) {
        result->setText(QStringLiteral("-"));
    }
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
    // Runs Timerwahl_Click(0) through the option group, as a click would.
    Timerwahl_0->setChecked(true);
}

void frmTimer::Timerwahl_Click(int index) {
    timerNumber = ToByte(static_cast<std::int16_t>(index));
}

void frmTimer::buttGeneriereCode_Click() {
    const TimerPressResult press = RunTimerPress(TimerPressInput{
        .quarz = toStdString(ComboQuarz->currentText()),
        .intAnzahl = toStdString(txtIntAnzahl->text()),
        .timerNumber = timerNumber,
        .beeper = CheckPiepser->isChecked(),
    });
    txtIntAnzahl->setText(toQString(press.intAnzahl));
    ComboQuarz->setEditText(toQString(press.quarz));

    if (press.figures) {
        labelteiler->setText(toQString(press.figures->teiler));
        LabelFrequenz->setText(toQString(press.figures->frequenz));
        LabelAbstand->setText(toQString(press.figures->abstand));
        LabelTimervorgabe->setText(toQString(press.figures->timervorgabe));
        // Draws the figures now, before the program is laid out: the window
        // draws what waits for drawing, as Qt's next redraw would. The
        // listing and its scroll bars, slower to draw, follow with that redraw.
        QEvent drawNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &drawNow);
    }
    if (press.program) {
        program = press.program->text;
        programFileName = toQString(press.program->fileName);
        mnuProgrammSpeichern->setEnabled(true);
        // Qt takes each CR LF of the program as one line break.
        replaceListing(code, toQString(program));
    }
    if (press.message) {
        showMessage(this, *press.message);
    }
    if (press.error) {
        // Reported like every CalcError of a user action.
        throw CalcError(*press.error);
    }
}

void frmTimer::code_ContextMenu(const QPoint& position) {
    // Qt's own entries (undo, cut, copy, paste, select all), then the save.
    const std::unique_ptr<QMenu> menu(code->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("codeMenu"));
    menu->addSeparator();
    menu->addAction(mnuProgrammSpeichern);
    // The position comes in the coordinates of the field's viewport.
    menu->exec(code->viewport()->mapToGlobal(position));
}

void frmTimer::mnuProgrammSpeichern_Click() {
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
        showMessage(this, SaveFailedMessage(toStdString(QDir::toNativeSeparators(path)),
                                            failure->problem, toStdString(failure->detail)));
        return;
    }
    lastSaveFolder() = QFileInfo(path).absolutePath();
}

}  // namespace brisko::ui
