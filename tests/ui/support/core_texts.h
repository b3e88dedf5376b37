// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The core's texts as the windows show them.

#include <string>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/divider_design_press.h"
#include "core/divider_press.h"
#include "core/timer_program.h"

namespace brisko::ui::testing {

// Between a UTF-8 text of the core and a text of Qt.
std::string toStd(const QString& text);
QString fromStd(const std::string& text);

// A text of the core as a message box shows it: a carriage return is a line break.
QString shownText(const std::string& text);

// The program of `setup` as the program field shows it: each CR LF is one
// line break there.
QString shownProgram(const TimerSetup& setup);

// The file that saving `program`, as the core generates it, writes: the
// program in Windows-1252, with its CR LF.
QByteArray savedBytes(const std::string& program);

// The result labels that the divider window's press shows for `felder`,
// the total and the current first, as far as the press gets.
QStringList pressResults(const DividerPressInput& felder);

// The pairs as the dialog for a wanted voltage shows them, one row each:
// R_oben, R_unten, the voltage, the deviation in mV and in %, the current.
QList<QStringList> shownPairs(const std::vector<DividerDesignRow>& zeilen);

}  // namespace brisko::ui::testing
