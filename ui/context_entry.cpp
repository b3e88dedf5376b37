// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/context_entry.h"

#include <memory>

#include <QAbstractSpinBox>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include "ui/layout.h"
#include "ui/spoken_shortcut.h"

namespace brisko::ui {
namespace {

// Marks the window's actions that belong in its context menu, beside others
// that only carry a shortcut.
constexpr char kContextEntryProperty[] = "briskoContextEntry";
// Marks a text field whose menu has the window's entries.
constexpr char kFieldWithEntriesProperty[] = "briskoFieldWithEntries";

bool isContextEntry(const QAction* action) {
    return action->property(kContextEntryProperty).toBool();
}

void showWindowMenu(QWidget* window, const QPoint& position) {
    QMenu menu(window);
    menu.setObjectName(QStringLiteral("contextEntryMenu"));
    addWindowEntries(&menu, window);
    menu.exec(window->mapToGlobal(position));
}

void showFieldMenu(QLineEdit* field, QWidget* window, const QPoint& position) {
    // Qt's own entries (undo, cut, copy, paste, select all), then the window's.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("contextEntryFieldMenu"));
    addWindowEntries(menu.get(), window);
    menu->exec(field->mapToGlobal(position));
}

// Gives the text fields of a window with entries a menu with them, once the
// window is shown: by then every field of the window is made, whatever the
// order of its constructor.
class FieldMenus : public QObject {
  public:
    explicit FieldMenus(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("contextEntryFieldMenus"));
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
                addEntriesTo(field);
            }
        }
        return false;
    }

  private:
    void addEntriesTo(QLineEdit* field) {
        // A spin box's field and a field with a menu of the window's own
        // keep theirs.
        if (field->property(kFieldWithEntriesProperty).toBool() ||
            field->contextMenuPolicy() != Qt::DefaultContextMenu ||
            qobject_cast<QAbstractSpinBox*>(field->parentWidget()) != nullptr) {
            return;
        }
        field->setProperty(kFieldWithEntriesProperty, true);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QWidget* window = window_;
        QObject::connect(
            field, &QWidget::customContextMenuRequested, field,
            [field, window](const QPoint& position) { showFieldMenu(field, window, position); });
    }

    QWidget* window_;
};

// What the Menu key does: the platform hands the window a context menu
// event from the keyboard, which Qt passes to the control with the focus, at
// its text cursor, and on to its parents until one opens a menu.
void openMenuAsTheMenuKeyDoes(QWidget* window) {
    if (QWindow* handle = window->window()->windowHandle()) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
    }
}

}  // namespace

QAction* addContextEntry(QWidget* window, const ContextEntry& entry,
                         std::initializer_list<QWidget*> hosts) {
    auto* action = new QAction(entry.text, window);
    action->setObjectName(QString::fromLatin1(entry.objectName));
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setProperty(kContextEntryProperty, true);
    speakShortcutWithEntry(action);
    window->addAction(action);

    // A right click on a label or a frame, which have no menu of their own,
    // reaches the window; fields keep Qt's entries, with the window's below.
    if (window->contextMenuPolicy() != Qt::CustomContextMenu) {
        window->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(window, &QWidget::customContextMenuRequested, window,
                         [window](const QPoint& position) { showWindowMenu(window, position); });
        new FieldMenus(window);
        addContextMenuShortcut(window);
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
        addWindowEntries(menu, button->window());
    });
    button->setMenu(menu);
    return button;
}

void addContextMenuShortcut(QWidget* window) {
    const QString name = QStringLiteral("contextMenuShortcut");
    if (window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* action = new QAction(window);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window,
                     [window] { openMenuAsTheMenuKeyDoes(window); });
}

void addWindowEntries(QMenu* menu, QWidget* window) {
    // A separator only below entries of the menu's own, such as Qt's.
    bool separatorDue = !menu->isEmpty();
    for (QAction* action : window->actions()) {
        if (isContextEntry(action)) {
            if (separatorDue) {
                menu->addSeparator();
                separatorDue = false;
            }
            menu->addAction(action);
        }
    }
}

}  // namespace brisko::ui
