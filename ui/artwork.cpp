// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/artwork.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <QApplication>
#include <QImageReader>

#include "resources/start_pictures.h"

// The resource file is compiled into the static library; a reference from
// here keeps the linker from dropping it.
static void initBriskoResources() {
    Q_INIT_RESOURCE(brisko);
}

namespace brisko::ui {
namespace {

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

QIcon clockIcon() {
    return decodedIcon(&DecodedIcons::clock, {":/clock-16.png", ":/clock-24.png", ":/clock-32.png",
                                              ":/clock-48.png", ":/clock-256.png"});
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

// The question mark comes in three images, each at 32 and 16 pixels. The red
// one on a white disc is the icon as the window shows it; the white one on a
// green disc is the same icon highlighted, and the one in black and white the
// same icon disabled, where the toolkit draws those states.
QIcon questionIcon() {
    QIcon& icon = decodedIconSlot(&DecodedIcons::question);
    if (icon.isNull()) {
        ensureResources();
        const std::pair<QIcon::Mode, QLatin1StringView> images[] = {
            {QIcon::Normal, QLatin1StringView("red")},
            {QIcon::Active, QLatin1StringView("green")},
            {QIcon::Selected, QLatin1StringView("green")},
            {QIcon::Disabled, QLatin1StringView("bw")},
        };
        for (const auto& [mode, colours] : images) {
            for (const int size : {16, 32}) {
                icon.addFile(QStringLiteral(":/question-%1-%2.png").arg(colours).arg(size),
                             QSize(size, size), mode);
            }
        }
    }
    return icon;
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

}  // namespace brisko::ui
