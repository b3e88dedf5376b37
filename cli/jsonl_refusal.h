// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>

namespace brisko::cli {

// A line that is no understandable request: not JSON, not an object, an
// unknown operation, a field missing or of the wrong kind. It is answered
// with {"ok":false,"error":"BadRequest","message":...}; the message goes out
// in German.
struct BadRequest {
    std::string message;
};

[[noreturn]] inline void Refuse(std::string message) {
    throw BadRequest{std::move(message)};
}

}  // namespace brisko::cli
