// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core_texts.h"

#include "core/windows1252.h"

namespace brisko::ui::testing {

std::string toStd(const QString& text) {
    return text.toUtf8().toStdString();
}

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString shownText(const std::string& text) {
    return fromStd(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString shownProgram(const TimerSetup& setup) {
    return fromStd(makecode(setup)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QByteArray savedBytes(const std::string& program) {
    return QByteArray::fromStdString(ToWindows1252(program));
}

QStringList pressResults(const DividerPressInput& felder) {
    const DividerPressResult press = RunDividerPress(felder);
    QStringList results;
    if (const std::string* rGesamt = press.rGesamt()) {
        results.append(fromStd(*rGesamt));
    }
    if (const std::string* iGesamt = press.iGesamt()) {
        results.append(fromStd(*iGesamt));
    }
    for (const std::string& u : press.uR()) {
        results.append(fromStd(u));
    }
    return results;
}

QList<QStringList> shownPairs(const std::vector<DividerDesignRow>& zeilen) {
    QList<QStringList> rows;
    for (const DividerDesignRow& z : zeilen) {
        rows.append({fromStd(z.rOben), fromStd(z.rUnten), fromStd(z.uAus), fromStd(z.abweichungMv),
                     fromStd(z.abweichungProzent), fromStd(z.strom)});
    }
    return rows;
}

}  // namespace brisko::ui::testing
