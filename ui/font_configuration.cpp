#include "font_configuration.h"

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

}  // namespace brisko::ui
