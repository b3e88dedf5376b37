// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "brisko_version.h"

namespace brisko::ui {

void setUpApplication() {
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(QStringLiteral(BRISKO_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kalmora.Brisko"));
}

bool installGermanTranslations(QApplication& app) {
    // The Windows program carries the file in its resources; elsewhere it
    // lies in Qt's translations folder.
    const QString folders[] = {QStringLiteral(":/i18n"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_de"), folder)) {
            QApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

void useGermanTranslations() {
    // Without the file, Qt's own texts stay English; the program still works.
    [[maybe_unused]] static const bool installed = installGermanTranslations(*qApp);
}

}  // namespace brisko::ui
