// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "tool_windows.h"

#include "application.h"
#include "frmSpannungsteiler.h"
#include "frmTimer.h"

namespace brisko::ui::launcher {
namespace {

template <class Window>
void showTool(QPointer<Window>& reference) {
    if (reference.isNull()) {
        // The tool windows' fields and message boxes show Qt's own texts.
        useGermanTranslations();
        reference = new Window();  // not shown yet; no owner
    }
    Window* window = reference.data();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QPointer<frmTimer>& timerWindow() {
    static QPointer<frmTimer> window;
    return window;
}

QPointer<frmSpannungsteiler>& dividerWindow() {
    static QPointer<frmSpannungsteiler> window;
    return window;
}

void showTimerWindow() {
    showTool(timerWindow());
}

void showDividerWindow() {
    showTool(dividerWindow());
}

}  // namespace brisko::ui::launcher
