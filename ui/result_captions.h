// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

#include <QString>

class QLabel;

namespace brisko::ui {

// A result label and the caption beside it.
struct CaptionedResult {
    QLabel* caption = nullptr;
    QLabel* result = nullptr;
};

// Has a screen reader read each result with its caption: the caption becomes
// its buddy, so that the result is labelled by it. The labels keep their
// place among their parent's objects: reordering them with stackUnder made
// the Windows program crash under Wine, in a heap free, with the divider
// window open.
void captionResults(std::span<const CaptionedResult> results);

// What a screen reader announces of `results`: "caption: result" for each,
// the caption without its trailing ":" or "=", joined by "; ".
QString resultsSummary(std::span<const CaptionedResult> results);

}  // namespace brisko::ui
