// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisko::cli {

// Writes JSON values straight onto the end of a text, in one pass and without
// building a document first: brisko-cli's answers are written this way. The
// forms are fixed, because scripts may compare answers byte for byte.

// Decimal digits, "-" before a negative value.
void PutInteger(std::string& out, std::int64_t value);

// The shortest text that reads back to the same double, in plain or exponent
// form, whichever is shorter. A whole number keeps a ".0" so that a reader
// still sees a double ("1000.0", "-0.0"). JSON has no infinities and no NaN:
// those are written as null.
void PutDouble(std::string& out, double value);

void PutBool(std::string& out, bool value);

void PutNull(std::string& out);

// A string in quotes. `text` must be valid UTF-8; it is copied as it is except
// for the characters JSON requires to be escaped: '"' and '\' by a backslash,
// line feed, carriage return and tab as \n, \r and \t, and the other control
// characters below 0x20 as \u00XX (lower-case hex). Everything else, DEL and
// non-ASCII characters included, stays as it is.
void PutString(std::string& out, std::string_view text);

// One JSON object: "{" when it is made, "," between fields, "}" at Close.
class ObjectWriter {
  public:
    explicit ObjectWriter(std::string& out);

    // Writes the name of the next field and returns the text for its value,
    // which the caller puts next, before the following field.
    std::string& Field(std::string_view name);

    void Close();

  private:
    std::string& out_;
    bool first_ = true;
};

// One JSON array: "[" when it is made, "," between items, "]" at Close.
class ArrayWriter {
  public:
    explicit ArrayWriter(std::string& out);

    // Returns the text for the next item, which the caller puts next.
    std::string& Item();

    void Close();

  private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace brisko::cli
