// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "main_page.h"

#include <QTest>

namespace brisko::ui::testing {

QPushButton* MainPage::timerButton() const {
    return control<QPushButton>(QStringLiteral("buttAVRTimer"));
}

QPushButton* MainPage::teilerButton() const {
    return control<QPushButton>(QStringLiteral("buttSpannungsteiler"));
}

void MainPage::openTimer() const {
    QTest::mouseClick(timerButton(), Qt::LeftButton);
}

void MainPage::openTeiler() const {
    QTest::mouseClick(teilerButton(), Qt::LeftButton);
}

}  // namespace brisko::ui::testing
