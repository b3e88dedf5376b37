// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/line_reader.h"

#include <algorithm>
#include <istream>
#include <new>

namespace brisko::cli {

LineReader::LineReader(std::istream& in, std::size_t maxBytes)
    // One byte more than the limit is kept for a CR before the LF; max_size
    // leaves room for it.
    : in_(in), maxBytes_(std::min(maxBytes, std::string().max_size() - 1)) {}

LineRead LineReader::Next() {
    for (;;) {
        line_.clear();
        blank_ = true;
        tooLong_ = false;
        noMemory_ = false;
        bool started = false;
        for (;;) {
            // getline stops at the LF, at the end of the input or when the
            // piece is full. It reads nothing beyond the LF, so a script gets
            // its answer as soon as it has sent the line.
            in_.getline(piece_.data(), static_cast<std::streamsize>(piece_.size()));
            if (in_.bad()) {
                return LineRead::Failed;
            }
            const auto count = static_cast<std::size_t>(in_.gcount());
            if (in_.fail() && in_.eof()) {
                // Nothing more: the end of the input, or of its last line
                // after a full piece.
                if (!started) {
                    return LineRead::End;
                }
                break;
            }
            started = true;
            const bool pieceFull = in_.fail();
            const bool atLineFeed = !pieceFull && !in_.eof();
            // gcount counts the LF, which getline takes but does not store.
            Keep(std::string_view(piece_.data(), atLineFeed ? count - 1 : count));
            if (!pieceFull) {
                break;
            }
            in_.clear();
        }
        if (!tooLong_ && !line_.empty() && line_.back() == '\r') {
            line_.pop_back();
        }
        if (blank_) {
            continue;
        }
        if (tooLong_ || line_.size() > maxBytes_) {
            line_.clear();
            return LineRead::TooLong;
        }
        return noMemory_ ? LineRead::NoMemory : LineRead::Line;
    }
}

void LineReader::Keep(std::string_view piece) {
    if (blank_) {
        blank_ = piece.find_first_not_of(" \t\r") == std::string_view::npos;
    }
    if (tooLong_ || noMemory_) {
        return;
    }
    // Up to one byte beyond the limit: the CR of a CR LF.
    if (piece.size() > maxBytes_ + 1 - line_.size()) {
        tooLong_ = true;
        line_.clear();
        return;
    }
    try {
        line_.append(piece);
    } catch (const std::bad_alloc&) {
        noMemory_ = true;
        line_.clear();
        line_.shrink_to_fit();
    }
}

}  // namespace brisko::cli
