#include "window_helpers.h"

#include <cmath>
#include <utility>

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWidget>

#include "calc_error.h"
#include "messages.h"

// The resource file is compiled into the static library; a reference from
// here keeps the linker from dropping it.
static void initBriskoResources() {
    Q_INIT_RESOURCE(brisko);
}

namespace brisko::ui {
namespace {

MessageBoxHook& messageBoxHook() {
    static MessageBoxHook hook;
    return hook;
}

void ensureResources() {
    static const bool done = [] {
        initBriskoResources();
        return true;
    }();
    (void)done;
}

}  // namespace

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void placeWidget(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

QLabel* addLabel(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name.toString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QGroupBox* addFrame(QWidget* parent, QAnyStringView name, const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name.toString());
    return frame;
}

QLineEdit* addTextField(QWidget* parent, QAnyStringView name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name.toString());
    return field;
}

QPushButton* addButton(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name.toString());
    button->setAutoDefault(false);
    return button;
}

void setClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            screen->availableGeometry()));
}

QFont designFont(const QStringList& families, qreal pointSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QIcon clockIcon() {
    ensureResources();
    QIcon icon;
    for (const char* file :
         {":/clock-16.png", ":/clock-32.png", ":/clock-48.png", ":/clock-256.png"}) {
        icon.addFile(QString::fromLatin1(file));
    }
    return icon;
}

QIcon bulbIcon() {
    ensureResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/bulb-16.png"));
    icon.addFile(QStringLiteral(":/bulb-32.png"));
    return icon;
}

QIcon questionIcon() {
    ensureResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/question-red-16.png"));
    icon.addFile(QStringLiteral(":/question-red-32.png"));
    return icon;
}

QPixmap decodePicture(const QString& file, QSize area, PictureFit fit, qreal devicePixelRatio) {
    ensureResources();
    QImageReader reader(file);
    QSize shown = area;
    if (fit == PictureFit::NaturalSize) {
        const QRect visible(QPoint(0, 0), area.boundedTo(reader.size()));
        reader.setClipRect(visible);
        shown = visible.size();
    }
    const QSize devicePixels(static_cast<int>(std::lround(shown.width() * devicePixelRatio)),
                             static_cast<int>(std::lround(shown.height() * devicePixelRatio)));
    if (fit == PictureFit::ScaleToArea || devicePixels != shown) {
        reader.setScaledSize(devicePixels);
    }
    reader.setQuality(100);  // smooth scaling
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toStdString(const QString& text) {
    return text.toStdString();
}

void setMessageBoxHook(MessageBoxHook hook) {
    messageBoxHook() = std::move(hook);
}

void showMessage(QWidget* parent, const std::string& text) {
    QMessageBox box(parent);
    box.setWindowTitle(kProgramTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (const MessageBoxHook& hook = messageBoxHook()) {
        hook(box);
    } else {
        box.exec();
    }
}

void runUserAction(QWidget* window, const std::function<void()>& action) {
    try {
        action();
    } catch (const CalcError& error) {
        showMessage(window, ErrorMessage(error.kind()));
    }
}

bool installGermanTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace brisko::ui
