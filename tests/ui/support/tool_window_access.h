// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include "ui/frmSpannungsteiler.h"
#include "ui/frmTimer.h"
#include "ui/tool_windows.h"

namespace brisko::ui::launcher {

// The tool windows the launcher holds, as their classes, for a test to look
// into; null while the tool's window does not exist.
inline QPointer<frmTimer> timerWindow() {
    return qobject_cast<frmTimer*>(toolWindow(Tool::Timer));
}

inline QPointer<frmSpannungsteiler> dividerWindow() {
    return qobject_cast<frmSpannungsteiler*>(toolWindow(Tool::Divider));
}

}  // namespace brisko::ui::launcher
