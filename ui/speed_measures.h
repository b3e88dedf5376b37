// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QPlainTextEdit;
class QString;
class QWidget;

namespace brisko::ui {

// What the windows do to draw a calculation's results quickly, each with what
// it saves. The control factories (layout.h) and the calculate presses use
// them. What each one saves, measured, and the command that shows it stand
// in bench/README.md.
// The reading of the font configuration before the first text is a measure
// of its own (font_configuration.h).

// For a control on the plain window colour that changes often, as a calculate
// button, a text field or a scroll bar: it fills its rectangle with the window
// colour before it draws itself, so Qt takes it as opaque and redraws it alone,
// without the frame behind it and that frame's caption. Inside a frame, which
// the style tints, the rounded corners of a button or a field come out a shade
// lighter, which the eye does not see. Not for controls over a picture.
void drawOnWindowColour(QWidget* control);

// For a control that shows figures or program rows, which need neither
// kerning nor ligatures, or a caption that looks the same without them: Qt
// then maps the characters to glyphs directly instead of running the text
// shaper. On the start window's bold caption, the only text there in its
// face, Qt then loads none of that face's OpenType tables.
void drawTextUnshaped(QWidget* control);

// Puts a new program into the listing as setPlainText would: no undo step
// back to the old program, the cursor and the view at the start. Unlike
// setPlainText it replaces the text in one edit instead of emptying the
// listing first, so that scroll bars whose range stays the same (a program
// of as many rows as the last one) are not redrawn.
void replaceListing(QPlainTextEdit* listing, const QString& program);

}  // namespace brisko::ui
