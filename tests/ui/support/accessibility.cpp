// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <QAccessible>
#include <QLineEdit>

namespace brisko::ui::testing {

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

}  // namespace brisko::ui::testing
