// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "ui/font_configuration.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#ifdef BRISKO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace brisko::ui {

#ifdef BRISKO_HAVE_FONTCONFIG

namespace {

bool namesCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr) {
        return false;
    }
    const bool found = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return found;
}

}  // namespace

bool loadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return false;
    }
    // Without a cache folder fontconfig's own load adds its defaults and
    // warns; that case is left to it.
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) == FcTrue &&
                        namesCacheFolder(config) && FcConfigBuildFonts(config) == FcTrue &&
                        FcConfigSetCurrent(config) == FcTrue;
    // FcConfigSetCurrent holds its own reference.
    FcConfigDestroy(config);
    return loaded;
}

#else

bool loadFontConfiguration() {
    return false;
}

#endif

void loadFontConfigurationOnce() {
    [[maybe_unused]] static const bool loaded = loadFontConfiguration();
}

namespace {

// The name of a window's watch while it waits.
constexpr QLatin1StringView kWaitingWatch("fontConfigurationAtFirstPaint");

// Sees the window's paint events before the window does: a window is drawn
// before its controls.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(QWidget* window) : QObject(window) {
        setObjectName(kWaitingWatch);
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            loadFontConfigurationOnce();
            watched->removeEventFilter(this);
            setObjectName(QString());
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void loadFontConfigurationAtFirstPaint(QWidget* window) {
    new FirstPaintWatch(window);
}

bool readsFontConfigurationAtFirstPaint(const QWidget* window) {
    return window->findChild<QObject*>(kWaitingWatch, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace brisko::ui
