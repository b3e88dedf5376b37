#pragma once

// Shared pieces of the window tests: recording message boxes, walking the
// focus chain, finding captions that do not fit their controls, reading
// the cut results and their tooltips, and where a window opened.

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "result_label.h"
#include "user_actions.h"

namespace brisko::ui::testing {

// What a message box looked like when the program handed it over.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    Qt::TextFormat format = Qt::AutoText;
};

// While it exists, message boxes are recorded instead of being run.
class MessageRecorder {
  public:
    MessageRecorder() {
        setMessageBoxHook([this](QMessageBox& box) {
            messages.append(ShownMessage{
                .title = box.windowTitle(),
                .text = box.text(),
                .buttons = box.standardButtons(),
                .icon = box.icon(),
                .modal = box.isModal(),
                .format = box.textFormat(),
            });
        });
    }
    ~MessageRecorder() { setMessageBoxHook({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList texts() const {
        QStringList result;
        for (const ShownMessage& message : messages) {
            result.append(message.text);
        }
        return result;
    }

    QList<ShownMessage> messages;
};

// While it exists, the questions for a name to save a file under are
// recorded instead of shown, and answered with `answer`: a path, or an empty
// text as from a user who cancels.
class SaveDialogAnswerer {
  public:
    explicit SaveDialogAnswerer(QString path = {}) : answer(std::move(path)) {
        setSaveFileDialogHook([this](QWidget*, const SaveFileQuestion& question) {
            questions.append(question);
            return answer;
        });
    }
    ~SaveDialogAnswerer() { setSaveFileDialogHook({}); }
    SaveDialogAnswerer(const SaveDialogAnswerer&) = delete;
    SaveDialogAnswerer& operator=(const SaveDialogAnswerer&) = delete;

    QString answer;
    QList<SaveFileQuestion> questions;
};

// A text of the core as a message box shows it: a carriage return is a line break.
inline QString shownText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The control that holds the keyboard focus, by name; a combo box's own line
// edit counts as the combo box.
inline QString focusedControl() {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")) {
            return widget->objectName();
        }
    }
    return {};
}

// Shows `window`, makes it the active one, and names the control with the
// focus and then, after each of `steps` presses of Tab, the next one.
inline QStringList walkFocusChain(QWidget* window, int steps) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return {QStringLiteral("<window not active>")};
    }
    QStringList names{focusedControl()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names.append(focusedControl());
    }
    return names;
}

// The named controls of `window` whose caption does not fit into them in
// their font: labels (wrapped or not), buttons, options and check boxes,
// frame titles, and combo boxes with their longest entry.
inline QStringList clippedCaptions(QWidget* window) {
    QStringList clipped;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_")) {
            continue;
        }
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) {
                continue;
            }
            const QRect area = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = metrics.boundingRect(
                QRect(area.left(), area.top(), area.width(), 10000), flags, label->text());
            if (needed.width() > area.width() || needed.height() > area.height()) {
                clipped.append(name);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->sizeHint().width() > button->width() ||
                metrics.height() > button->height()) {
                clipped.append(name);
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(frame->title()) > frame->width()) {
                clipped.append(name);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->sizeHint().width() > combo->width()) {
                clipped.append(name);
            }
        }
    }
    return clipped;
}

// Runs the application's event loop as the program's main function does and
// calls `steps` from inside it. True if the loop ended by itself (the program
// would have ended) within `timeoutMs`.
inline bool eventLoopEnds(const std::function<void()>& steps, int timeoutMs) {
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(timeoutMs);
    QTimer::singleShot(0, steps);
    return QApplication::exec() == 0;
}

// What keeps a screen reader from announcing `control` by `caption`, or an
// empty text: the caption is its buddy, the field has the label relation
// to it, and a text field takes the caption as its name. (A combo box on
// Linux is named by its text; its caption comes by the relation.)
inline QString announcementProblem(QLabel* caption, QWidget* control) {
    if (caption->buddy() != control) {
        return QStringLiteral("the caption is not the field's buddy");
    }
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control);
    if (field == nullptr) {
        return QStringLiteral("the field has no accessible interface");
    }
    bool labelled = false;
    for (const auto& relation : field->relations(QAccessible::Label)) {
        labelled = labelled || relation.first->object() == caption;
    }
    if (!labelled) {
        return QStringLiteral("the field has no label relation to its caption");
    }
    if (qobject_cast<QLineEdit*>(control) != nullptr &&
        field->text(QAccessible::Name) != caption->text()) {
        return QStringLiteral("the field is named \"%1\", not by its caption")
            .arg(field->text(QAccessible::Name));
    }
    return {};
}

// The first label of `window` that a screen reader would not read as what it
// shows (a label with an accessible name of its own), or an empty text. The
// pictures are named for what they show and are left out.
inline QString labelSpeakingProblem(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName() == u"Image1") {
            continue;
        }
        if (!label->accessibleName().isEmpty() ||
            QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) !=
                label->text()) {
            return label->objectName();
        }
    }
    return {};
}

// The tooltip that `widget` shows when the mouse rests on its middle, or an
// empty text if it shows none. A tooltip still open from before is closed
// first.
inline QString hoverToolTip(QWidget* widget) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("<a tooltip from before stays open>");
    }
    const QPoint middle = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// What keeps `label` from drawing its result visibly cut: a start of the
// result, "…", then `exponent` ("E-17", or nothing) whole. An empty text if
// nothing does.
inline QString visibleCutProblem(const ResultLabel* label, const QString& exponent) {
    const QString shown = label->shownText();
    const QString tail = QChar(0x2026) + exponent;
    if (!shown.endsWith(tail)) {
        return QStringLiteral("drawn as \"%1\", which does not end in \"%2\"").arg(shown, tail);
    }
    const QString kept = shown.chopped(tail.size());
    if (kept.isEmpty() || !label->text().startsWith(kept)) {
        return QStringLiteral("drawn as \"%1\", which does not start as \"%2\"")
            .arg(shown, label->text());
    }
    return {};
}

// The result labels of `window` that draw their result wider than their
// contents, so that its end is cut off without a mark.
inline QStringList resultsWiderThanTheirLabels(QWidget* window) {
    QStringList names;
    for (const ResultLabel* label : window->findChildren<ResultLabel*>()) {
        const qreal drawn = QFontMetricsF(label->font()).horizontalAdvance(label->shownText());
        if (drawn > label->contentsRect().width()) {
            names.append(label->objectName());
        }
    }
    return names;
}

// Where a shown top-level window lies in the free area of its screen: along
// each axis its frame fits in, in the middle, give or take a pixel; along an
// axis it does not fit in, from the area's left or top edge on. What is
// wrong, or an empty text.
inline QString placementProblem(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QStringList problems;
    const auto check = [&](QLatin1StringView axis, int start, int length, int areaStart,
                           int areaLength) {
        if (length > areaLength) {
            if (start != areaStart) {
                problems.append(QStringLiteral("%1: %2 px, larger than the area's %3 px, "
                                               "begins at %4, not at the area's edge %5")
                                    .arg(axis)
                                    .arg(length)
                                    .arg(areaLength)
                                    .arg(start)
                                    .arg(areaStart));
            }
            return;
        }
        const int before = start - areaStart;
        const int after = areaStart + areaLength - (start + length);
        if (std::abs(before - after) > 2) {
            problems.append(QStringLiteral("%1: %2 px before the frame, %3 px after it")
                                .arg(axis)
                                .arg(before)
                                .arg(after));
        }
    };
    check(QLatin1StringView("x"), frame.left(), frame.width(), area.left(), area.width());
    check(QLatin1StringView("y"), frame.top(), frame.height(), area.top(), area.height());
    return problems.join(QStringLiteral("; "));
}

// Counts the paint events the watched widgets receive.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(const QList<QWidget*>& watched) {
        for (QWidget* widget : watched) {
            widget->installEventFilter(this);
        }
    }

    // Lets every pending update be drawn; the paint events since the last call.
    int settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return std::exchange(painted, 0);
    }

    // The paint events since the last settle(), without letting anything be drawn.
    int sinceSettled() const { return painted; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++painted;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int painted = 0;
};

// A tool window shown for one test, deleted with the fixture unless the test
// closed it, and its controls by name.
template <class Window>
class ShownWindow {
  public:
    ShownWindow() : window(new Window) { window->show(); }
    ~ShownWindow() { delete window.data(); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    template <class W>
    W* control(const QString& name) const {
        W* found = window->template findChild<W*>(name);
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }

    QPointer<Window> window;
};

}  // namespace brisko::ui::testing
