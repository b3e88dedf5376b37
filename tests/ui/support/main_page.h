// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The start window as its tests see it: one button per tool window.

#include <QPushButton>

#include "window_page.h"

namespace brisko::ui::testing {

class MainPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    QPushButton* timerButton() const;   // buttAVRTimer
    QPushButton* teilerButton() const;  // buttSpannungsteiler

    // A click on the tool's button.
    void openTimer() const;
    void openTeiler() const;
};

}  // namespace brisko::ui::testing
