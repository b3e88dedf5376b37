// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/spoken_shortcut.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace brisko::ui {
namespace {

constexpr char kSpokenShortcutProperty[] = "briskoSpokenShortcut";

// The entry's text without the marks of its mnemonic: "&&" is one "&".
QString withoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            ++i;
            if (i == text.size()) {
                break;
            }
        }
        plain.append(text[i]);
    }
    return plain;
}

// An entry of a menu, for a screen reader. One action can stand in several
// menus (the window's context menu, a field's, a button's), each made as it
// opens, so the entry belongs to the menu that shows the action now.
class SpokenEntry : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit SpokenEntry(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ != nullptr && menu() != nullptr; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        QMenu* shown = menu();
        return shown != nullptr ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (action_ == nullptr) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return withoutMnemonic(action_->text());
            case QAccessible::Description:
            case QAccessible::Accelerator:
                return shortcutText();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QMenu* shown = menu();
        if (shown == nullptr) {
            return {};
        }
        const QRect place = shown->actionGeometry(action_);
        return QRect(shown->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* shown = menu();
        if (shown == nullptr || action_ == nullptr) {
            s.invalid = true;
            return s;
        }
        s.invisible = !shown->isVisible() || !action_->isVisible();
        s.focused = shown->activeAction() == action_;
        s.hotTracked = shown->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, shown);
        s.disabled = !action_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName != pressAction() || action_ == nullptr || !action_->isEnabled()) {
            return;
        }
        // As a click on the entry: the menu closes, then the action runs,
        // which may open a dialog of its own.
        if (QMenu* shown = menu()) {
            shown->hide();
        }
        QMetaObject::invokeMethod(action_, &QAction::trigger, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        const QString shortcut = shortcutText();
        if (actionName != pressAction() || shortcut.isEmpty()) {
            return {};
        }
        return {shortcut};
    }

  private:
    // What the menu shows beside the entry.
    QString shortcutText() const {
        return action_ != nullptr ? action_->shortcut().toString(QKeySequence::NativeText)
                                  : QString();
    }

    // The open menu that shows the action, else any that holds it.
    QMenu* menu() const {
        if (action_ == nullptr) {
            return nullptr;
        }
        QMenu* holder = nullptr;
        for (QObject* associated : action_->associatedObjects()) {
            if (auto* candidate = qobject_cast<QMenu*>(associated)) {
                if (candidate->isVisible()) {
                    return candidate;
                }
                holder = candidate;
            }
        }
        return holder;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* spokenEntryFactory(const QString& key, QObject* object) {
    if (key != u"QAction" || object == nullptr ||
        !object->property(kSpokenShortcutProperty).toBool()) {
        return nullptr;
    }
    return new SpokenEntry(static_cast<QAction*>(object));
}

}  // namespace

void speakShortcutWithEntry(QAction* action) {
    static const bool installed = [] {
        QAccessible::installFactory(spokenEntryFactory);
        return true;
    }();
    (void)installed;
    action->setProperty(kSpokenShortcutProperty, true);
}

}  // namespace brisko::ui
