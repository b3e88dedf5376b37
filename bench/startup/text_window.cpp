// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// A second reference for the start-up benchmark: the minimal program's empty
// window with one line of text in Qt's default font, the start window's
// "Entsprechende Funktion wählen:" caption. Showing text makes a program load
// the font database, which the empty window never does; this window pays it
// and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(375, 195);
    QLabel caption(QStringLiteral("Entsprechende Funktion wählen:"), &window);
    caption.setGeometry(60, 20, 285, 17);
    window.show();
    return QApplication::exec();
}
