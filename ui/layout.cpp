// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/layout.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "ui/focus_frame.h"
#include "ui/font_configuration.h"
#include "ui/speed_measures.h"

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

// The letters and marks of the program's German texts that reach furthest
// above and below a line: capitals with umlauts, descenders, brackets and the
// low opening quotation mark.
constexpr QStringView kFarthestReaching = u"ÄÖÜgjpqy|()[]„“";

// How far, in logical pixels, a line of `font` draws beyond the line that its
// metrics give it, above and below, at `ratio` device pixels a logical one.
struct Overhang {
    int above = 0;
    int below = 0;
};

// Found in the pixels of the farthest-reaching letters drawn as a label
// draws its first line, once for each font and scale: the metrics do not tell
// it. A font may report an ascent below its accents (Tahoma at 200 % under
// Wine reports three quarters of its height), and at 200 % Qt draws with the
// glyphs of a font twice the size, whose extents are not twice the small
// one's. Drawn without the text shaper: glyphs alone need none, and the start
// window's bold caption then loads no OpenType tables (speed_measures.h).
Overhang overhangOf(const QFont& font, qreal ratio) {
    static QHash<QString, Overhang> known;
    const QString key = font.key() + QLatin1Char('@') + QString::number(ratio);
    if (const auto found = known.constFind(key); found != known.constEnd()) {
        return *found;
    }
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF metrics(unshaped);
    const QString letters = kFarthestReaching.toString();
    // The line as a label of a line's height holds it, in whole pixels, with
    // a line's height of room above and below it.
    const qreal line = std::ceil(metrics.height());
    const QRectF lineBox(line, line, metrics.horizontalAdvance(letters) + 2 * line, line);
    // Black on white in the format of a window's pixels, so that Qt draws
    // the glyphs it keeps for the window anyway.
    QImage canvas((QSizeF(lineBox.width() + 2 * line, 3 * line) * ratio).toSize(),
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(unshaped);
        painter.setPen(Qt::black);
        painter.drawText(lineBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, letters);
    }
    // Rows of device pixels with ink; the fringe of a smoothed edge, under a
    // quarter of the text's colour, is not seen.
    int first = -1;
    int last = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        if (std::any_of(row, row + canvas.width(),
                        [](QRgb pixel) { return qGray(pixel) <= 191; })) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    Overhang overhang;
    if (first >= 0) {
        const qreal top = lineBox.top() * ratio;
        const qreal bottom = lineBox.bottom() * ratio;
        overhang.above = int(std::ceil(std::max(0.0, top - first) / ratio));
        overhang.below = int(std::ceil(std::max(0.0, last + 1 - bottom) / ratio));
    }
    known.insert(key, overhang);
    return overhang;
}

// Keeps a label's text whole (addLabel): gives it room above and below its
// lines for what its font draws beyond them, and at least a line's height,
// once its font is final and whenever its font changes. Final is its font
// when it is first polished, before it is shown or laid out; but in a window
// that has the font configuration read at its first paint, the start window,
// only when the label is first drawn: measured earlier, the font would have
// the configuration read before the window is on screen (font_configuration.h).
// The label then grows, where it must, as it is first drawn, and by its font's
// metrics alone: the pixels of the letters (overhangOf) would cost the start
// window the memory of a first drawing on an image (bench/README.md). It
// lives as long as the label, and knows the caption whose line a result's
// text keeps (alignWithCaption).
class TextRoom : public QObject {
  public:
    explicit TextRoom(QLabel* label) : QObject(label), label(label) {
        label->installEventFilter(this);
    }

    void keepLineOf(const QLabel* captionBeside) {
        caption = captionBeside;
        if (state == State::Fitted) {
            fit();
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Polish:
                // Before the polish the frame, the margin and the font may still
                // change.
                state = readsFontConfigurationAtFirstPaint(label->window()) ? State::AtFirstDrawing
                                                                            : State::Fitted;
                if (state == State::Fitted) {
                    fit();
                }
                break;
            case QEvent::Paint:
                if (state == State::AtFirstDrawing) {
                    state = State::Fitted;
                    byMetricsAlone = true;
                    fit();
                }
                break;
            case QEvent::FontChange:
                if (state == State::Fitted) {
                    fit();
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void fit() {
        const Overhang overhang =
            byMetricsAlone ? Overhang{} : overhangOf(label->font(), label->devicePixelRatioF());
        const QFontMetricsF metrics(label->font(), label);
        const int line = int(std::ceil(metrics.height()));
        if (label->frameWidth() > 0) {
            // QFrame keeps its frame in the contents margins, at the label's
            // edge; the room lies inside it, in the margin.
            label->setMargin(std::max({label->margin(), overhang.above, overhang.below}));
            label->setMinimumHeight(2 * label->frameWidth() + 2 * label->margin() +
                                    indentAboveOrBelow() + line);
            return;
        }
        const int top = overhang.above + dropToCaption(metrics, overhang.above);
        label->setContentsMargins(0, top, 0, overhang.below);
        label->setMinimumHeight(2 * label->margin() + indentAboveOrBelow() + top + line +
                                overhang.below);
    }

    // The indent QLabel puts above or below a text aligned to the top or the
    // bottom: its own, or beside a frame half an "x" less the margin.
    int indentAboveOrBelow() const {
        int space = label->indent();
        if (space < 0 && label->frameWidth() > 0) {
            space = label->fontMetrics().horizontalAdvance(u'x') / 2 - label->margin();
        }
        const bool vertical = label->alignment() & (Qt::AlignTop | Qt::AlignBottom);
        return vertical ? std::max(0, space) : 0;
    }

    // How far below its own first line the text must stand to share the
    // caption's baseline; nothing for a label that stands as low as its
    // caption or lower. The caption keeps its text whole as this label does.
    int dropToCaption(const QFontMetricsF& metrics, int above) const {
        if (caption.isNull()) {
            return 0;
        }
        const QFont& font = caption->font();
        const qreal captionBaseline = caption->y() + caption->frameWidth() +
                                      overhangOf(font, caption->devicePixelRatioF()).above +
                                      caption->margin() +
                                      QFontMetricsF(font, caption.data()).ascent();
        const qreal ownBaseline = label->y() + above + label->margin() + metrics.ascent();
        return std::max(0, int(std::lround(captionBaseline - ownBaseline)));
    }

    enum class State { Unpolished, AtFirstDrawing, Fitted };

    QLabel* label;
    QPointer<const QLabel> caption;
    State state = State::Unpolished;
    bool byMetricsAlone = false;
};

template <class L>
L* setUpLabel(L* label, QAnyStringView name) {
    label->setObjectName(name.toString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <class L>
L* keepTextWhole(L* label) {
    new TextRoom(label);
    return label;
}

}  // namespace

QLabel* addLabel(QWidget* parent, QAnyStringView name, const QString& text) {
    return keepTextWhole(setUpLabel(new QLabel(text, parent), name));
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
    return keepTextWhole(label);
}

void alignWithCaption(QLabel* result, const QLabel* caption) {
    if (auto* room = result->findChild<TextRoom*>(QString(), Qt::FindDirectChildrenOnly)) {
        room->keepLineOf(caption);
    }
}

QLabel* addNote(QWidget* parent, QAnyStringView name, const QColor& background) {
    QLabel* note = setUpLabel(new QLabel(parent), name);
    note->setWordWrap(true);
    // The frame, not the colour alone, sets it apart from the captions.
    note->setFrameShape(QFrame::Box);
    note->setMargin(2);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    note->setPalette(palette);
    note->setAutoFillBackground(true);
    return keepTextWhole(note);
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
    // Outside a dialog Qt's buttons take Return only when asked to.
    button->setAutoDefault(true);
    showFocusClearly(button);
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
