// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace brisko::ui {

// Where "Programm speichern unter …" opens before the first save: the folder
// in which users of the system look for what they saved. One header, two
// forms: save_folder_posix.cpp and save_folder_windows.cpp.
QString defaultSaveFolder();

}  // namespace brisko::ui
