#include "window_helpers.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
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
#include "start_pictures.h"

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

SaveFileDialogHook& saveFileDialogHook() {
    static SaveFileDialogHook hook;
    return hook;
}

void ensureResources() {
    static const bool done = [] {
        initBriskoResources();
        return true;
    }();
    (void)done;
}

// The decoded icons. They go with the application object, while the toolkit
// that holds their pixels is still there.
struct DecodedIcons {
    QIcon clock;
    QIcon bulb;
    QIcon question;
};

DecodedIcons*& decodedIcons() {
    static DecodedIcons* icons = nullptr;
    return icons;
}

QIcon& decodedIconSlot(QIcon DecodedIcons::*which) {
    DecodedIcons*& icons = decodedIcons();
    if (icons == nullptr) {
        icons = new DecodedIcons;
        qAddPostRoutine([] { delete std::exchange(decodedIcons(), nullptr); });
    }
    return icons->*which;
}

QIcon decodedIcon(QIcon DecodedIcons::*which, std::initializer_list<const char*> files) {
    QIcon& icon = decodedIconSlot(which);
    if (icon.isNull()) {
        ensureResources();
        for (const char* file : files) {
            icon.addFile(QString::fromLatin1(file));
        }
    }
    return icon;
}

// A picture decoded when the program was built, in place: no copy.
QImage embeddedImage(const EmbeddedPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                  picture.width * 4, picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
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

QLabel* addResultLabel(QWidget* parent, QAnyStringView name, const QString& text,
                       const QColor& background) {
    QLabel* label = addLabel(parent, name, text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    drawTextUnshaped(label);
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
    drawOnWindowColour(field);
    return field;
}

QPushButton* addButton(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name.toString());
    button->setAutoDefault(false);
    return button;
}

void drawOnWindowColour(QWidget* control) {
    control->setBackgroundRole(QPalette::Window);
    control->setAutoFillBackground(true);
}

void drawTextUnshaped(QWidget* control) {
    QFont font = control->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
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
    // Qt chooses among them when the font is first drawn with, from the font
    // database it loads for the first text anyway; asking now would load it
    // before the window is on screen.
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QIcon clockIcon() {
    return decodedIcon(&DecodedIcons::clock,
                       {":/clock-16.png", ":/clock-32.png", ":/clock-48.png", ":/clock-256.png"});
}

// The start window's icon was decoded when the program was built: reading a
// PNG file at run time would load and ask every image format plugin first.
QIcon bulbIcon() {
    QIcon& icon = decodedIconSlot(&DecodedIcons::bulb);
    if (icon.isNull()) {
        for (const EmbeddedPicture* picture : {&kBulbIcon16, &kBulbIcon32}) {
            icon.addPixmap(QPixmap::fromImage(embeddedImage(*picture)));
        }
    }
    return icon;
}

QIcon questionIcon() {
    return decodedIcon(&DecodedIcons::question, {":/question-red-16.png", ":/question-red-32.png"});
}

void useProgramIcon() {
    if (QGuiApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(clockIcon());
    }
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
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));  // takes the pixels over
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QImage startBackground(QSize area, qreal devicePixelRatio) {
    const QImage cut = embeddedImage(kStartBackground);
    const QSize shown = area.boundedTo(cut.size());
    const QSize devicePixels(static_cast<int>(std::lround(shown.width() * devicePixelRatio)),
                             static_cast<int>(std::lround(shown.height() * devicePixelRatio)));
    if (shown == cut.size() && devicePixels == shown) {
        return cut;  // no copy: the pixels stay where the program holds them
    }
    QImage image = shown == cut.size() ? cut : cut.copy(QRect(QPoint(0, 0), shown));
    if (devicePixels != shown) {
        image = image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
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
    useProgramIcon();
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

void setSaveFileDialogHook(SaveFileDialogHook hook) {
    saveFileDialogHook() = std::move(hook);
}

QString askSaveFileName(QWidget* parent, const SaveFileQuestion& question) {
    if (const SaveFileDialogHook& hook = saveFileDialogHook()) {
        return hook(parent, question);
    }
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(question.filter);
    dialog.setDefaultSuffix(question.defaultSuffix);
    const QFileInfo suggestion(question.suggestion);
    dialog.setDirectory(suggestion.absolutePath());
    dialog.selectFile(suggestion.fileName());
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

void runUserAction(QWidget* window, const std::function<void()>& action) {
    try {
        action();
    } catch (const CalcError& error) {
        showMessage(window, ErrorMessage(error.kind()));
    }
}

bool installGermanTranslations(QApplication& app) {
    // The Windows program carries the file in its resources; elsewhere it
    // lies in Qt's translations folder.
    const QString folders[] = {QStringLiteral(":/i18n"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_de"), folder)) {
            QApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace brisko::ui
