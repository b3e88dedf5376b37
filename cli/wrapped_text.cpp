// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/wrapped_text.h"

#include <algorithm>

namespace brisko::cli {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes are 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Where the character after the first `columns` characters of `line`
// starts, or npos when the line has no more than `columns`.
std::size_t EndOfColumns(std::string_view line, std::size_t columns) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (StartsCharacter(line[at]) && characters++ == columns) {
            return at;
        }
    }
    return std::string_view::npos;
}

void AppendWrappedLine(std::string& out, std::string_view line, std::size_t columns) {
    for (std::size_t end = EndOfColumns(line, columns); end != std::string_view::npos;
         end = EndOfColumns(line, columns)) {
        // The last blank that leaves at most `columns` characters before it;
        // a blank just after them will do, it goes at the break anyway.
        std::size_t blank = line.rfind(' ', end);
        if (blank == std::string_view::npos || blank == 0) {
            // One word too long for a line: it stays whole.
            blank = line.find(' ', end);
            if (blank == std::string_view::npos) {
                break;
            }
        }
        out += line.substr(0, blank);
        out += '\n';
        line.remove_prefix(blank + 1);
    }
    out += line;
}

}  // namespace

std::size_t TextColumns(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string WrappedText(std::string_view text, std::size_t columns) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        AppendWrappedLine(out, text.substr(start, end - start), columns);
        if (end == std::string_view::npos) {
            return out;
        }
        out += '\n';
        start = end + 1;
    }
}

}  // namespace brisko::cli
