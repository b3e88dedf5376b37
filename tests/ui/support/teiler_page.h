// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// The divider window as its tests see it: the voltage, R1 to R6, the result
// labels, and the moves of its user.

#include <tuple>

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>

#include "divider.h"
#include "frmSpannungsteiler.h"
#include "window_page.h"

namespace brisko::ui::testing {

class TeilerPage : public WindowPage {
  public:
    using WindowPage::WindowPage;

    // R1 to R6: the fields txtR_0 to txtR_5.
    static constexpr int kResistors = static_cast<int>(std::tuple_size_v<Widerstaende>);

    // The result labels: the total, the current, then U1 to U6.
    static const QStringList& resultNames();

    QLineEdit* voltage() const;            // txtUEingang
    QLineEdit* resistor(int k) const;      // txtR_0 to txtR_5
    QPushButton* calculateButton() const;  // buttRechne
    QList<QLabel*> resultLabels() const;

    QStringList resistorTexts() const;
    // The results as shown, in the order of resultNames().
    QStringList results() const;

    // Types the texts of R1 to R6, then the voltage.
    void enter(const QStringList& resistors, const QString& u) const;
    void press() const;
};

using ShownTeiler = ShownWindow<frmSpannungsteiler, TeilerPage>;

}  // namespace brisko::ui::testing
