// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/timer_program.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
#define BRISKO_HAVE_ICONV 1
#endif

namespace brisko {
namespace {

// The UTF-8 form of one code point, for the comparison with iconv where the
// C library has it (not MinGW's).
[[maybe_unused]] std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

struct Converted {
    const char* name;
    std::string_view utf8;
    std::string_view windows1252;
};

class ConvertsTest : public testing::TestWithParam<Converted> {};

TEST_P(ConvertsTest, OneBytePerCharacter) {
    EXPECT_EQ(ToWindows1252(GetParam().utf8), GetParam().windows1252);
}

const Converted kConverted[] = {
    {"Empty", "", ""},
    {"AsciiWithCrLf", "Do\r\nLoop\r\n", "Do\r\nLoop\r\n"},
    {"NulAndDel", std::string_view("a\0\x7F", 3), std::string_view("a\0\x7F", 3)},
    {"Umlauts", "für schöneren Namen, zuläßt", "f\xFCr sch\xF6neren Namen, zul\xE4\xDFt"},
    {"CapitalUmlauts", "ÄÖÜ", "\xC4\xD6\xDC"},
    {"NoBreakSpaceAndYDiaeresis", "\u00A0\u00FF", "\xA0\xFF"},
    {"EuroAndQuotes", "€ „x“ ‚y‘ «z»", "\x80 \x84x\x93 \x82y\x91 \xABz\xBB"},
    {"DashesEllipsisTrademark", "– — … ™", "\x96 \x97 \x85 \x99"},
    {"LettersOfTheHighCodes", "ŠšŽžŸŒœƒ", "\x8A\x9A\x8E\x9E\x9F\x8C\x9C\x83"},
};
INSTANTIATE_TEST_SUITE_P(Windows1252, ConvertsTest, testing::ValuesIn(kConverted),
                         [](const auto& info) { return info.param.name; });

struct Refused {
    const char* name;
    std::string_view utf8;
    std::size_t offset;
    char32_t codePoint;  // 0: no UTF-8
};

class RefusesTest : public testing::TestWithParam<Refused> {};

TEST_P(RefusesTest, NamesWhereAndWhat) {
    const Refused& c = GetParam();
    try {
        const std::string converted = ToWindows1252(c.utf8);
        FAIL() << "converted to " << converted.size() << " bytes";
    } catch (const Windows1252Error& error) {
        EXPECT_EQ(error.offset(), c.offset);
        EXPECT_EQ(error.codePoint(), c.codePoint);
        EXPECT_NE(std::string(error.what()).find(c.codePoint == 0 ? "UTF-8" : "Windows-1252"),
                  std::string::npos)
            << error.what();
    }
}

const Refused kRefused[] = {
    {"Arrow", "ab→", 2, 0x2192},
    {"AMacron", "Ā", 0, 0x0100},
    {"UndefinedCode81", "x\u0081", 1, 0x81},
    {"UndefinedCode9D", "\u009D", 0, 0x9D},
    {"Emoji", "ü\U0001F600", 2, 0x1F600},
    {"LoneContinuationByte", "a\x80", 1, 0},
    {"CutOffSequence", "a\xC3", 1, 0},
    {"OverlongSlash", "\xC0\xAF", 0, 0},
    {"OverlongThreeBytes", "\xE0\x80\xAF", 0, 0},
    {"Surrogate", "\xED\xA0\x80", 0, 0},
    {"BeyondUnicode", "\xF4\x90\x80\x80", 0, 0},
    {"BadSecondByte", "\xC3(", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Windows1252, RefusesTest, testing::ValuesIn(kRefused),
                         [](const auto& info) { return info.param.name; });

TEST(ToWindows1252, TheMessageNamesTheCharacter) {
    try {
        ToWindows1252("ab→");
        FAIL();
    } catch (const Windows1252Error& error) {
        EXPECT_STREQ(error.what(), "Das Zeichen U+2192 an Byte 3 gibt es in Windows-1252 nicht.");
    }
}

// Every generated program converts: each ä, ö, ü and ß becomes one byte,
// everything else stays as it is.
TEST(ToWindows1252, EveryListingConverts) {
    for (const bool beeper : {false, true}) {
        const std::string listing = makecode(TimerSetup{1, 256, 16000000, 3036, beeper});
        const std::string converted = ToWindows1252(listing);
        std::string expected;
        for (std::size_t i = 0; i < listing.size(); ++i) {
            const auto byte = static_cast<unsigned char>(listing[i]);
            if (byte < 0x80) {
                expected += listing[i];
            } else {
                ASSERT_EQ(byte, 0xC3) << "at " << i;  // ä, ö, ü and ß all start with C3
                expected += static_cast<char>(static_cast<unsigned char>(listing[++i]) + 0x40);
            }
        }
        EXPECT_EQ(converted, expected);
    }
}

#ifdef BRISKO_HAVE_ICONV
// The Basic Multilingual Plane against the C library's own table: the same
// byte for every character that it converts, and a refusal for every other
// one. (Beyond it the library drops the tag characters instead of refusing
// them; the refusal of four-byte characters is in the table above.)
TEST(ToWindows1252, AgreesWithIconv) {
    iconv_t cd = iconv_open("CP1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "the C library has no CP1252 converter";
    }
    int compared = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        std::string in = Utf8(c);
        char outBuffer[8] = {};
        char* inPtr = in.data();
        char* outPtr = outBuffer;
        std::size_t inLeft = in.size();
        std::size_t outLeft = sizeof outBuffer;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool iconvConverts =
            iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
        std::string ours;
        bool oursConverts = true;
        try {
            ours = ToWindows1252(Utf8(c));
        } catch (const Windows1252Error&) {
            oursConverts = false;
        }
        ASSERT_EQ(oursConverts, iconvConverts) << "U+" << std::hex << static_cast<unsigned>(c);
        if (iconvConverts) {
            ASSERT_EQ(ours, std::string(outBuffer, outPtr))
                << "U+" << std::hex << static_cast<unsigned>(c);
            ++compared;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(compared, 251);  // 256 codes less the five undefined ones
}
#endif

}  // namespace
}  // namespace brisko
