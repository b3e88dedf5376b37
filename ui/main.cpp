// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <QApplication>

#include <string_view>
#include <vector>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/font_configuration.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
    // --help and --version are answered before QApplication, which would
    // need a display.
    if (const auto status =
            brisko::ui::answerCommandLine(std::vector<std::string_view>(argv + 1, argv + argc))) {
        return *status;
    }

    QApplication app(argc, argv);
    brisko::ui::setUpApplication();
    // The program icon, the clock, and Qt's German texts come with the first
    // window that uses them (brisko::ui::useProgramIcon, useGermanTranslations):
    // the start window has an icon of its own and shows none of Qt's texts.

    // The program ends when its last window is closed, whichever that is.
    brisko::ui::frmMain start;
    brisko::ui::loadFontConfigurationAtFirstPaint(&start);
    start.show();
    return QApplication::exec();
}
