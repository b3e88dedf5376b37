// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/focus_frame.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace brisko::ui {
namespace {

// Logical pixels; Qt's scaling makes them device pixels.
constexpr int kOutlineWidth = 2;

double relativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92
                                   : std::pow((static_cast<double>(channel) + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Black or white, whichever stands out more from `background`.
QColor outlineOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

// The application's style with a solid focus outline for the widgets given
// to it; everything else it leaves to the application's style.
class FocusFrameStyle : public QProxyStyle {
  public:
    // A style of the application's kind of its own: a proxy owns its base.
    FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setObjectName(QStringLiteral("focusFrameStyle"));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect || !(option->state & State_HasFocus)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
            return;  // drawn with the button, below: Fusion draws no focus frame for one
        }
        // A cell lies on the view's base, or on the mark where selected.
        const QColor background = option->palette.color(
            (option->state & State_Selected) ? QPalette::Highlight : QPalette::Base);
        drawOutline(painter, option->rect, background);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // On the button's edge, clear of its text at every scale.
            drawOutline(painter, option->rect, option->palette.color(QPalette::Button));
        }
    }

  private:
    static void drawOutline(QPainter* painter, const QRect& r, const QColor& background) {
        const QColor outline = outlineOn(background);
        const int w = std::min({kOutlineWidth, r.width() / 2, r.height() / 2});
        painter->save();
        painter->fillRect(QRect(r.left(), r.top(), r.width(), w), outline);
        painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), outline);
        painter->fillRect(QRect(r.left(), r.top(), w, r.height()), outline);
        painter->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), outline);
        painter->restore();
    }
};

// One for the application, made with its first widget.
QStyle* focusFrameStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new FocusFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void showFocusClearly(QWidget* widget) {
    widget->setStyle(focusFrameStyle());
}

}  // namespace brisko::ui
