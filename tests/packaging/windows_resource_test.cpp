// Reads the compiled resources of Brisko.exe (a .res file that MinGW's windres
// makes from the configured brisko.rc) and checks what Windows shows under
// Properties > Details and as the program icon, so that a mistake in the
// resource script shows up here and not only on a Windows build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "brisko_version.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kGermanGermany = 0x0407;
constexpr std::uint16_t kUnicodeCodePage = 1200;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint16_t u16(const Bytes& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) {
        throw std::out_of_range("16-bit read past the end at " + std::to_string(at));
    }
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t u32(const Bytes& bytes, std::size_t at) {
    return u16(bytes, at) | (static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16);
}

std::size_t align4(std::size_t n) {
    return (n + 3) & ~std::size_t{3};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads a zero-terminated UTF-16LE string that must end before `end`;
// `at` moves past the terminating zero. Returns UTF-8.
std::string readUtf16z(const Bytes& bytes, std::size_t& at, std::size_t end) {
    std::string out;
    for (;;) {
        if (at + 2 > end) {
            throw std::out_of_range("unterminated string");
        }
        char32_t c = u16(bytes, at);
        at += 2;
        if (c == 0) {
            return out;
        }
        if (c >= 0xD800 && c < 0xDC00 && at + 2 <= end) {
            const char32_t low = u16(bytes, at);
            if (low >= 0xDC00 && low < 0xE000) {
                at += 2;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        appendUtf8(out, c);
    }
}

// A resource type or name: a number, or a string.
struct ResourceId {
    std::uint16_t number = 0;
    std::string name;
    bool isNumber(std::uint16_t n) const { return name.empty() && number == n; }
    std::string text() const { return name.empty() ? std::to_string(number) : name; }
};

ResourceId readId(const Bytes& bytes, std::size_t& at, std::size_t end) {
    ResourceId id;
    if (u16(bytes, at) == 0xFFFF) {
        id.number = u16(bytes, at + 2);
        at += 4;
    } else {
        id.name = readUtf16z(bytes, at, end);
    }
    return id;
}

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    Bytes data;
};

// A 32-bit .res file: a sequence of entries, each a header (data size, header
// size, type, name, flags, language) and the data, both 32-bit aligned.
std::vector<Resource> readResFile(const Bytes& file) {
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t dataSize = u32(file, at);
        const std::size_t headerSize = u32(file, at + 4);
        const std::size_t dataStart = at + headerSize;
        if (headerSize < 16 || dataStart + dataSize > file.size()) {
            throw std::out_of_range("resource entry past the end of the file");
        }
        std::size_t p = at + 8;
        Resource resource;
        resource.type = readId(file, p, dataStart);
        resource.name = readId(file, p, dataStart);
        p = align4(p);
        // DataVersion (4 bytes), MemoryFlags (2), LanguageId (2), ...
        resource.language = u16(file, p + 6);
        resource.data.assign(file.begin() + static_cast<std::ptrdiff_t>(dataStart),
                             file.begin() + static_cast<std::ptrdiff_t>(dataStart + dataSize));
        at = align4(dataStart + dataSize);
        // The first entry (type 0, no data) only marks the file as a 32-bit one.
        if (!resource.type.isNumber(0)) {
            resources.push_back(std::move(resource));
        }
    }
    return resources;
}

// One node of the VS_VERSIONINFO tree: length, value length, type (1 text,
// 0 binary), key, value, children.
struct VersionNode {
    std::string key;
    std::uint16_t type = 0;
    std::string text;
    Bytes binary;
    std::vector<VersionNode> children;

    const VersionNode& child(const std::string& childKey) const {
        for (const VersionNode& c : children) {
            if (c.key == childKey) {
                return c;
            }
        }
        throw std::runtime_error("no block \"" + childKey + "\" in \"" + key + "\"");
    }
};

VersionNode readVersionNode(const Bytes& bytes, std::size_t at, std::size_t limit) {
    const std::size_t length = u16(bytes, at);
    const std::size_t valueLength = u16(bytes, at + 2);
    const std::size_t end = at + length;
    if (length < 6 || end > limit) {
        throw std::out_of_range("version block past its parent");
    }
    VersionNode node;
    node.type = u16(bytes, at + 4);
    std::size_t p = at + 6;
    node.key = readUtf16z(bytes, p, end);
    p = align4(p);
    if (valueLength > 0) {
        if (node.type == 1) {
            // Compilers disagree whether the length counts characters or
            // bytes; the text ends at its zero either way.
            node.text = readUtf16z(bytes, p, end);
        } else {
            if (p + valueLength > end) {
                throw std::out_of_range("version value past its block");
            }
            node.binary.assign(bytes.begin() + static_cast<std::ptrdiff_t>(p),
                               bytes.begin() + static_cast<std::ptrdiff_t>(p + valueLength));
            p += valueLength;
        }
    }
    for (p = align4(p); p < end; p = align4(p + u16(bytes, p))) {
        if (u16(bytes, p) == 0) {
            throw std::out_of_range("empty version block");
        }
        node.children.push_back(readVersionNode(bytes, p, end));
    }
    return node;
}

// "1.0" -> {1, 0, 0, 0}: Windows keeps four numbers, missing ones are 0.
std::vector<std::uint16_t> fourVersionNumbers(const std::string& version) {
    std::vector<std::uint16_t> numbers;
    std::istringstream in(version);
    std::string part;
    while (std::getline(in, part, '.')) {
        numbers.push_back(static_cast<std::uint16_t>(std::stoul(part)));
    }
    numbers.resize(4, 0);
    return numbers;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Read once; a missing or broken file fails each test with its reason.
const std::vector<Resource>& resources() {
    static const std::vector<Resource> all = readResFile(readFile(BRISKO_RES_FILE));
    return all;
}

std::vector<const Resource*> ofType(std::uint16_t type) {
    std::vector<const Resource*> found;
    for (const Resource& r : resources()) {
        if (r.type.isNumber(type)) {
            found.push_back(&r);
        }
    }
    return found;
}

VersionNode versionInfo() {
    const auto versions = ofType(kRtVersion);
    if (versions.size() != 1) {
        throw std::runtime_error("expected one version resource, found " +
                                 std::to_string(versions.size()));
    }
    const Bytes& data = versions.front()->data;
    return readVersionNode(data, 0, data.size());
}

const VersionNode& stringTable(const VersionNode& info) {
    const VersionNode& fileInfo = info.child("StringFileInfo");
    if (fileInfo.children.size() != 1) {
        throw std::runtime_error("expected one string table");
    }
    return fileInfo.children.front();
}

TEST(WindowsResource, HoldsTheVersionTheIconGroupAndItsImagesAllInGerman) {
    ASSERT_EQ(ofType(kRtVersion).size(), 1u);
    ASSERT_EQ(ofType(kRtGroupIcon).size(), 1u);
    EXPECT_EQ(ofType(kRtGroupIcon).front()->name.name, "IDI_ICON1");
    EXPECT_EQ(ofType(kRtIcon).size(), 2u);
    for (const Resource& r : resources()) {
        EXPECT_EQ(r.language, kGermanGermany)
            << "resource type " << r.type.text() << ", name " << r.name.text();
    }
}

TEST(WindowsResource, FixedFileInfoCarriesTheProjectVersionForAnApplication) {
    const VersionNode info = versionInfo();
    EXPECT_EQ(info.key, "VS_VERSION_INFO");
    ASSERT_EQ(info.binary.size(), 52u) << "VS_FIXEDFILEINFO";
    const Bytes& fixed = info.binary;
    EXPECT_EQ(u32(fixed, 0), 0xFEEF04BDu) << "signature";

    const auto n = fourVersionNumbers(BRISKO_PROJECT_VERSION);
    const std::uint32_t ms = (static_cast<std::uint32_t>(n[0]) << 16) | n[1];
    const std::uint32_t ls = (static_cast<std::uint32_t>(n[2]) << 16) | n[3];
    EXPECT_EQ(u32(fixed, 8), ms) << "FILEVERSION, first two numbers";
    EXPECT_EQ(u32(fixed, 12), ls) << "FILEVERSION, last two numbers";
    EXPECT_EQ(u32(fixed, 16), ms) << "PRODUCTVERSION, first two numbers";
    EXPECT_EQ(u32(fixed, 20), ls) << "PRODUCTVERSION, last two numbers";
    EXPECT_EQ(u32(fixed, 28), 0u) << "FILEFLAGS: no debug or prerelease build";
    EXPECT_EQ(u32(fixed, 32), 0x40004u) << "FILEOS: VOS_NT_WINDOWS32";
    EXPECT_EQ(u32(fixed, 36), 1u) << "FILETYPE: VFT_APP";
}

TEST(WindowsResource, StringTableIsGermanWithUnicodeTexts) {
    const VersionNode info = versionInfo();
    EXPECT_EQ(upper(stringTable(info).key), "040704B0");
}

TEST(WindowsResource, StringValuesNameBriskoAndItsVersion) {
    const std::map<std::string, std::string> expected = {
        {"CompanyName", "Kalmora"},
        {"FileDescription", "Rechner für AVR-Timer und Spannungsteiler"},
        {"FileVersion", BRISKO_VERSION_TEXT},
        {"InternalName", "Brisko"},
        {"LegalCopyright", "© 2026 Brisko-Entwickler"},
        {"OriginalFilename", "Brisko.exe"},
        {"ProductName", "Brisko"},
        {"ProductVersion", BRISKO_VERSION_TEXT},
    };
    std::map<std::string, std::string> actual;
    const VersionNode info = versionInfo();
    for (const VersionNode& value : stringTable(info).children) {
        EXPECT_EQ(value.type, 1) << value.key << " is not stored as text";
        EXPECT_TRUE(actual.emplace(value.key, value.text).second) << value.key << " twice";
    }
    EXPECT_EQ(actual, expected);
}

TEST(WindowsResource, TranslationIsGermanInCodePage1200) {
    const VersionNode info = versionInfo();
    const VersionNode& translation = info.child("VarFileInfo").child("Translation");
    ASSERT_EQ(translation.binary.size(), 4u);
    EXPECT_EQ(u16(translation.binary, 0), kGermanGermany);
    EXPECT_EQ(u16(translation.binary, 2), kUnicodeCodePage);
}

// GRPICONDIR: reserved, type 1, count; then per image width, height, colour
// count, reserved, planes, bits per pixel, size and the id of the RT_ICON.
TEST(WindowsResource, IconGroupHolds32And16PixelImagesIn16Colours) {
    const Bytes& group = ofType(kRtGroupIcon).front()->data;
    ASSERT_GE(group.size(), 6u);
    EXPECT_EQ(u16(group, 0), 0);
    EXPECT_EQ(u16(group, 2), 1) << "icon, not cursor";
    const std::size_t count = u16(group, 4);
    ASSERT_EQ(count, 2u);
    ASSERT_EQ(group.size(), 6 + 14 * count);

    const std::size_t expectedSizes[] = {32, 16};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 14 * i;
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(group[e], expectedSizes[i]) << "width";
        EXPECT_EQ(group[e + 1], expectedSizes[i]) << "height";
        EXPECT_EQ(group[e + 2], 16) << "colours";
        EXPECT_EQ(u16(group, e + 6), 4) << "bits per pixel";

        // The image itself: a BITMAPINFOHEADER with the same size and depth
        // (the height counts the colour and the mask rows).
        const std::uint16_t id = u16(group, e + 12);
        const Resource* image = nullptr;
        for (const Resource* r : ofType(kRtIcon)) {
            if (r->name.isNumber(id)) {
                image = r;
            }
        }
        ASSERT_NE(image, nullptr) << "no RT_ICON " << id;
        EXPECT_EQ(image->data.size(), u32(group, e + 8));
        EXPECT_EQ(u32(image->data, 4), expectedSizes[i]);
        EXPECT_EQ(u32(image->data, 8), 2 * expectedSizes[i]);
        EXPECT_EQ(u16(image->data, 14), 4);
    }
}

// The images are those of resources/clock.ico, byte for byte.
TEST(WindowsResource, IconImagesAreThoseOfTheClockIcon) {
    const Bytes ico = readFile(BRISKO_ICO_FILE);
    const std::size_t count = u16(ico, 4);
    ASSERT_EQ(count, 2u);
    const auto images = ofType(kRtIcon);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        const std::size_t size = u32(ico, e + 8);
        const std::size_t offset = u32(ico, e + 12);
        ASSERT_LE(offset + size, ico.size());
        const Bytes image(ico.begin() + static_cast<std::ptrdiff_t>(offset),
                          ico.begin() + static_cast<std::ptrdiff_t>(offset + size));
        EXPECT_TRUE(std::any_of(images.begin(), images.end(),
                                [&](const Resource* r) { return r->data == image; }))
            << "image " << i << " of clock.ico (" << int{ico[e]} << " px) is not in the resource";
    }
}

}  // namespace
