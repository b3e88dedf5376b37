// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/announced_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace brisko::ui {
namespace {

constexpr char kAnnouncedProperty[] = "briskoAnnounced";
constexpr char kHeardOnlyProperty[] = "briskoHeardOnly";

// A label that a screen reader takes for a notification and reads by its
// text.
class AnnouncedLabelAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncedLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcedLabelFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kAnnouncedProperty).toBool()) {
        return nullptr;
    }
    return new AnnouncedLabelAccessible(label);
}

}  // namespace

void makeAnnounced(QLabel* label) {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&announcedLabelFactory);
        return true;
    }();
    label->setProperty(kAnnouncedProperty, true);
    // Qt keeps the interface it made for an object; one made before the
    // property is dropped, so that the next one comes from the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made != nullptr && made->role() != QAccessible::Notification) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    if (label->text().isEmpty()) {
        label->hide();
    }
}

void announce(QLabel* label, const QString& text) {
    if (label->text() == text && label->isVisibleTo(label->parentWidget()) == !text.isEmpty()) {
        return;
    }
    // Hidden and shown again: a screen reader announces a notification when
    // it comes to be shown.
    label->hide();
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void announceAgain(QLabel* label, const QString& text) {
    label->hide();
    announce(label, text);
}

QLabel* addHeardOnlyLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty(kHeardOnlyProperty, true);
    // Laid out nowhere and of no size; its text, however long, draws nothing.
    label->setGeometry(0, 0, 0, 0);
    makeAnnounced(label);
    return label;
}

bool isHeardOnly(const QLabel* label) {
    return label->property(kHeardOnlyProperty).toBool() && label->size().isEmpty();
}

}  // namespace brisko::ui
