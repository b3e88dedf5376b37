// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "divider_page.h"

#include <QTest>

#include "context_menu.h"
#include "focus_chain.h"
#include "ui/frmTeilerZiel.h"

namespace brisko::ui::testing {

const QStringList& DividerPage::resultNames() {
    static const QStringList names = [] {
        QStringList list{"LabelRGesamt", "LabelIGesamt"};
        for (int k = 0; k < kResistors; ++k) {
            list.append(QStringLiteral("LabelUR_%1").arg(k));
        }
        return list;
    }();
    return names;
}

const QStringList& DividerPage::captionNames() {
    static const QStringList names = [] {
        QStringList list{"Label3", "Label4"};
        for (int k = 0; k < kResistors; ++k) {
            list.append(QStringLiteral("LabelUAbfall_%1").arg(k));
        }
        return list;
    }();
    return names;
}

QLineEdit* DividerPage::voltage() const {
    return control<QLineEdit>(QStringLiteral("txtUEingang"));
}

QLineEdit* DividerPage::resistor(int k) const {
    return control<QLineEdit>(QStringLiteral("txtR_%1").arg(k));
}

QPushButton* DividerPage::calculateButton() const {
    return control<QPushButton>(QStringLiteral("buttRechne"));
}

QPushButton* DividerPage::toolsButton() const {
    return control<QPushButton>(QStringLiteral("buttWeitereWerkzeuge"));
}

QList<QLabel*> DividerPage::resultLabels() const {
    QList<QLabel*> labels;
    for (const QString& name : resultNames()) {
        labels.append(control<QLabel>(name));
    }
    return labels;
}

QStringList DividerPage::resistorTexts() const {
    QStringList texts;
    for (int k = 0; k < kResistors; ++k) {
        texts.append(resistor(k)->text());
    }
    return texts;
}

QStringList DividerPage::results() const {
    QStringList texts;
    for (const QLabel* label : resultLabels()) {
        texts.append(label->text());
    }
    return texts;
}

void DividerPage::enter(const QStringList& resistors, const QString& u) const {
    for (int k = 0; k < kResistors; ++k) {
        typeInto(resistor(k), resistors.at(k));
    }
    typeInto(voltage(), u);
}

void DividerPage::press() const {
    QTest::mouseClick(calculateButton(), Qt::LeftButton);
}

QString DividerPage::teilerZielEntry() {
    return QStringLiteral("Widerstände für eine Wunschspannung …");
}

DividerDesignPage DividerPage::teilerZiel() const {
    return DividerDesignPage(window()->findChild<frmTeilerZiel*>());
}

namespace {

// The dialog once it is on screen, or a page without a window.
DividerDesignPage shownDialog(const DividerPage& divider) {
    QWidget* dialog = divider.teilerZiel().window();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return DividerDesignPage(nullptr);
    }
    return DividerDesignPage(dialog);
}

}  // namespace

DividerDesignPage DividerPage::openTeilerZielByKey() const {
    // The shortcut acts in the active window.
    if (!makeActive(window())) {
        return DividerDesignPage(nullptr);
    }
    QLineEdit* field = resistor(0);
    field->setFocus();
    QTest::keyClick(field, kTeilerZielKey);
    return shownDialog(*this);
}

DividerDesignPage DividerPage::openTeilerZielFromMenu() const {
    if (!chooseFromRightClickMenu(resultLabels().at(2), teilerZielEntry())) {
        return DividerDesignPage(nullptr);
    }
    return shownDialog(*this);
}

QLineEdit* DividerDesignPage::inputVoltage() const {
    return control<QLineEdit>(QStringLiteral("txtUEingang"));
}

QLineEdit* DividerDesignPage::wantedVoltage() const {
    return control<QLineEdit>(QStringLiteral("txtUZiel"));
}

QSpinBox* DividerDesignPage::series() const {
    return control<QSpinBox>(QStringLiteral("SpinReihe"));
}

QString DividerDesignPage::seriesName() const {
    return series()->text();
}

void DividerDesignPage::chooseSeries(const QString& name) const {
    // Typed over the name shown, as a user types a series.
    QSpinBox* box = series();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, name);
}

QLineEdit* DividerDesignPage::smallestTotal() const {
    return control<QLineEdit>(QStringLiteral("txtGesamtMin"));
}

QLineEdit* DividerDesignPage::largestTotal() const {
    return control<QLineEdit>(QStringLiteral("txtGesamtMax"));
}

QTableWidget* DividerDesignPage::pairs() const {
    return control<QTableWidget>(QStringLiteral("GridPaare"));
}

QLabel* DividerDesignPage::message() const {
    return control<QLabel>(QStringLiteral("LabelMeldung"));
}

QPushButton* DividerDesignPage::chooseButton() const {
    return control<QPushButton>(QStringLiteral("buttUebernehmen"));
}

QPushButton* DividerDesignPage::closeButton() const {
    return control<QPushButton>(QStringLiteral("buttSchliessen"));
}

QList<QStringList> DividerDesignPage::rows() const {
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

void DividerDesignPage::enter(const QString& uEingang, const QString& uZiel) const {
    typeInto(inputVoltage(), uEingang);
    typeInto(wantedVoltage(), uZiel);
}

namespace {

QPoint middleOfRow(const QTableWidget* table, int row) {
    return table->visualRect(table->model()->index(row, 0)).center();
}

}  // namespace

void DividerDesignPage::clickRow(int row) const {
    QTableWidget* table = pairs();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, middleOfRow(table, row));
}

void DividerDesignPage::doubleClickRow(int row) const {
    QTableWidget* table = pairs();
    doubleClick(table->viewport(), middleOfRow(table, row));
}

}  // namespace brisko::ui::testing
