// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "result_captions.h"

#include <QLabel>
#include <QStringList>

namespace brisko::ui {

void captionResults(std::span<const CaptionedResult> results) {
    // From the last pair back, each label goes right before the one after it.
    QLabel* next = nullptr;
    for (auto pair = results.rbegin(); pair != results.rend(); ++pair) {
        pair->caption->setBuddy(pair->result);
        if (next != nullptr) {
            pair->result->stackUnder(next);
        }
        pair->caption->stackUnder(pair->result);
        next = pair->caption;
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
