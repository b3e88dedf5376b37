// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "standard_streams.h"
#include "system_error.h"

namespace brisko::cli {
namespace {

class DescriptorBuffer final : public OutputBuffer {
  public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}

  private:
    std::optional<WriteFailure> WriteOut(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                const int error = errno;
                if (error == EINTR) {
                    continue;
                }
                return platform::WriteFailureOf(error);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }

    int fd_;
};

}  // namespace

void PrepareStandardInput() {
    // File descriptors carry bytes unchanged.
}

std::unique_ptr<OutputBuffer> MakeStandardStreamBuffer(StandardStream stream) {
    return std::make_unique<DescriptorBuffer>(stream == StandardStream::Output ? STDOUT_FILENO
                                                                               : STDERR_FILENO);
}

}  // namespace brisko::cli
