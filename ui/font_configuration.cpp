#include "font_configuration.h"

#include <system_error>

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

std::optional<bool> fontconfigKnowsFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    FcFontSet* fonts = nullptr;
    if (pattern != nullptr && objects != nullptr &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())) ==
            FcTrue) {
        fonts = FcFontList(nullptr, pattern, objects);
    }
    std::optional<bool> known;
    if (fonts != nullptr) {
        known = fonts->nfont > 0;
        FcFontSetDestroy(fonts);
    }
    if (objects != nullptr) {
        FcObjectSetDestroy(objects);
    }
    if (pattern != nullptr) {
        FcPatternDestroy(pattern);
    }
    return known;
}

FontConfigurationLoader::FontConfigurationLoader() {
    try {
        worker_ = std::thread([] { loadFontConfiguration(); });
    } catch (const std::system_error&) {
        // No second thread: fontconfig loads its configuration when Qt asks.
    }
}

#else

bool loadFontConfiguration() {
    return false;
}

std::optional<bool> fontconfigKnowsFamily(const std::string&) {
    return std::nullopt;
}

FontConfigurationLoader::FontConfigurationLoader() = default;

#endif

FontConfigurationLoader::~FontConfigurationLoader() {
    wait();
}

void FontConfigurationLoader::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace brisko::ui
