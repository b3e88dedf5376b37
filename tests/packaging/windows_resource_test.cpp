// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Reads the compiled resources of Brisko.exe and brisko-cli.exe (.res files
// that MinGW's windres makes from the configured resource scripts) and the
// program icon clock.ico, and checks what Windows shows under Properties >
// Details and as the program's icon, so that a mistake in the resource
// script or the icon shows up here and not only on a Windows build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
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
constexpr std::uint16_t kRtManifest = 24;
// CREATEPROCESS_DEFAULT_MANIFEST_RESOURCE_ID: the manifest Windows reads when
// it starts the program.
constexpr std::uint16_t kProgramManifestId = 1;
constexpr std::uint16_t kGermanGermany = 0x0407;
constexpr std::uint16_t kUnicodeCodePage = 1200;

// The sizes of the program icon's images, in pixels, as Windows shows them:
// 16 to 48 in lists, menus and on the taskbar, 256 in Explorer's large views.
constexpr std::size_t kIconSizes[] = {16, 24, 32, 48, 256};
constexpr std::size_t kIconImages = std::size(kIconSizes);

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

// One Windows program: its compiled resources and the names its version data
// must give.
struct Program {
    const char* resFile;
    const char* originalFilename;
    const char* internalName;
    const char* description;
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.originalFilename;
}

const Program kPrograms[] = {
    {BRISKO_RES_FILE, "Brisko.exe", "Brisko", "Rechner für AVR-Timer und Spannungsteiler"},
    {BRISKO_CLI_RES_FILE, "brisko-cli.exe", "brisko-cli",
     "Rechner für AVR-Timer und Spannungsteiler, für Terminal und Skripte"},
};

// Read once for each file; a missing or broken file fails each test with its
// reason.
const std::vector<Resource>& resourcesOf(const std::string& resFile) {
    static std::map<std::string, std::vector<Resource>> all;
    auto found = all.find(resFile);
    if (found == all.end()) {
        found = all.emplace(resFile, readResFile(readFile(resFile))).first;
    }
    return found->second;
}

class WindowsResource : public testing::TestWithParam<Program> {
  protected:
    const std::vector<Resource>& resources() const { return resourcesOf(GetParam().resFile); }

    std::vector<const Resource*> ofType(std::uint16_t type) const {
        std::vector<const Resource*> found;
        for (const Resource& r : resources()) {
            if (r.type.isNumber(type)) {
                found.push_back(&r);
            }
        }
        return found;
    }

    VersionNode versionInfo() const {
        const auto versions = ofType(kRtVersion);
        if (versions.size() != 1) {
            throw std::runtime_error("expected one version resource, found " +
                                     std::to_string(versions.size()));
        }
        const Bytes& data = versions.front()->data;
        return readVersionNode(data, 0, data.size());
    }
};

const VersionNode& stringTable(const VersionNode& info) {
    const VersionNode& fileInfo = info.child("StringFileInfo");
    if (fileInfo.children.size() != 1) {
        throw std::runtime_error("expected one string table");
    }
    return fileInfo.children.front();
}

TEST_P(WindowsResource, HoldsTheVersionTheIconGroupAndItsImagesAllInGerman) {
    ASSERT_EQ(ofType(kRtVersion).size(), 1u);
    ASSERT_EQ(ofType(kRtManifest).size(), 1u);
    ASSERT_EQ(ofType(kRtGroupIcon).size(), 1u);
    EXPECT_EQ(ofType(kRtGroupIcon).front()->name.name, "IDI_ICON1");
    EXPECT_EQ(ofType(kRtIcon).size(), kIconImages);
    for (const Resource& r : resources()) {
        EXPECT_EQ(r.language, kGermanGermany)
            << "resource type " << r.type.text() << ", name " << r.name.text();
    }
}

TEST_P(WindowsResource, FixedFileInfoCarriesTheProjectVersionForAnApplication) {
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

TEST_P(WindowsResource, StringTableIsGermanWithUnicodeTexts) {
    const VersionNode info = versionInfo();
    EXPECT_EQ(upper(stringTable(info).key), "040704B0");
}

// Each program names itself; the product, its version and its publisher are
// the same in both, and the publisher is the one the timer window's caption
// names.
TEST_P(WindowsResource, StringValuesNameTheProgramBriskoItsVersionAndPublisher) {
    const Program& program = GetParam();
    const std::map<std::string, std::string> expected = {
        {"CompanyName", BRISKO_PUBLISHER},
        {"FileDescription", program.description},
        {"FileVersion", BRISKO_VERSION_TEXT},
        {"InternalName", program.internalName},
        {"LegalCopyright", BRISKO_COPYRIGHT_TEXT},
        {"OriginalFilename", program.originalFilename},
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

TEST_P(WindowsResource, TranslationIsGermanInCodePage1200) {
    const VersionNode info = versionInfo();
    const VersionNode& translation = info.child("VarFileInfo").child("Translation");
    ASSERT_EQ(translation.binary.size(), 4u);
    EXPECT_EQ(u16(translation.binary, 0), kGermanGermany);
    EXPECT_EQ(u16(translation.binary, 2), kUnicodeCodePage);
}

// The manifest that Windows reads at the start: an XML text, written for
// Windows 10 and 11, run with the rights of the user who starts it, and
// aware of each monitor's DPI in the way Qt 6 sets it at start
// (PerMonitorV2), so that Qt finds the setting it would make. The active code
// page stays the system's: brisko-cli reads its arguments in it.
TEST_P(WindowsResource, ManifestAsksForWindows10AsInvokerAndQtsDpiAwareness) {
    const auto manifests = ofType(kRtManifest);
    ASSERT_EQ(manifests.size(), 1u);
    EXPECT_TRUE(manifests.front()->name.isNumber(kProgramManifestId))
        << "name " << manifests.front()->name.text();
    const Bytes& data = manifests.front()->data;
    const std::string manifest(data.begin(), data.end());
    EXPECT_EQ(manifest.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << manifest;
    const char* const required[] = {
        R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)",
        // Windows 10 and Windows 11
        R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
        R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
        R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">)"
        R"(PerMonitorV2</dpiAwareness>)",
        R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">)"
        R"(true/pm</dpiAware>)",
        "</assembly>",
    };
    for (const char* part : required) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
}

// An icon directory entry: in clock.ico (ICONDIRENTRY, 16 bytes, with the
// image's offset in the file) and in the resource (GRPICONDIRENTRY, 14 bytes,
// with the id of its RT_ICON). Both begin with width, height, colour count,
// reserved, planes, bits per pixel and size; 0 stands for 256 pixels.
struct IconEntry {
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t colours = 0;
    std::uint16_t bitsPerPixel = 0;
    std::size_t bytes = 0;
};

IconEntry readIconEntry(const Bytes& bytes, std::size_t at) {
    if (at + 14 > bytes.size()) {
        throw std::out_of_range("icon entry past the end");
    }
    const auto pixels = [](std::uint8_t n) { return n == 0 ? std::size_t{256} : std::size_t{n}; };
    return {pixels(bytes[at]), pixels(bytes[at + 1]), bytes[at + 2], u16(bytes, at + 6),
            u32(bytes, at + 8)};
}

// The entries of an icon directory (ICONDIR or GRPICONDIR): reserved, type 1
// for an icon, count, then the entries of `entrySize` bytes.
std::vector<IconEntry> iconEntries(const Bytes& directory, std::size_t entrySize) {
    if (directory.size() < 6 || u16(directory, 0) != 0 || u16(directory, 2) != 1) {
        throw std::runtime_error("not an icon directory");
    }
    std::vector<IconEntry> entries;
    for (std::size_t i = 0; i < u16(directory, 4); ++i) {
        entries.push_back(readIconEntry(directory, 6 + entrySize * i));
    }
    return entries;
}

// The images of clock.ico, each as it lies in the file.
std::vector<Bytes> icoImages(const Bytes& ico) {
    std::vector<Bytes> images;
    const auto entries = iconEntries(ico, 16);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t offset = u32(ico, 6 + 16 * i + 12);
        if (offset + entries[i].bytes > ico.size()) {
            throw std::out_of_range("image past the end of the icon file");
        }
        images.emplace_back(ico.begin() + static_cast<std::ptrdiff_t>(offset),
                            ico.begin() + static_cast<std::ptrdiff_t>(offset + entries[i].bytes));
    }
    return images;
}

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) {
        throw std::out_of_range("32-bit read past the end at " + std::to_string(at));
    }
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// What an image of the icon holds: its size, its bits per pixel, and the
// alpha values that occur.
struct IconImage {
    std::size_t width = 0;
    std::size_t height = 0;
    unsigned bitsPerPixel = 0;
    bool clear = false;        // some pixel with alpha 0
    bool opaque = false;       // some pixel with alpha 255
    bool translucent = false;  // some pixel in between: an edge drawn smooth
};

// An image is either a PNG (8 bits per channel, RGBA: 32 bits per pixel), whose
// pixels are not decoded here, or a BITMAPINFOHEADER and its pixels: the
// height counts the colour rows and the mask rows, and 32 bits per pixel
// carry blue, green, red and alpha.
IconImage readIconImage(const Bytes& image) {
    static const Bytes kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    IconImage read;
    if (image.size() >= 33 &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), image.begin())) {
        read.width = bigEndian32(image, 16);
        read.height = bigEndian32(image, 20);
        const unsigned bitDepth = image[24];
        const unsigned colourType = image[25];
        read.bitsPerPixel = colourType == 6 ? 4 * bitDepth : 0;
        return read;
    }
    if (u32(image, 0) != 40) {
        throw std::runtime_error("an icon image is neither a PNG nor a BITMAPINFOHEADER");
    }
    read.width = u32(image, 4);
    read.height = u32(image, 8) / 2;
    read.bitsPerPixel = u16(image, 14);
    if (read.bitsPerPixel == 32 && u32(image, 16) == 0) {  // BI_RGB
        const std::size_t pixels = read.width * read.height;
        if (40 + 4 * pixels > image.size()) {
            throw std::out_of_range("icon pixels past the end of the image");
        }
        for (std::size_t p = 0; p < pixels; ++p) {
            const std::uint8_t alpha = image[40 + 4 * p + 3];
            read.clear = read.clear || alpha == 0;
            read.opaque = read.opaque || alpha == 255;
            read.translucent = read.translucent || (alpha != 0 && alpha != 255);
        }
    }
    return read;
}

const Bytes& programIcon() {
    static const Bytes ico = readFile(BRISKO_ICO_FILE);
    return ico;
}

// clock.ico holds one image for each size Windows shows, in 32 bits per pixel:
// the small ones as bitmaps whose alpha channel draws the round face with a
// smooth edge on a clear background, the largest as a PNG.
TEST(ProgramIcon, HoldsEachSizeWindowsShowsIn32BitsWithAlpha) {
    const auto entries = iconEntries(programIcon(), 16);
    const auto images = icoImages(programIcon());
    ASSERT_EQ(entries.size(), kIconImages);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t size = kIconSizes[i];
        SCOPED_TRACE(std::to_string(size) + " px");
        EXPECT_EQ(entries[i].width, size);
        EXPECT_EQ(entries[i].height, size);
        EXPECT_EQ(entries[i].colours, 0u) << "no palette";
        EXPECT_EQ(entries[i].bitsPerPixel, 32);

        const IconImage image = readIconImage(images[i]);
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.height, size);
        EXPECT_EQ(image.bitsPerPixel, 32u);
        if (size < 256) {
            EXPECT_TRUE(image.clear && image.opaque && image.translucent)
                << "alpha: clear " << image.clear << ", opaque " << image.opaque << ", in between "
                << image.translucent;
        }
    }
}

// The group names the images of clock.ico with their sizes and depth, and
// each RT_ICON is one of them byte for byte.
TEST_P(WindowsResource, IconGroupHoldsTheImagesOfTheProgramIcon) {
    const Bytes& group = ofType(kRtGroupIcon).front()->data;
    const auto entries = iconEntries(group, 14);
    const auto icoEntries = iconEntries(programIcon(), 16);
    const auto icoImageBytes = icoImages(programIcon());
    ASSERT_EQ(entries.size(), kIconImages);
    ASSERT_EQ(group.size(), 6 + 14 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(entries[i].width, icoEntries[i].width);
        EXPECT_EQ(entries[i].height, icoEntries[i].height);
        EXPECT_EQ(entries[i].bitsPerPixel, 32);

        const std::uint16_t id = u16(group, 6 + 14 * i + 12);
        const Resource* image = nullptr;
        for (const Resource* r : ofType(kRtIcon)) {
            if (r->name.isNumber(id)) {
                image = r;
            }
        }
        ASSERT_NE(image, nullptr) << "no RT_ICON " << id;
        EXPECT_EQ(image->data.size(), entries[i].bytes);
        EXPECT_TRUE(image->data == icoImageBytes[i]) << "not the image of clock.ico";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowsResource, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                             std::string name = info.param.internalName;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
