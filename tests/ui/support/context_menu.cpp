// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "context_menu.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace brisko::ui::testing {
namespace {

// Right-clicks the middle of `target` and hands the menu of the window's
// entries to `use` once it is open; `use` closes it. Nothing is handed over
// when another menu or none opened, which is then closed.
void rightClick(QWidget* target, const std::function<void(QMenu*)>& use) {
    QTimer::singleShot(0, [use] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (menu->objectName() == u"contextEntryMenu") {
            use(menu);
        }
        if (menu->isVisible()) {
            menu->close();
        }
    });
    const QPoint at = target->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &click);
    QCoreApplication::processEvents();
}

// Runs `open` and reads the context menu that it opens, then closes it.
OpenedMenu menuOpenedBy(const std::function<void()>& open) {
    auto opened = std::make_shared<OpenedMenu>();
    QTimer::singleShot(0, [opened] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        opened->name = menu->objectName();
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                opened->entries.append(action->text() + (action->isEnabled()
                                                             ? QString()
                                                             : QStringLiteral(" (gesperrt)")));
            }
        }
        menu->close();
    });
    open();
    QCoreApplication::processEvents();
    return *opened;
}

// Gives `focus` the keyboard focus, and waits for its window to be active
// again after a menu closed.
bool focusOn(QWidget* focus) {
    // Under Wine the window may take a moment to be the active one again,
    // and a window's shortcut acts only in the active window.
    focus->activateWindow();
    focus->setFocus();
    return QTest::qWaitFor(
        [focus] { return focus->hasFocus() && QApplication::activeWindow() == focus->window(); });
}

}  // namespace

OpenedMenu menuKeyMenu(QWidget* focus) {
    if (!focusOn(focus)) {
        return {QStringLiteral("<the focus did not come>"), {}};
    }
    return menuOpenedBy([focus] {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(focus->window()->windowHandle(), &key);
    });
}

OpenedMenu shiftF10Menu(QWidget* focus) {
    if (!focusOn(focus)) {
        return {QStringLiteral("<the focus did not come>"), {}};
    }
    return menuOpenedBy([focus] { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); });
}

QStringList rightClickMenu(QWidget* target) {
    auto entries = std::make_shared<QStringList>();
    rightClick(target, [entries](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            entries->append(action->text() +
                            (action->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
        }
    });
    return *entries;
}

bool chooseFromRightClickMenu(QWidget* target, const QString& entry) {
    auto chosen = std::make_shared<bool>(false);
    rightClick(target, [entry, chosen](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                // Down to the entry, as a user goes there, and Enter.
                for (qsizetype step = 0;
                     step <= menu->actions().size() && menu->activeAction() != action; ++step) {
                    QTest::keyClick(menu, Qt::Key_Down);
                }
                if (menu->activeAction() == action) {
                    QTest::keyClick(menu, Qt::Key_Return);
                    *chosen = true;
                }
                return;
            }
        }
    });
    return *chosen;
}

}  // namespace brisko::ui::testing
