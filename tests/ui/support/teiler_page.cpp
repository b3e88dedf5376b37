// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "teiler_page.h"

#include <QTest>

#include "context_menu.h"
#include "focus_chain.h"
#include "frmTeilerZiel.h"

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

const QStringList& TeilerPage::captionNames() {
    static const QStringList names = [] {
        QStringList list{"Label3", "Label4"};
        for (int k = 0; k < kResistors; ++k) {
            list.append(QStringLiteral("LabelUAbfall_%1").arg(k));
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

QPushButton* TeilerPage::toolsButton() const {
    return control<QPushButton>(QStringLiteral("buttWeitereWerkzeuge"));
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

QString TeilerPage::teilerZielEntry() {
    return QStringLiteral("Widerstände für eine Wunschspannung …");
}

TeilerZielPage TeilerPage::teilerZiel() const {
    return TeilerZielPage(window()->findChild<frmTeilerZiel*>());
}

namespace {

// The dialog once it is on screen, or a page without a window.
TeilerZielPage shownDialog(const TeilerPage& divider) {
    QWidget* dialog = divider.teilerZiel().window();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return TeilerZielPage(nullptr);
    }
    return TeilerZielPage(dialog);
}

}  // namespace

TeilerZielPage TeilerPage::openTeilerZielByKey() const {
    // The shortcut acts in the active window.
    if (!makeActive(window())) {
        return TeilerZielPage(nullptr);
    }
    QLineEdit* field = resistor(0);
    field->setFocus();
    QTest::keyClick(field, kTeilerZielKey);
    return shownDialog(*this);
}

TeilerZielPage TeilerPage::openTeilerZielFromMenu() const {
    if (!chooseFromRightClickMenu(resultLabels().at(2), teilerZielEntry())) {
        return TeilerZielPage(nullptr);
    }
    return shownDialog(*this);
}

QLineEdit* TeilerZielPage::inputVoltage() const {
    return control<QLineEdit>(QStringLiteral("txtUEingang"));
}

QLineEdit* TeilerZielPage::wantedVoltage() const {
    return control<QLineEdit>(QStringLiteral("txtUZiel"));
}

QSpinBox* TeilerZielPage::series() const {
    return control<QSpinBox>(QStringLiteral("SpinReihe"));
}

QString TeilerZielPage::seriesName() const {
    return series()->text();
}

void TeilerZielPage::chooseSeries(const QString& name) const {
    // Typed over the name shown, as a user types a series.
    QSpinBox* box = series();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, name);
}

QLineEdit* TeilerZielPage::smallestTotal() const {
    return control<QLineEdit>(QStringLiteral("txtGesamtMin"));
}

QLineEdit* TeilerZielPage::largestTotal() const {
    return control<QLineEdit>(QStringLiteral("txtGesamtMax"));
}

QTableWidget* TeilerZielPage::pairs() const {
    return control<QTableWidget>(QStringLiteral("GridPaare"));
}

QLabel* TeilerZielPage::message() const {
    return control<QLabel>(QStringLiteral("LabelMeldung"));
}

QPushButton* TeilerZielPage::chooseButton() const {
    return control<QPushButton>(QStringLiteral("buttUebernehmen"));
}

QPushButton* TeilerZielPage::closeButton() const {
    return control<QPushButton>(QStringLiteral("buttSchliessen"));
}

QList<QStringList> TeilerZielPage::rows() const {
    const QTableWidget* table = pairs();
    QList<QStringList> texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* cell = table->item(r, c);
            row.append(cell != nullptr ? cell->text() : QString());
        }
        texts.append(row);
    }
    return texts;
}

void TeilerZielPage::enter(const QString& uEingang, const QString& uZiel) const {
    typeInto(inputVoltage(), uEingang);
    typeInto(wantedVoltage(), uZiel);
}

namespace {

QPoint middleOfRow(const QTableWidget* table, int row) {
    return table->visualRect(table->model()->index(row, 0)).center();
}

}  // namespace

void TeilerZielPage::clickRow(int row) const {
    QTableWidget* table = pairs();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, middleOfRow(table, row));
}

void TeilerZielPage::doubleClickRow(int row) const {
    QTableWidget* table = pairs();
    doubleClick(table->viewport(), middleOfRow(table, row));
}

}  // namespace brisko::ui::testing
