// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "focus_chain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace brisko::ui::testing {

QString focusedControl() {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")) {
            return widget->objectName();
        }
    }
    return {};
}

QString focusedSelection() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus); list != nullptr && list->lineEdit()) {
        focus = list->lineEdit();
    }
    auto* field = qobject_cast<QLineEdit*>(focus);
    return field != nullptr ? field->selectedText() : QString();
}

bool makeActive(QWidget* window) {
    // A user brings a minimised window back before typing into it; Windows
    // (and Wine) make no minimised window the active one.
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

QStringList walkFocusChain(QWidget* window, int steps) {
    window->show();
    if (!makeActive(window)) {
        return {QStringLiteral("<window not active>")};
    }
    QStringList names{focusedControl()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names.append(focusedControl());
    }
    return names;
}

}  // namespace brisko::ui::testing
