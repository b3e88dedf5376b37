// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "ui/result_label.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brisko::ui {

// The layouts are drawn in twips, 1/1440 inch; a logical pixel is 15 twips.
// Qt's own scaling turns logical pixels into device pixels at 150 % or 200 %.
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(int twips);

// Puts `widget` at `left`, `top` within its parent, `width` × `height`, all in
// twips, and hands it back. A window's constructor is a table of these, one
// control per line, in tab order.
void placeWidget(QWidget* widget, int left, int top, int width, int height);
template <class W>
W* place(W* widget, int left, int top, int width, int height) {
    placeWidget(widget, left, top, width, height);
    return widget;
}

// Fixes the client area of a top-level window, in twips.
void setClientSize(QWidget* window, int width, int height);

// Chains the keyboard focus through `controls` in this order and gives it to
// the first: the window opens with the focus there.
void setFocusOrder(std::initializer_list<QWidget*> controls);

// The first of `families` that is installed, at `pointSize` and `weight`;
// where none of them is, the toolkit's substitute for the first.
QFont designFont(const QStringList& families, qreal pointSize, QFont::Weight weight);

// The controls of the windows, created as children of `parent` and named
// `name`. Each draws the way its job needs; where that is quicker than Qt's
// default, the measure is in speed_measures.h.

// A label holds its text at the top left, as the layouts expect, and carries
// no accessible name of its own: a screen reader reads what it shows.
//
// Every label made here, also a result and a note, keeps its text whole at
// the scale it is shown at, whatever height it is placed at: it is at least
// as tall as a line of its font, and where the font draws letters beyond the
// ascent and descent it reports (the dots of "Ü" at 200 % under Windows),
// its text stands that much lower and the label is that much taller. A label
// in a layout asks for that room. The rule holds again when the font changes.
QLabel* addLabel(QWidget* parent, QAnyStringView name, const QString& text);

// A label that shows a result: filled with `background`, in the system's text
// colour. Its figures are drawn without the text shaper, and a result wider
// than the label is drawn visibly cut (result_label.h).
ResultLabel* addResultLabel(QWidget* parent, QAnyStringView name, const QString& text,
                            const QColor& background);

// Puts the text of `result`, a label made here, on the line of its caption's:
// `caption` names it and stands on its left, in the same parent. A result
// placed higher than its caption, as the designs place a filled box beside a
// caption, draws its text lower in the box by the difference, and the box
// grows downwards by as much.
void alignWithCaption(QLabel* result, const QLabel* caption);

// A label for a note that a reader must not miss: framed, filled with
// `background`, in the system's text colour, its text wrapped at the label's
// width.
QLabel* addNote(QWidget* parent, QAnyStringView name, const QColor& background);

// A label that shows a picture, named for a screen reader by what it shows.
QLabel* addPicture(QWidget* parent, QAnyStringView name, const QString& description);

// A frame with an empty title draws no caption.
QGroupBox* addFrame(QWidget* parent, QAnyStringView name, const QString& title);

// A single-line text field. It changes with every key and every change of
// focus, so it is drawn on the window colour and redrawn alone.
QLineEdit* addTextField(QWidget* parent, QAnyStringView name);

// A list whose text can also be typed, taken as typed: a typed text adds no
// entry, and nothing completes it to an entry. Drawn on the window colour,
// like a text field.
QComboBox* addEditableList(QWidget* parent, QAnyStringView name);

// A push button that Return and Enter press while it has the focus, as Space
// does. It may lie over a picture.
QPushButton* addButton(QWidget* parent, QAnyStringView name, const QString& text);

// The push button that runs a window's calculation: redrawn at every press,
// so it is drawn on the window colour and redrawn without the frame behind it.
// Not for a button over a picture.
QPushButton* addCalculateButton(QWidget* parent, QAnyStringView name, const QString& text);

// An option of a group of options, and a check box.
QRadioButton* addOption(QWidget* parent, QAnyStringView name, const QString& text);
QCheckBox* addCheckBox(QWidget* parent, QAnyStringView name, const QString& text);

// A multi-line field that shows a program to read, edit and copy: no line
// wrapping, both scroll bars always there, and Tab moves the focus on. A
// program is read in columns, so its rows are set in the system's fixed-width
// font at the size of the field's own font, drawn without the text shaper;
// its scroll bars are drawn on the window colour.
QPlainTextEdit* addListing(QWidget* parent, QAnyStringView name);

}  // namespace brisko::ui
