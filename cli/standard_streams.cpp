// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "standard_streams.h"

#include <iostream>

namespace brisko::cli {

StandardStreams::StandardStreams() {
    PrepareStandardInput();
    // Unsynchronised, std::cin reads ahead in large blocks instead of one
    // character at a time. This must come before the buffers are replaced:
    // it gives the standard streams new buffers of the library's own.
    std::ios::sync_with_stdio(false);
    output_ = MakeStandardStreamBuffer(StandardStream::Output);
    error_ = MakeStandardStreamBuffer(StandardStream::Error);
    outputBefore_ = std::cout.rdbuf(output_.get());
    errorBefore_ = std::cerr.rdbuf(error_.get());
}

StandardStreams::~StandardStreams() {
    FinishOutput();
    error_->Finish();
    std::cout.rdbuf(outputBefore_);
    std::cerr.rdbuf(errorBefore_);
}

std::optional<WriteFailure> StandardStreams::FinishOutput() {
    return output_->Finish();
}

}  // namespace brisko::cli
