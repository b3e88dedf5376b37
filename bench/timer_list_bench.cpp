// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// How long the list of all timer settings takes to open: from Ctrl+T in the
// timer window until the list has been drawn, after a press of 16 MHz and
// 1000 per second. Beside it the same for a reference, a dialog of the
// list's size with one label, opened the same way, so that what any new
// window of that size costs on the platform (Wine in particular) stands
// apart from what the list costs.
//
//   timer_list_bench [RUNS]   (default 50 openings of each)
//
// Ctrl+T goes in through Qt's test functions, which hand it to the shortcut
// map as a key from the system would be. "Drawn" is when the event loop
// comes back from the first round of events in which a widget of the dialog
// was painted; Qt flushes the painted window to the screen in that round.
// The first opening in the process is given apart: it creates the table's
// classes and styles for the first time. The figures: bench/README.md.

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "bench_clock.h"
#include "statistics.h"
#include "ui/application.h"
#include "ui/frmTimer.h"
#include "ui/frmTimerListe.h"

using startup_bench::Clock;
using startup_bench::msBetween;

namespace {

// The size of the list as last drawn, which the reference takes.
QSize listSize(300, 100);

// Notes that a widget of a dialog was painted.
class PaintWatch : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && qobject_cast<QDialog*>(widget->window()) != nullptr) {
                painted = true;
            }
        }
        return false;
    }
};

// Ctrl+T or Ctrl+R in `window` until the dialog that it opens is drawn, in
// milliseconds; the dialog is closed again and deleted. Negative if none opened.
double openOnce(QWidget* window, Qt::Key key, PaintWatch& watch) {
    // A window shortcut acts in the active window only; the dialog closed
    // before leaves the activation to the window system.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        std::fprintf(stderr, "The timer window does not become active again.\n");
        return -1.0;
    }
    watch.painted = false;
    QWidget* focus = QApplication::focusWidget();
    const auto start = Clock::now();
    QTest::keyClick(focus != nullptr ? focus : window, key, Qt::ControlModifier);
    QPointer<QDialog> dialog = window->findChild<QDialog*>();
    if (dialog == nullptr) {
        std::fprintf(stderr, "No dialog opened.\n");
        return -1.0;
    }
    const auto giveUp = start + std::chrono::seconds(10);
    while (!watch.painted && Clock::now() < giveUp) {
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    const auto drawn = Clock::now();
    if (key == Qt::Key_T) {
        listSize = dialog->size();
    }
    if (!watch.painted) {
        std::fprintf(stderr, "The dialog was not drawn within 10 s.\n");
        return -1.0;
    }
    dialog->reject();
    while (dialog != nullptr) {
        QApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return msBetween(start, drawn);
}

void report(const char* what, const std::vector<double>& times) {
    const std::vector<double> again(times.begin() + 1, times.end());
    std::printf(
        "%-28s first %7.2f ms; again: median %6.2f ms, least %6.2f, most %6.2f (%zu runs)\n", what,
        times.front(), startup_bench::median(again), startup_bench::least(again),
        startup_bench::most(again), again.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 50;
    if (argc > 1) {
        const std::string_view text(argv[1]);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
        if (error != std::errc() || end != text.data() + text.size() || runs < 2) {
            std::fprintf(stderr, "usage: timer_list_bench [RUNS], RUNS a whole number from 2\n");
            return 2;
        }
    }
    QApplication app(argc, argv);
    brisko::ui::setUpApplication();
    brisko::ui::useGermanTranslations();  // as before any tool window

    auto* window = new brisko::ui::frmTimer;
    // The reference: a dialog with one label, opened as the list is.
    auto* reference = new QAction(window);
    reference->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    reference->setShortcutContext(Qt::WindowShortcut);
    window->addAction(reference);
    QObject::connect(reference, &QAction::triggered, window, [window] {
        auto* dialog = new QDialog(window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(new QLabel(QStringLiteral("Referenz"), dialog));
        dialog->setFixedSize(listSize);
        dialog->open();
    });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        std::fprintf(stderr, "The timer window does not become active.\n");
        return 1;
    }
    window->findChild<QLineEdit*>(QStringLiteral("txtIntAnzahl"))->setText(QStringLiteral("1000"));
    window->findChild<QPushButton*>(QStringLiteral("buttGeneriereCode"))->click();
    QTest::qWait(50);

    PaintWatch watch;
    app.installEventFilter(&watch);
    // In turns, so that a slower stretch of a busy machine meets both.
    std::vector<double> list;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        const double l = openOnce(window, Qt::Key_T, watch);
        const double b = openOnce(window, Qt::Key_R, watch);
        if (l < 0 || b < 0) {
            std::fprintf(stderr, "A dialog did not open or was not drawn (run %d).\n", i);
            return 1;
        }
        list.push_back(l);
        bare.push_back(b);
    }
    report("list of all timer settings", list);
    report("reference, one label", bare);
    delete window;
    return 0;
}
