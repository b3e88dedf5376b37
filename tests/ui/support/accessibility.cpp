// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <algorithm>

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace brisko::ui::testing {
namespace {

AccessibilityEvents* recorder = nullptr;

}  // namespace

QString announcementProblem(QLabel* caption, QWidget* control) {
    if (caption->buddy() != control) {
        return QStringLiteral("the caption is not the field's buddy");
    }
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control);
    if (field == nullptr) {
        return QStringLiteral("the field has no accessible interface");
    }
    bool labelled = false;
    for (const auto& relation : field->relations(QAccessible::Label)) {
        labelled = labelled || relation.first->object() == caption;
    }
    if (!labelled) {
        return QStringLiteral("the field has no label relation to its caption");
    }
    if (qobject_cast<QLineEdit*>(control) != nullptr &&
        field->text(QAccessible::Name) != caption->text()) {
        return QStringLiteral("the field is named \"%1\", not by its caption")
            .arg(field->text(QAccessible::Name));
    }
    return {};
}

QString resultCaptionProblem(QLabel* caption, QLabel* result) {
    if (const QString problem = announcementProblem(caption, result); !problem.isEmpty()) {
        return problem;
    }
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(result);
    if (read->text(QAccessible::Name) != result->text()) {
        return QStringLiteral("the result is named \"%1\", not by what it shows")
            .arg(read->text(QAccessible::Name));
    }
    return {};
}

QString labelSpeakingProblem(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName() == u"Image1") {
            continue;
        }
        // Either the label speaks what it shows, or it is named by what it
        // is and what it shows is its description.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
        const bool speaksItsText =
            label->accessibleName().isEmpty() && spoken->text(QAccessible::Name) == label->text();
        const bool describesIt = !label->accessibleName().isEmpty() &&
                                 spoken->text(QAccessible::Description) == label->text();
        if (!speaksItsText && !describesIt) {
            return label->objectName();
        }
    }
    return {};
}

AccessibilityEvents::AccessibilityEvents() {
    previous_ = QAccessible::installUpdateHandler(&AccessibilityEvents::record);
    recorder = this;
}

AccessibilityEvents::~AccessibilityEvents() {
    QAccessible::installUpdateHandler(previous_);
    recorder = nullptr;
}

bool AccessibilityEvents::expected() {
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

bool AccessibilityEvents::sent() {
    // The bridge connects to the bus once the event loop runs.
    return QAccessible::isActive() ||
           (expected() && QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000));
}

QList<AccessibilityEvents::Event> AccessibilityEvents::events(QAccessible::Event type) const {
    QList<Event> found;
    for (const Event& event : events_) {
        if (event.type == type) {
            found.append(event);
        }
    }
    return found;
}

QStringList AccessibilityEvents::focusEvents() const {
    QStringList found;
    for (const Event& event : events(QAccessible::Focus)) {
        QString text = event.control;
        if (event.row >= 0) {
            text += QStringLiteral(" row %1").arg(event.row);
        }
        if (!event.focused) {
            text += QStringLiteral(" (without the focus)");
        }
        found.append(text);
    }
    return found;
}

qsizetype AccessibilityEvents::shownCount(const QString& control) const {
    return std::ranges::count(events(QAccessible::ObjectShow), control, &Event::control);
}

void AccessibilityEvents::record(QAccessibleEvent* event) {
    if (recorder == nullptr) {
        return;
    }
    Event seen;
    seen.type = event->type();
    if (QObject* object = event->object()) {
        seen.control = object->objectName();
        const auto* widget = qobject_cast<QWidget*>(object);
        seen.focused = widget != nullptr && widget->hasFocus();
    }
    QAccessibleInterface* target = event->accessibleInterface();
    if (event->child() >= 0 && target != nullptr) {
        if (QAccessibleTableCellInterface* cell = target->tableCellInterface()) {
            seen.row = cell->rowIndex();
            seen.column = cell->columnIndex();
        }
    }
    if (target != nullptr && event->type() == QAccessible::DescriptionChanged) {
        seen.text = target->text(QAccessible::Description);
    } else if (target != nullptr && event->type() == QAccessible::ValueChanged) {
        seen.text = target->text(QAccessible::Value);
    }
    recorder->events_.append(seen);
}

}  // namespace brisko::ui::testing
