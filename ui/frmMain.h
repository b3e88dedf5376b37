// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace brisko::ui {

// The start window: two buttons, one per tool, over a photograph of a board.
class frmMain : public QWidget {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Event procedures: what the window does when the user acts.
    void onAVRTimerClicked();         // shows the timer window
    void onSpannungsteilerClicked();  // shows the divider window

    QPushButton* buttAVRTimer = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* buttSpannungsteiler = nullptr;
    QImage background;
};

}  // namespace brisko::ui
