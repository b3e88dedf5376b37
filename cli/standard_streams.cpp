// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/standard_streams.h"

#include <iostream>

namespace brisko::cli {

StandardStreams::StandardStreams() {
    input_ = MakeStandardInputBuffer();
    output_ = MakeStandardStreamBuffer(StandardStream::Output);
    error_ = MakeStandardStreamBuffer(StandardStream::Error);
    inputBefore_ = std::cin.rdbuf(input_.get());
    outputBefore_ = std::cout.rdbuf(output_.get());
    errorBefore_ = std::cerr.rdbuf(error_.get());
}

StandardStreams::~StandardStreams() {
    FinishOutput();
    error_->Finish();
    std::cin.rdbuf(inputBefore_);
    std::cout.rdbuf(outputBefore_);
    std::cerr.rdbuf(errorBefore_);
}

std::optional<IoFailure> StandardStreams::FinishOutput() {
    return output_->Finish();
}

std::optional<IoFailure> StandardStreams::InputFailure() const {
    return input_->Failure();
}

}  // namespace brisko::cli
