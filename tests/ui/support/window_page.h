// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// A window as its tests see it, and a window shown for one test.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "controls.h"

namespace brisko::ui::testing {

// A window and its controls by name. The window may close and go; the page
// does not keep it.
class WindowPage {
  public:
    explicit WindowPage(QWidget* window) : window_(window) {}

    QWidget* window() const { return window_.data(); }

    template <class W>
    W* control(const QString& name) const {
        return testing::control<W>(window(), name);
    }

  private:
    QPointer<QWidget> window_;
};

// A new `Window`, shown for one test and seen through `Page`; deleted with
// the fixture unless the test closed it.
template <class Window, class Page = WindowPage>
class ShownWindow : public Page {
  public:
    ShownWindow() : Page(new Window) { this->window()->show(); }
    ~ShownWindow() { delete this->window(); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;
};

}  // namespace brisko::ui::testing
