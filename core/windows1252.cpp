// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/windows1252.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace brisko {
namespace {

// The characters of the codes 0x80 to 0x9F, where Windows-1252 differs from
// Latin-1; 0 where the code is undefined.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

std::string Hex(char32_t codePoint) {
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                   static_cast<std::uint32_t>(codePoint), 16)
                         .ptr;
    std::string text(digits.data(), end);
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

std::string Position(std::size_t offset) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), offset + 1).ptr;
    return std::string(digits.data(), end);
}

// The Windows-1252 code of `codePoint`, if it has one.
std::optional<unsigned char> CodeOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes the character at `offset` and moves `offset` past it; nothing for
// bytes that are no well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(offset);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (utf8.size() - offset < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    offset += length;
    return codePoint;
}

}  // namespace

Windows1252Error::Windows1252Error(std::size_t offset, char32_t codePoint)
    : std::runtime_error("Das Zeichen U+" + Hex(codePoint) + " an Byte " + Position(offset) +
                         " gibt es in Windows-1252 nicht."),
      offset_(offset),
      codePoint_(codePoint) {}

Windows1252Error::Windows1252Error(std::size_t offset)
    : std::runtime_error("Der Text ist ab Byte " + Position(offset) + " kein gültiges UTF-8."),
      offset_(offset),
      codePoint_(0) {}

std::string ToWindows1252(std::string_view utf8) {
    std::string converted;
    converted.reserve(utf8.size());
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const std::size_t start = offset;
        const std::optional<char32_t> character = NextCharacter(utf8, offset);
        if (!character) {
            throw Windows1252Error(start);
        }
        const std::optional<unsigned char> code = CodeOf(*character);
        if (!code) {
            throw Windows1252Error(start, *character);
        }
        converted.push_back(static_cast<char>(*code));
    }
    return converted;
}

}  // namespace brisko
