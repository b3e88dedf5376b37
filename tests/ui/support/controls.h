// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// A window's controls by name, and typing into them as a user types.

#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace brisko::ui::testing {

// The control named `name` in `window`. A test cannot go on without it.
template <class W>
W* control(const QWidget* window, const QString& name) {
    W* found = window->findChild<W*>(name);
    if (found == nullptr) {
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    }
    return found;
}

// Types `text` into `field` key by key, a character beyond ASCII as a key
// that brings it in (as a keyboard layout or an input method does).
void typeKeys(QWidget* field, const QString& text);

// Replaces what `field` holds by `text`: selects it all, deletes it with the
// Delete key and types `text`. It selects without Ctrl+A, four key events
// more, as the soak types thousands of times.
void typeInto(QLineEdit* field, const QString& text);

// Double-clicks `widget` at `at` as a mouse does: press, release, then the
// second press, which comes as the double click, and its release.
// QTest::mouseDClick sends the double click alone.
void doubleClick(QWidget* widget, QPoint at);

}  // namespace brisko::ui::testing
