// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "layout.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "speed_measures.h"

namespace brisko::ui {

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void placeWidget(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

void setClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void setFocusOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    if (controls.size() > 0) {
        (*controls.begin())->setFocus();
    }
}

QFont designFont(const QStringList& families, qreal pointSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    // Qt chooses among them when the font is first drawn with, from the font
    // database it loads for the first text anyway; asking now would load it
    // before the window is on screen.
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

namespace {

template <class L>
L* setUpLabel(L* label, QAnyStringView name) {
    label->setObjectName(name.toString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QLabel* addLabel(QWidget* parent, QAnyStringView name, const QString& text) {
    return setUpLabel(new QLabel(text, parent), name);
}

ResultLabel* addResultLabel(QWidget* parent, QAnyStringView name, const QString& text,
                            const QColor& background) {
    ResultLabel* label = setUpLabel(new ResultLabel(text, parent), name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    drawTextUnshaped(label);
    return label;
}

QLabel* addNote(QWidget* parent, QAnyStringView name, const QColor& background) {
    QLabel* note = addLabel(parent, name, QString());
    note->setWordWrap(true);
    // The frame, not the colour alone, sets it apart from the captions.
    note->setFrameShape(QFrame::Box);
    note->setMargin(2);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    note->setPalette(palette);
    note->setAutoFillBackground(true);
    return note;
}

QLabel* addPicture(QWidget* parent, QAnyStringView name, const QString& description) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name.toString());
    picture->setAccessibleName(description);
    return picture;
}

QGroupBox* addFrame(QWidget* parent, QAnyStringView name, const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name.toString());
    return frame;
}

QLineEdit* addTextField(QWidget* parent, QAnyStringView name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name.toString());
    drawOnWindowColour(field);
    return field;
}

QComboBox* addEditableList(QWidget* parent, QAnyStringView name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name.toString());
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    drawOnWindowColour(list);
    return list;
}

QPushButton* addButton(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name.toString());
    button->setAutoDefault(false);
    return button;
}

QPushButton* addCalculateButton(QWidget* parent, QAnyStringView name, const QString& text) {
    QPushButton* button = addButton(parent, name, text);
    drawOnWindowColour(button);
    return button;
}

QRadioButton* addOption(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name.toString());
    return option;
}

QCheckBox* addCheckBox(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name.toString());
    return box;
}

QPlainTextEdit* addListing(QWidget* parent, QAnyStringView name) {
    auto* listing = new QPlainTextEdit(parent);
    listing->setObjectName(name.toString());
    listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listing->setTabChangesFocus(true);
    const QFont own = listing->font();
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (own.pointSizeF() > 0) {
        fixed.setPointSizeF(own.pointSizeF());
    } else {
        fixed.setPixelSize(own.pixelSize());
    }
    listing->setFont(fixed);
    drawTextUnshaped(listing);
    // Redrawn whenever a program of another length comes in.
    drawOnWindowColour(listing->horizontalScrollBar());
    drawOnWindowColour(listing->verticalScrollBar());
    return listing;
}

}  // namespace brisko::ui
