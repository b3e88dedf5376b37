// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "timer_page.h"

#include <QTest>

namespace brisko::ui::testing {

const QStringList& TimerPage::resultNames() {
    static const QStringList names{"labelteiler", "LabelFrequenz", "LabelAbstand",
                                   "LabelTimervorgabe"};
    return names;
}

QComboBox* TimerPage::crystal() const {
    return control<QComboBox>(QStringLiteral("ComboQuarz"));
}

QLineEdit* TimerPage::count() const {
    return control<QLineEdit>(QStringLiteral("txtIntAnzahl"));
}

QRadioButton* TimerPage::timerOption(int timer) const {
    return control<QRadioButton>(QStringLiteral("Timerwahl_%1").arg(timer));
}

QCheckBox* TimerPage::beeper() const {
    return control<QCheckBox>(QStringLiteral("CheckPiepser"));
}

QPushButton* TimerPage::calculateButton() const {
    return control<QPushButton>(QStringLiteral("buttGeneriereCode"));
}

QPlainTextEdit* TimerPage::code() const {
    return control<QPlainTextEdit>(QStringLiteral("code"));
}

QList<QLabel*> TimerPage::resultLabels() const {
    QList<QLabel*> labels;
    for (const QString& name : resultNames()) {
        labels.append(control<QLabel>(name));
    }
    return labels;
}

QAction* TimerPage::saveEntry() const {
    return control<QAction>(QStringLiteral("mnuProgrammSpeichern"));
}

QStringList TimerPage::results() const {
    QStringList texts;
    for (const QLabel* label : resultLabels()) {
        texts.append(label->text());
    }
    return texts;
}

void TimerPage::setCrystal(const QString& text) const {
    const int entry = crystal()->findText(text, Qt::MatchExactly);
    if (entry >= 0) {
        crystal()->setCurrentIndex(entry);
    } else {
        typeInto(crystal()->lineEdit(), text);
    }
}

void TimerPage::setCount(const QString& text) const {
    typeInto(count(), text);
}

void TimerPage::chooseTimer(int timer) const {
    QTest::mouseClick(timerOption(timer), Qt::LeftButton);
}

void TimerPage::setBeeper(bool on) const {
    if (beeper()->isChecked() != on) {
        QTest::mouseClick(beeper(), Qt::LeftButton);
    }
}

void TimerPage::press() const {
    QTest::mouseClick(calculateButton(), Qt::LeftButton);
}

void TimerPage::save() const {
    saveEntry()->trigger();
}

}  // namespace brisko::ui::testing
