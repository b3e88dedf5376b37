#pragma once

#include <functional>
#include <string>

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QApplication;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;

namespace brisko::ui {

// The program's title: message boxes carry it, the timer window's caption
// starts with it, and the application is registered under it.
inline const QString kProgramTitle = QStringLiteral("Brisko");

// The layouts are drawn in twips, 1/1440 inch; a logical pixel is 15 twips.
// Qt's own scaling turns logical pixels into device pixels at 150 % or 200 %.
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(int twips);

// Puts `widget` at `left`, `top` within its parent, `width` × `height`, all in
// twips, and hands it back.
void placeWidget(QWidget* widget, int left, int top, int width, int height);
template <class W>
W* place(W* widget, int left, int top, int width, int height) {
    placeWidget(widget, left, top, width, height);
    return widget;
}

// The plain controls of the windows, created as children of `parent` and
// named `name`. Labels hold their text at the top left, as the layouts
// expect, and carry no accessible name of their own: a screen reader reads
// what they show. A frame with an empty title draws no caption. A text
// field is drawn on the window colour (drawOnWindowColour): it changes with
// every key and every change of focus.
QLabel* addLabel(QWidget* parent, QAnyStringView name, const QString& text);
QGroupBox* addFrame(QWidget* parent, QAnyStringView name, const QString& title);
QLineEdit* addTextField(QWidget* parent, QAnyStringView name);
QPushButton* addButton(QWidget* parent, QAnyStringView name, const QString& text);

// A label that shows a result: filled with `background`, in the system's
// text colour, drawn without the text shaper (drawTextUnshaped).
QLabel* addResultLabel(QWidget* parent, QAnyStringView name, const QString& text,
                       const QColor& background);

// For a control on the plain window colour that changes often, as a calculate
// button, a text field or a scroll bar: it fills its rectangle with the window
// colour before it draws itself, so Qt takes it as opaque and redraws it alone,
// without the frame behind it and that frame's caption. Inside a frame, which
// the style tints, the rounded corners of a button or a field come out a shade
// lighter, which the eye does not see. Not for controls over a picture.
void drawOnWindowColour(QWidget* control);

// For a control that shows figures or program rows, which need neither
// kerning nor ligatures: Qt then maps the characters to glyphs directly
// instead of running the text shaper, which halves the cost of drawing them.
void drawTextUnshaped(QWidget* control);

// Fixes the client area of a top-level window, in twips.
void setClientSize(QWidget* window, int width, int height);

// Puts the client area of a top-level window into the middle of the available
// area of its screen. Called before the window is shown, so that it opens
// there and does not depend on a window manager's placement.
void centreOnScreen(QWidget* window);

// The first of `families` that is installed, at `pointSize` and `weight`;
// where none of them is, the toolkit's substitute for the first.
QFont designFont(const QStringList& families, qreal pointSize, QFont::Weight weight);

// The three icons, the program's (a clock, also the timer window's), the
// start window's (a light bulb) and the divider window's (a question mark).
// The clock and the question mark are decoded when first asked for, once;
// the light bulb was decoded when the program was built. Copies share them.
QIcon clockIcon();
QIcon bulbIcon();
QIcon questionIcon();

// Makes the clock the icon of the windows that have none of their own and no
// parent to take one from. Called before such a window opens, so that the
// program does not decode it at start, when no window needs it.
void useProgramIcon();

// How a picture fills its area.
enum class PictureFit {
    NaturalSize,  // at its own size from the top-left corner, cut off at the area's edges
    ScaleToArea,  // stretched or shrunk to the whole area
};

// Decodes the picture `file` once, for an area of `area` logical pixels on a
// screen with `devicePixelRatio`: only the part that shows, at the resolution
// it is shown in. A null pixmap if the file cannot be read.
QPixmap decodePicture(const QString& file, QSize area, PictureFit fit, qreal devicePixelRatio);

// The start window's photograph as it shows at its own size in an area of
// `area` logical pixels on a screen with `devicePixelRatio`. The visible
// part was cut out of the JPEG when the program was built: at a ratio of 1
// it is drawn from where it lies, otherwise it is scaled once.
QImage startBackground(QSize area, qreal devicePixelRatio);

// The core speaks UTF-8.
QString toQString(const std::string& text);
std::string toStdString(const QString& text);

// Every message box of the program passes through here: `showMessage` builds
// the box (title "Brisko", the text with each carriage return shown as a
// line break, an OK button only, no icon, modal) and hands it to the hook.
// The default hook runs it modally; tests put in one that records it.
using MessageBoxHook = std::function<void(QMessageBox&)>;
void setMessageBoxHook(MessageBoxHook hook);  // an empty hook restores the default
void showMessage(QWidget* parent, const std::string& text);

// What the program asks when it saves a file: the dialog's title, the filter
// of file types, the suffix that a name typed without one gets, and the
// folder and name that the dialog starts with.
struct SaveFileQuestion {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString suggestion;
};

// Every question for the name to save a file under passes through here:
// `askSaveFileName` hands it to the hook, which answers with the path chosen,
// or an empty text when the user cancelled. The default hook asks with the
// system's file dialog, modal, which asks before it names an existing file;
// tests put in one that answers by itself.
using SaveFileDialogHook = std::function<QString(QWidget* parent, const SaveFileQuestion&)>;
void setSaveFileDialogHook(SaveFileDialogHook hook);  // an empty hook restores the default
QString askSaveFileName(QWidget* parent, const SaveFileQuestion& question);

// Runs one user action: a window's load, an option click, a button press. A
// CalcError ends the action where it arose; the user is told its kind in a
// message box, and what the action changed before stays as it is.
void runUserAction(QWidget* window, const std::function<void()>& action);

// Installs Qt's own German texts (context menus, standard buttons). Returns
// false when the translation file could not be loaded.
bool installGermanTranslations(QApplication& app);

}  // namespace brisko::ui
