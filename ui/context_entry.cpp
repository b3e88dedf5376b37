// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "context_entry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "layout.h"

namespace brisko::ui {
namespace {

// Marks the window's actions that belong in its context menu, beside others
// that only carry a shortcut.
constexpr char kContextEntryProperty[] = "briskoContextEntry";

void addWindowEntries(QMenu& menu, const QWidget* window) {
    for (QAction* action : window->actions()) {
        if (action->property(kContextEntryProperty).toBool()) {
            menu.addAction(action);
        }
    }
}

void showWindowMenu(QWidget* window, const QPoint& position) {
    QMenu menu(window);
    menu.setObjectName(QStringLiteral("contextEntryMenu"));
    addWindowEntries(menu, window);
    menu.exec(window->mapToGlobal(position));
}

}  // namespace

QAction* addContextEntry(QWidget* window, const ContextEntry& entry,
                         std::initializer_list<QWidget*> hosts) {
    auto* action = new QAction(entry.text, window);
    action->setObjectName(QString::fromLatin1(entry.objectName));
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setProperty(kContextEntryProperty, true);
    window->addAction(action);

    // A right click on a label or a frame, which have no menu of their own,
    // reaches the window; fields and the listing keep their own menus.
    if (window->contextMenuPolicy() != Qt::CustomContextMenu) {
        window->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(window, &QWidget::customContextMenuRequested, window,
                         [window](const QPoint& position) { showWindowMenu(window, position); });
    }

    // The shortcut as the user's keyboard names it ("Strg+T" in German).
    const QString toolTip = entry.toolTip + QStringLiteral(" (Rechtsklick oder ") +
                            entry.shortcut.toString(QKeySequence::NativeText) + QStringLiteral(")");
    for (QWidget* host : hosts) {
        host->setToolTip(toolTip);
    }
    return action;
}

QPushButton* addContextEntryButton(QWidget* parent, QAnyStringView name, const QString& text) {
    QPushButton* button = addButton(parent, name, text);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("contextEntryButtonMenu"));
    // Filled as it opens, so that it holds the entries added after the button.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [button, menu] {
        menu->clear();
        addWindowEntries(*menu, button->window());
    });
    button->setMenu(menu);
    return button;
}

}  // namespace brisko::ui
