// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The floor the start-up benchmark measures brisko against: a Qt Widgets
// program that shows one empty window of the start window's size, 375 × 195
// logical pixels, fixed like it, and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(375, 195);
    window.show();
    return QApplication::exec();
}
