// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "teiler_page.h"

#include <QTest>

namespace brisko::ui::testing {

const QStringList& TeilerPage::resultNames() {
    static const QStringList names = [] {
        QStringList list{"LabelRGesamt", "LabelIGesamt"};
        for (int k = 0; k < kResistors; ++k) {
            list.append(QStringLiteral("LabelUR_%1").arg(k));
        }
        return list;
    }();
    return names;
}

QLineEdit* TeilerPage::voltage() const {
    return control<QLineEdit>(QStringLiteral("txtUEingang"));
}

QLineEdit* TeilerPage::resistor(int k) const {
    return control<QLineEdit>(QStringLiteral("txtR_%1").arg(k));
}

QPushButton* TeilerPage::calculateButton() const {
    return control<QPushButton>(QStringLiteral("buttRechne"));
}

QList<QLabel*> TeilerPage::resultLabels() const {
    QList<QLabel*> labels;
    for (const QString& name : resultNames()) {
        labels.append(control<QLabel>(name));
    }
    return labels;
}

QStringList TeilerPage::resistorTexts() const {
    QStringList texts;
    for (int k = 0; k < kResistors; ++k) {
        texts.append(resistor(k)->text());
    }
    return texts;
}

QStringList TeilerPage::results() const {
    QStringList texts;
    for (const QLabel* label : resultLabels()) {
        texts.append(label->text());
    }
    return texts;
}

void TeilerPage::enter(const QStringList& resistors, const QString& u) const {
    for (int k = 0; k < kResistors; ++k) {
        typeInto(resistor(k), resistors.at(k));
    }
    typeInto(voltage(), u);
}

void TeilerPage::press() const {
    QTest::mouseClick(calculateButton(), Qt::LeftButton);
}

}  // namespace brisko::ui::testing
