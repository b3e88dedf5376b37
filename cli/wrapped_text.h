// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brisko::cli {

// The width of a terminal that brisko-cli's own output fits.
inline constexpr std::size_t kTerminalColumns = 80;

// The columns that `text` (UTF-8, one line) takes in a terminal: one for
// each character, whatever its bytes.
std::size_t TextColumns(std::string_view text);

// `text` (UTF-8) for a terminal of `columns` columns: each of its lines
// broken at blanks into lines of at most `columns` characters, a character of
// several bytes taking one column. The blank where a line breaks goes; the
// text's own line ends stay. A word longer than a line stands whole on a line
// of its own: nothing is cut off.
std::string WrappedText(std::string_view text, std::size_t columns = kTerminalColumns);

}  // namespace brisko::cli
