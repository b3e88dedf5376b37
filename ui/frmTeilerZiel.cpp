// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/frmTeilerZiel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/divider_messages.h"
#include "core/e_series.h"
#include "core/messages.h"
#include "core/overloaded.h"
#include "ui/announced_label.h"
#include "ui/artwork.h"
#include "ui/choice_table.h"
#include "ui/context_entry.h"
#include "ui/layout.h"
#include "ui/marked_row.h"
#include "ui/speed_measures.h"
#include "ui/user_actions.h"
#include "ui/window_placement.h"

namespace brisko::ui {
namespace {

// The table's columns, left to right: the header and the width in twips.
struct Column {
    std::string_view title;
    int width;
};
constexpr std::array<Column, 6> kColumns = {{
    {"R oben (Ohm)", 1620},
    {"R unten (Ohm)", 1620},
    {"U aus (V)", 1200},
    {"Abweichung (mV)", 1920},
    {"Abweichung (%)", 1860},
    {"Strom (mA)", 1260},
}};
// The table's size in twips: its columns, the header and ten rows of the same
// height, and its frame of a pixel on each side.
constexpr int kRowHeight = 330;
constexpr int kTableWidth = 9480 + 30;
constexpr int kTableHeight = 11 * kRowHeight + 30;

// The texts of a row's cells, in the columns' order.
std::array<const std::string*, kColumns.size()> cells(const DividerDesignRow& row) {
    return {&row.rOben, &row.rUnten, &row.uAus, &row.abweichungMv, &row.abweichungProzent,
            &row.strom};
}

// The series by name. Up and Down step through them in the series' order, and
// a screen reader reads the name shown and hears it change: Qt's combo box
// that cannot be typed into tells it neither. A name typed whole is taken.
class SeriesBox : public QSpinBox {
  public:
    explicit SeriesBox(QWidget* parent) : QSpinBox(parent) {
        setRange(0, static_cast<int>(kAllESeries.size()) - 1);
    }

  protected:
    QString textFromValue(int value) const override {
        return toQString(std::string(ESeriesName(kAllESeries.at(static_cast<std::size_t>(value)))));
    }

    int valueFromText(const QString& text) const override {
        for (int series = minimum(); series <= maximum(); ++series) {
            if (text.compare(textFromValue(series), Qt::CaseInsensitive) == 0) {
                return series;
            }
        }
        return value();
    }

    QValidator::State validate(QString& input, int& /*position*/) const override {
        QValidator::State state = QValidator::Invalid;
        for (int series = minimum(); series <= maximum(); ++series) {
            const QString name = textFromValue(series);
            if (input.compare(name, Qt::CaseInsensitive) == 0) {
                input = name;
                return QValidator::Acceptable;
            }
            if (name.startsWith(input, Qt::CaseInsensitive)) {
                state = QValidator::Intermediate;
            }
        }
        return state;
    }
};

}  // namespace

frmTeilerZiel::frmTeilerZiel(const QString& uEingang, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTeilerZiel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Widerstände für eine Wunschspannung"));
    setWindowIcon(questionIcon());
    setClientSize(this, 9870, 6210);
    const DividerDesignInput defaults;

    // Controls in tab order, positions and sizes in twips. The captions stand
    // 60 twips lower than their fields, as in the divider window.
    Label1 = place(addLabel(this, "Label1", QStringLiteral("Eingangsspannung U (V):")), 180, 240,
                   2640, 255);
    txtUEingang = place(addTextField(this, "txtUEingang"), 2880, 180, 990, 285);
    Label2 = place(addLabel(this, "Label2", QStringLiteral("Gewünschte Spannung (V):")), 180, 600,
                   2640, 255);
    txtUZiel = place(addTextField(this, "txtUZiel"), 2880, 540, 990, 285);
    Label3 = place(addLabel(this, "Label3", QStringLiteral("E-Reihe:")), 180, 960, 2640, 255);
    SpinReihe = place(new SeriesBox(this), 2880, 900, 990, 315);
    Label4 =
        place(addLabel(this, "Label4", QStringLiteral("R gesamt ab (Ohm):")), 6180, 240, 2250, 255);
    txtGesamtMin = place(addTextField(this, "txtGesamtMin"), 8490, 180, 1200, 285);
    Label5 = place(addLabel(this, "Label5", QStringLiteral("R gesamt bis (Ohm):")), 6180, 600, 2250,
                   255);
    txtGesamtMax = place(addTextField(this, "txtGesamtMax"), 8490, 540, 1200, 285);
    std::array<std::string_view, kColumns.size()> headers;
    std::ranges::transform(kColumns, headers.begin(), &Column::title);
    GridPaare = place(addChoiceTable(this, "GridPaare",
                                     QStringLiteral("Die besten Widerstandspaare"), headers, 0),
                      180, 1440, kTableWidth, kTableHeight);
    LabelMeldung = place(addLabel(this, "LabelMeldung", QString()), 180, 5220, 7935, 810);
    buttUebernehmen = place(addButton(this, "buttUebernehmen", QStringLiteral("Übernehmen")), 8235,
                            5220, 1455, 375);
    buttSchliessen = place(addButton(this, "buttSchliessen", QStringLiteral("Schließen")), 8235,
                           5655, 1455, 375);
    setFocusOrder({txtUEingang, txtUZiel, SpinReihe, txtGesamtMin, txtGesamtMax, GridPaare,
                   buttUebernehmen, buttSchliessen});
    // The user comes for the wanted voltage; the input voltage is the
    // divider window's.
    txtUZiel->setFocus();

    Label1->setBuddy(txtUEingang);
    Label2->setBuddy(txtUZiel);
    Label3->setBuddy(SpinReihe);
    Label4->setBuddy(txtGesamtMin);
    Label5->setBuddy(txtGesamtMax);
    txtUEingang->setText(uEingang);
    txtGesamtMin->setText(toQString(defaults.gesamtMin));
    txtGesamtMax->setText(toQString(defaults.gesamtMax));

    SpinReihe->setObjectName(QStringLiteral("SpinReihe"));
    if (const auto series = ESeriesFromName(defaults.reihe)) {
        SpinReihe->setValue(static_cast<int>(
            std::find(kAllESeries.begin(), kAllESeries.end(), *series) - kAllESeries.begin()));
    }

    drawTextUnshaped(GridPaare);
    GridPaare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPaare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPaare->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridPaare->verticalHeader()->setDefaultSectionSize(twipsToPixels(kRowHeight));
    QHeaderView* header = GridPaare->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        GridPaare->setColumnWidth(static_cast<int>(column), twipsToPixels(kColumns[column].width));
    }

    LabelMeldung->setWordWrap(true);
    // A refusal is heard where the focus is, not only seen below the table.
    makeAnnounced(LabelMeldung);
    // A button of a dialog: Enter presses the one with the focus, and
    // "Übernehmen" anywhere else.
    buttUebernehmen->setAutoDefault(true);
    buttSchliessen->setAutoDefault(true);
    buttUebernehmen->setDefault(true);

    for (QLineEdit* field : {txtUEingang, txtUZiel, txtGesamtMin, txtGesamtMax}) {
        connect(field, &QLineEdit::textChanged, this, &frmTeilerZiel::Rechne);
    }
    connect(SpinReihe, &QSpinBox::valueChanged, this, &frmTeilerZiel::Rechne);
    takeOnDoubleClick(GridPaare, [this] { onUebernehmenClicked(); });
    connect(buttUebernehmen, &QPushButton::clicked, this, &frmTeilerZiel::onUebernehmenClicked);
    connect(buttSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The fields' own menus, the table's none.
    addContextMenuShortcut(this);

    Rechne();
    scrollWhenLargerThanScreen(this);
}

void frmTeilerZiel::Rechne() {
    if (txtUZiel->text().isEmpty()) {
        showMeldung(WantedVoltageMissingHint());
        return;
    }
    // The series shown, not a name half typed over it.
    const DividerDesignInput input{
        toStdString(txtUEingang->text()), toStdString(txtUZiel->text()),
        std::string(ESeriesName(kAllESeries.at(static_cast<std::size_t>(SpinReihe->value())))),
        toStdString(txtGesamtMin->text()), toStdString(txtGesamtMax->text())};
    std::visit(Overloaded{
                   [this](const std::vector<DividerDesignRow>& rows) { showPairs(rows); },
                   [this](const DividerDesignMessage& meldung) { showMeldung(meldung.text); },
                   [this](CalcErrorKind kind) { showMeldung(ErrorMessage(kind)); },
               },
               RunDividerDesign(input));
}

void frmTeilerZiel::showPairs(const std::vector<DividerDesignRow>& rows) {
    pairs = rows;
    GridPaare->setRowCount(static_cast<int>(pairs.size()));
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        const auto texts = cells(pairs[row]);
        for (std::size_t column = 0; column < texts.size(); ++column) {
            const int r = static_cast<int>(row);
            const int c = static_cast<int>(column);
            QTableWidgetItem* cell = GridPaare->item(r, c);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                GridPaare->setItem(r, c, cell);
            }
            cell->setText(toQString(*texts[column]));
        }
    }
    // The best pair is the one that Enter takes.
    markRow(GridPaare, 0);
    announce(LabelMeldung, QString());
    describeControls(QString());
    buttUebernehmen->setEnabled(true);
}

void frmTeilerZiel::showMeldung(const std::string& text) {
    pairs.clear();
    GridPaare->setRowCount(0);
    announce(LabelMeldung, messageText(text));
    describeControls(LabelMeldung->text());
    buttUebernehmen->setEnabled(false);
}

void frmTeilerZiel::describeControls(const QString& text) {
    // A screen reader reads the description of each control that the focus
    // comes to: the refusal is heard again where the user goes to change it.
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtUEingang, txtUZiel, SpinReihe, txtGesamtMin, txtGesamtMax, GridPaare}) {
        if (control->accessibleDescription() != text) {
            control->setAccessibleDescription(text);
        }
    }
}

void frmTeilerZiel::onUebernehmenClicked() {
    const int row = markedRow(GridPaare);
    if (row < 0 || static_cast<std::size_t>(row) >= pairs.size()) {
        return;
    }
    const DividerPressInput fields = DividerDesignFields(pairs[static_cast<std::size_t>(row)].paar,
                                                         toStdString(txtUEingang->text()));
    // Closed first: a message of the window's press then stands over the
    // window alone. The dialog is deleted only once the event loop runs again.
    accept();
    emit pairChosen(fields);
}

}  // namespace brisko::ui
