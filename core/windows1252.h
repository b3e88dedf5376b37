// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brisko {

// A text that cannot be written in Windows-1252: a character that the code
// page lacks, or bytes that are no UTF-8. The message is German, for the user.
class Windows1252Error : public std::runtime_error {
  public:
    Windows1252Error(std::size_t offset, char32_t codePoint);  // a character it lacks
    explicit Windows1252Error(std::size_t offset);             // no UTF-8 at `offset`

    // Where the character or the broken sequence starts, in bytes of the UTF-8 text.
    std::size_t offset() const { return offset_; }
    // The character that has no code, or 0 where the bytes are no UTF-8.
    char32_t codePoint() const { return codePoint_; }

  private:
    std::size_t offset_;
    char32_t codePoint_;
};

// The UTF-8 text in Windows-1252, the code page that BASCOM-AVR and other
// Windows programs read as "ANSI": one byte per character, no byte order
// mark, line ends as they are. The five codes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), and with them the control
// characters U+0080 to U+009F, count as missing. Raises Windows1252Error at
// the first character it cannot write.
std::string ToWindows1252(std::string_view utf8);

}  // namespace brisko
