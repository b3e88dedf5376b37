// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/tool_windows.h"

#include <array>
#include <cstddef>

#include <QPointer>
#include <QWidget>

#include "ui/application.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTimer.h"

namespace brisko::ui::launcher {
namespace {

template <class Window>
QWidget* create() {
    return new Window();  // not shown yet; no owner
}

// A tool and how its window is made. A new tool is a row here and a value of
// Tool, in the same order.
struct ToolWindow {
    Tool tool;
    QWidget* (*create)();
};

constexpr std::array kToolWindows{
    ToolWindow{Tool::Timer, &create<frmTimer>},
    ToolWindow{Tool::Divider, &create<frmSpannungsteiler>},
};

constexpr bool inToolOrder() {
    for (std::size_t i = 0; i < kToolWindows.size(); ++i) {
        if (static_cast<std::size_t>(kToolWindows[i].tool) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inToolOrder(), "kToolWindows lists the tools in the order of Tool");

std::size_t indexOf(Tool tool) {
    return static_cast<std::size_t>(tool);
}

QPointer<QWidget>& reference(Tool tool) {
    static std::array<QPointer<QWidget>, kToolWindows.size()> windows;
    return windows.at(indexOf(tool));
}

}  // namespace

QWidget* toolWindow(Tool tool) {
    return reference(tool).data();
}

void showToolWindow(Tool tool) {
    QPointer<QWidget>& window = reference(tool);
    if (window.isNull()) {
        // The tool windows' fields and message boxes show Qt's own texts.
        useGermanTranslations();
        window = kToolWindows.at(indexOf(tool)).create();
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace brisko::ui::launcher
