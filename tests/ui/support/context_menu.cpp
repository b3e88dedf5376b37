// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "context_menu.h"

#include <functional>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace brisko::ui::testing {
namespace {

// Hands the menu of the window's entries named `menuName` to `use` once
// `open` has opened it; `use` closes it. Nothing is handed over when another
// menu or none opened, which is then closed.
void withMenu(const QString& menuName, const std::function<void()>& open,
              const std::function<void(QMenu*)>& use) {
    QTimer::singleShot(0, [menuName, use] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (menu->objectName() == menuName) {
            use(menu);
        }
        if (menu->isVisible()) {
            menu->close();
        }
    });
    open();
    QCoreApplication::processEvents();
}

// Right-clicks the middle of `target` for the menu of the window's entries.
void rightClick(QWidget* target, const std::function<void(QMenu*)>& use) {
    withMenu(
        QStringLiteral("contextEntryMenu"),
        [target] {
            const QPoint at = target->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &click);
        },
        use);
}

// Return on `button`, with the focus on it, for its menu of the window's entries.
void returnOn(QPushButton* button, const std::function<void(QMenu*)>& use) {
    withMenu(
        QStringLiteral("contextEntryButtonMenu"),
        [button] {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
        },
        use);
}

// The entries of an open menu, a disabled one with " (gesperrt)" behind it.
QStringList entriesOf(const QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries.append(action->text() +
                       (action->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
    }
    return entries;
}

// Goes down to `entry` in an open menu, as a user goes there, and presses
// Enter. False when the menu has no such entry or it cannot be reached.
bool choose(QMenu* menu, const QString& entry) {
    for (QAction* action : menu->actions()) {
        if (action->text() == entry) {
            for (qsizetype step = 0;
                 step <= menu->actions().size() && menu->activeAction() != action; ++step) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            if (menu->activeAction() != action) {
                return false;
            }
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

// What Qt's accessibility interface gives a screen reader of the entries of
// an open menu, separators left out.
QList<HeardEntry> heardEntriesOf(QMenu* menu) {
    QList<HeardEntry> heard;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    if (list == nullptr) {
        return heard;
    }
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* entry = list->child(i);
        if (entry == nullptr || entry->role() == QAccessible::Separator) {
            continue;
        }
        HeardEntry one{entry->text(QAccessible::Name),
                       entry->text(QAccessible::Description),
                       entry->text(QAccessible::Accelerator),
                       {},
                       false};
        if (QAccessibleActionInterface* actions = entry->actionInterface()) {
            one.keyBindings =
                actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        }
        QAccessibleInterface* parent = entry->parent();
        one.inThisMenu = parent != nullptr && parent->object() == menu;
        heard.append(one);
    }
    return heard;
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
        opened->heard = heardEntriesOf(menu);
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
        return {QStringLiteral("<the focus did not come>"), {}, {}};
    }
    return menuOpenedBy([focus] {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(focus->window()->windowHandle(), &key);
    });
}

OpenedMenu shiftF10Menu(QWidget* focus) {
    if (!focusOn(focus)) {
        return {QStringLiteral("<the focus did not come>"), {}, {}};
    }
    return menuOpenedBy([focus] { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); });
}

OpenedMenu rightClickOpenedMenu(QWidget* target) {
    return menuOpenedBy([target] {
        const QPoint at = target->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &click);
    });
}

QStringList rightClickMenu(QWidget* target) {
    auto entries = std::make_shared<QStringList>();
    rightClick(target, [entries](QMenu* menu) { *entries = entriesOf(menu); });
    return *entries;
}

bool chooseFromRightClickMenu(QWidget* target, const QString& entry) {
    auto chosen = std::make_shared<bool>(false);
    rightClick(target, [entry, chosen](QMenu* menu) { *chosen = choose(menu, entry); });
    return *chosen;
}

QStringList buttonMenu(QPushButton* button) {
    auto entries = std::make_shared<QStringList>();
    returnOn(button, [entries](QMenu* menu) { *entries = entriesOf(menu); });
    return *entries;
}

bool chooseFromButtonMenu(QPushButton* button, const QString& entry) {
    auto chosen = std::make_shared<bool>(false);
    returnOn(button, [entry, chosen](QMenu* menu) { *chosen = choose(menu, entry); });
    return *chosen;
}

}  // namespace brisko::ui::testing
