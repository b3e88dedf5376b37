// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The font configuration the program reads itself for the start window must
// match fonts exactly as the configuration of fontconfig's own first load.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/font_configuration.h"

namespace {

// The font file fontconfig chooses for a pattern such as "Arial Black:bold".
std::string chosenFile(FcConfig* config, const char* request) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    if (pattern == nullptr) {
        return {};
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return file;
}

int systemFontCount(FcConfig* config) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts == nullptr ? -1 : fonts->nfont;
}

}  // namespace

TEST(FontConfiguration, ChoosesTheFontsOfFontconfigsOwnLoad) {
    FcConfig* own = FcInitLoadConfigAndFonts();
    ASSERT_NE(own, nullptr);

    ASSERT_TRUE(brisko::ui::loadFontConfiguration());
    FcConfig* loaded = FcConfigGetCurrent();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded, own);

    EXPECT_GT(systemFontCount(own), 0);
    EXPECT_EQ(systemFontCount(loaded), systemFontCount(own));
    // The window fonts and their fallbacks, and the aliases the rules define.
    for (const char* request :
         {"MS Sans Serif", "MS Sans Serif:bold", "Arial Black:black", "Arimo",
          "Liberation Sans:bold", "DejaVu Sans", "sans-serif", "serif", "monospace", "Helvetica",
          "Arial", "Courier New", "Times New Roman", "Unknown Family"}) {
        const std::string expected = chosenFile(own, request);
        EXPECT_FALSE(expected.empty()) << request;
        EXPECT_EQ(chosenFile(loaded, request), expected) << request;
    }
    FcConfigDestroy(own);
}
