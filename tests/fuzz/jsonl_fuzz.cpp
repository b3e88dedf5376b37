// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// The JSON-lines reader, fed with any bytes split into lines: every line that
// is not blank gets exactly one answer, in order; each answer is a JSON
// object on one line with a boolean "ok"; nothing throws, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/jsonl.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void CheckAnswer(std::string_view answer) {
    if (answer.find('\n') != std::string_view::npos) {
        Fail("an answer spans more than one line");
    }
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fail("an answer is no JSON object");
    }
    const auto ok = json.find("ok");
    if (ok == json.end() || !ok->is_boolean()) {
        Fail("an answer has no boolean \"ok\"");
    }
    if (!ok->get<bool>() && !json.contains("error")) {
        Fail("a refusal names no error");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::size_t expected = 0;
    for (std::size_t start = 0; start < input.size();) {
        auto end = input.find('\n', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        if (!IsBlank(std::string_view(input).substr(start, end - start))) {
            ++expected;
        }
        start = end + 1;
    }

    std::istringstream in(input);
    std::ostringstream out;
    brisko::cli::RunJsonLines(in, out);

    const std::string answers = out.str();
    std::size_t count = 0;
    for (std::size_t start = 0; start < answers.size();) {
        const auto end = answers.find('\n', start);
        if (end == std::string::npos) {
            Fail("the last answer has no line end");
        }
        CheckAnswer(std::string_view(answers).substr(start, end - start));
        ++count;
        start = end + 1;
    }
    if (count != expected) {
        Fail("not every request line got exactly one answer");
    }
    return 0;
}
