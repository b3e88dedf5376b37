// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "window_places.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QWidget>

#include "ui/frmMain.h"
#include "ui/frmSpannungsteiler.h"
#include "ui/frmTimer.h"

namespace startup_bench {
namespace {

Rect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The control named `name` in `window`, relative to the window's client area.
Rect placeOf(const QWidget& window, const char* name) {
    const auto* control = window.findChild<const QWidget*>(QLatin1String(name));
    if (control == nullptr) {
        std::fprintf(stderr, "startup_bench: %s has no control %s\n",
                     qPrintable(window.objectName()), name);
        std::exit(1);
    }
    return rectOf(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
}

}  // namespace

WindowPlaces readWindowPlaces() {
    // The windows need an application object; the offscreen platform keeps
    // them off every screen, and no event loop runs.
    char program[] = "startup_bench";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {program, platformOption, platform, nullptr};
    int argc = 3;
    const QApplication app(argc, argv);

    WindowPlaces places;
    {
        const brisko::ui::frmMain start;
        places.start.window = rectOf(start.rect());
        places.start.timerButton = placeOf(start, "buttAVRTimer");
        places.start.dividerButton = placeOf(start, "buttSpannungsteiler");
    }
    {
        const brisko::ui::frmTimer timer;
        places.timer.window = rectOf(timer.rect());
        places.timer.timer1Option = placeOf(timer, "Timerwahl_1");
        places.timer.countField = placeOf(timer, "txtIntAnzahl");
        places.timer.calculateButton = placeOf(timer, "buttGeneriereCode");
        places.timer.listing = placeOf(timer, "code");
        places.timer.results = {placeOf(timer, "labelteiler"), placeOf(timer, "LabelTimervorgabe"),
                                placeOf(timer, "LabelFrequenz"), placeOf(timer, "LabelAbstand")};
    }
    {
        const brisko::ui::frmSpannungsteiler divider;
        places.divider.window = rectOf(divider.rect());
    }
    return places;
}

}  // namespace startup_bench
