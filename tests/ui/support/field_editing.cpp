// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "field_editing.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "controls.h"

namespace brisko::ui::testing {

// The labels spell out the key sequences that edit() sends, so a change to one switch needs the
// same change in the other.
const char* editName(Edit how) {
    switch (how) {
        case Edit::Replace:
            return "select all, delete, type";
        case Edit::Overtype:
            return "select all, type over";
        case Edit::Append:
            return "End, type";
        case Edit::Prepend:
            return "Home, type";
        case Edit::Paste:
            return "select all, paste";
        case Edit::Clear:
            return "select all, delete";
    }
    return "";
}

namespace {

// Characters that a key press can bring in (a tab moves the focus instead).
bool typeable(const QString& text) {
    // Only code units below 0x20 are refused; an empty text passes, since none_of holds for an
    // empty range.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

// The dice are rolled only when neither an empty, a long nor an untypeable text has settled the
// choice, so the text also decides how many draws a run uses.
Edit chooseEdit(Dice& dice, const QString& before, const QString& text) {
    if (text.isEmpty()) {
        return Edit::Clear;
    }
    // Long texts are pasted, not typed key by key; so are characters that no
    // key press brings in.
    if (text.size() > 64 || !typeable(text)) {
        return Edit::Paste;
    }
    const int kind = dice.below(100);
    // The bounds are cumulative: over 0 to 99, 35 values replace, 20 overtype (35 to 54), 25
    // paste, 12 append and 8 prepend.
    if (kind < 35) {
        return Edit::Replace;
    }
    if (kind < 55) {
        return Edit::Overtype;
    }
    if (kind < 80) {
        return Edit::Paste;
    }
    // Appending or prepending keeps the field well below Qt's length limit.
    if (before.size() + text.size() > 4000) {
        return Edit::Replace;
    }
    return kind < 92 ? Edit::Append : Edit::Prepend;
}

// Returns the content expected afterwards, worked out from the old text and not read back from the
// field, so a caller can compare the two.
QString edit(QLineEdit* field, Edit how, const QString& text) {
    const QString before = field->text();
    switch (how) {
        case Edit::Clear:
        case Edit::Replace:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            typeKeys(field, text);
            return text;
        // The first key typed replaces the selection, which needs a non-empty text; chooseEdit()
        // picks Clear for an empty one.
        case Edit::Overtype:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeKeys(field, text);
            return text;
        case Edit::Append:
            QTest::keyClick(field, Qt::Key_End);
            typeKeys(field, text);
            return before + text;
        case Edit::Prepend:
            QTest::keyClick(field, Qt::Key_Home);
            typeKeys(field, text);
            return text + before;
        case Edit::Paste:
            // The clipboard must hold the text before Ctrl+V is sent; its earlier content is lost.
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return text;
    }
    return before;
}

// Counts code points, not UTF-16 units, so a surrogate pair is never split: "a😀" less 1 gives "a".
// A count beyond the length gives an empty text.
QString withoutLast(const QString& text, int count) {
    QList<uint> codePoints = text.toUcs4();
    codePoints.resize(std::max<qsizetype>(0, codePoints.size() - count));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}
}  // namespace brisko::ui::testing
