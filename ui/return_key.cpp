// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/return_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace brisko::ui {
namespace {

// Qt hands a key that a control leaves to its parents, up to the window;
// this watches the window for Return and Enter as QDialog does for its
// default button: without a modifier, or Enter from the keypad.
class ReturnPresses : public QObject {
  public:
    ReturnPresses(QWidget* window, QPushButton* button) : QObject(window), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && isReturn(*static_cast<QKeyEvent*>(event)) &&
            button_ != nullptr && button_->isVisible()) {
            if (button_->isEnabled()) {
                button_->click();
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool isReturn(const QKeyEvent& key) {
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               (modifiers == Qt::NoModifier ||
                (key.key() == Qt::Key_Enter && modifiers == Qt::KeypadModifier));
    }

    QPointer<QPushButton> button_;
};

}  // namespace

void pressOnReturn(QWidget* window, QPushButton* button) {
    window->installEventFilter(new ReturnPresses(window, button));
}

}  // namespace brisko::ui
