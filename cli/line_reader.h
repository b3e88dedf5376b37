// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace brisko::cli {

// What LineReader::Next found.
enum class LineRead {
    Line,      // a line that is not blank, in LineReader::line()
    TooLong,   // a line longer than the limit, read to its end and dropped
    NoMemory,  // a line that there was no memory to hold, read to its end
    End,       // the end of the input
    Failed,    // a read failed (the stream went bad); the line it cut is dropped
};

// The lines of a stream that are not blank, one at a time, each without its
// line end (LF or CR LF). A blank line holds only blanks, tabs and CRs.
//
// The stream is read in pieces of a fixed size, and a line is kept only up to
// the limit: a longer one is read on to its end without being stored, so that
// a line of any length takes no more memory than the limit and a piece.
class LineReader {
  public:
    // `maxBytes`: the longest line kept, in bytes without its line end.
    LineReader(std::istream& in, std::size_t maxBytes);

    LineRead Next();

    // The line that Next last found, valid until its next call.
    std::string_view line() const { return line_; }

  private:
    void Keep(std::string_view piece);

    std::istream& in_;
    std::size_t maxBytes_;
    std::string line_;
    bool blank_ = true;
    bool tooLong_ = false;
    bool noMemory_ = false;
    std::array<char, 8 * 1024> piece_{};
};

}  // namespace brisko::cli
