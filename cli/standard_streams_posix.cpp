// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "cli/standard_streams.h"
#include "platform/system_error.h"

namespace brisko::cli {
namespace {

class DescriptorInput final : public InputBuffer {
  private:
    std::variant<std::size_t, IoFailure> ReadIn(std::span<char> bytes) override {
        for (;;) {
            const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
            if (count >= 0) {
                return static_cast<std::size_t>(count);
            }
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            if (error == EAGAIN || error == EWOULDBLOCK) {
                // A descriptor that the caller left non-blocking: nothing is
                // there yet, which is no failure. Wait until something is.
                pollfd ready{STDIN_FILENO, POLLIN, 0};
                if (poll(&ready, 1, -1) >= 0 || errno == EINTR) {
                    continue;
                }
            }
            return platform::ReadFailureOf(error);
        }
    }
};

int Descriptor(StandardStream stream) {
    return stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

class DescriptorBuffer final : public OutputBuffer {
  public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}

  private:
    std::optional<IoFailure> WriteOut(std::string_view bytes) override {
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

std::unique_ptr<InputBuffer> MakeStandardInputBuffer() {
    // File descriptors carry bytes unchanged.
    return std::make_unique<DescriptorInput>();
}

std::unique_ptr<OutputBuffer> MakeStandardStreamBuffer(StandardStream stream) {
    return std::make_unique<DescriptorBuffer>(Descriptor(stream));
}

bool IsTerminal(StandardStream stream) {
    return isatty(Descriptor(stream)) != 0;
}

}  // namespace brisko::cli
