// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/result_captions.h"

#include <QLabel>
#include <QStringList>

namespace brisko::ui {

void captionResults(std::span<const CaptionedResult> results) {
    for (const CaptionedResult& pair : results) {
        pair.caption->setBuddy(pair.result);
    }
}

QString resultsSummary(std::span<const CaptionedResult> results) {
    QStringList parts;
    for (const CaptionedResult& pair : results) {
        QString caption = pair.caption->text().trimmed();
        while (caption.endsWith(u':') || caption.endsWith(u'=')) {
            caption.chop(1);
        }
        parts.append(caption.trimmed() + QStringLiteral(": ") + pair.result->text());
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace brisko::ui
