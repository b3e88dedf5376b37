#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace brisko::ui {

class frmTimer;
class frmSpannungsteiler;

// The program-wide references to the two tool windows, kept outside every
// window: at most one timer window and one divider window exist. A closed
// tool window deletes itself, which empties its reference; the next press
// creates and loads it afresh.
namespace launcher {

QPointer<frmTimer>& timerWindow();
QPointer<frmSpannungsteiler>& dividerWindow();

// Creates the tool window if there is none, then shows it without blocking
// and without an owner, in front of the other windows.
void showTimerWindow();
void showDividerWindow();

}  // namespace launcher

// The start window: two buttons, one per tool, over a photograph of a board.
class frmMain : public QWidget {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Event procedures: what the window does when the user acts.
    void buttAVRTimer_Click();         // shows the timer window
    void buttSpannungsteiler_Click();  // shows the divider window

    QPushButton* buttAVRTimer = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* buttSpannungsteiler = nullptr;
    QImage background;
};

}  // namespace brisko::ui
