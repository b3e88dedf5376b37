// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace brisko::ui {

// Hands fontconfig the system's font configuration before Qt first asks it
// for fonts.
//
// The first text a window draws makes Qt ask fontconfig for its fonts, and
// fontconfig then parses its XML configuration: on Debian 12 the largest
// single cost of the start window's first frame. fontconfig's own first load
// also parses every file of its template folder, only to record their
// descriptions for fc-conflist; loading the same configuration through the
// public calls skips that. What it saves, measured: bench/README.md.
//
// Loads the configuration fontconfig would load, without the template
// folder, and makes it the current one. Returns false, and leaves the current
// configuration alone, where it cannot be read or names no cache folder;
// fontconfig then loads it itself when Qt asks. On systems without
// fontconfig this does nothing.
bool loadFontConfiguration();

// loadFontConfiguration() the first time it is called, nothing after.
void loadFontConfigurationOnce();

// Has loadFontConfigurationOnce() run when `window` is first painted: once it
// is on screen, before its controls draw the program's first text. Read any
// earlier, even on a second thread, the font configuration delays the moment
// the window appears (the comparison: bench/README.md).
void loadFontConfigurationAtFirstPaint(QWidget* window);

// Whether `window` waits for its first paint to have the font configuration
// read (loadFontConfigurationAtFirstPaint): until then nothing in it should
// ask for a font, which would read it the slower way, before the window is on
// screen.
bool readsFontConfigurationAtFirstPaint(const QWidget* window);

}  // namespace brisko::ui
