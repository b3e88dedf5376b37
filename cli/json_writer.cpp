// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "core/number_text.h"

namespace brisko::cli {

void PutInteger(std::string& out, std::int64_t value) {
    out += ToText(value);
}

void PutDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        PutNull(out);
        return;
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

void PutBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void PutNull(std::string& out) {
    out += "null";
}

void PutString(std::string& out, std::string_view text) {
    out += '"';
    // The stretches between characters to escape are copied whole.
    std::size_t plain = 0;  // start of the stretch not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                std::array<char, 2> hex{'0', '0'};
                const auto end = hex.data() + hex.size();
                const auto result = std::to_chars(hex.data() + (c < 0x10 ? 1 : 0), end, c, 16);
                out += "\\u00";
                out.append(hex.data(), result.ptr);
                break;
            }
        }
    }
    out.append(text, plain);
    out += '"';
}

ObjectWriter::ObjectWriter(std::string& out) : out_(out) {
    out_ += '{';
}

std::string& ObjectWriter::Field(std::string_view name) {
    if (!first_) {
        out_ += ',';
    }
    first_ = false;
    PutString(out_, name);
    out_ += ':';
    return out_;
}

void ObjectWriter::Close() {
    out_ += '}';
}

ArrayWriter::ArrayWriter(std::string& out) : out_(out) {
    out_ += '[';
}

std::string& ArrayWriter::Item() {
    if (!first_) {
        out_ += ',';
    }
    first_ = false;
    return out_;
}

void ArrayWriter::Close() {
    out_ += ']';
}

}  // namespace brisko::cli
