// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "standard_streams.h"

namespace brisko::cli {
namespace {

WriteFailure FailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return {WriteProblem::DiskFull, error};
        case EFBIG:
            return {WriteProblem::FileTooLarge, error};
        case EBADF:
            return {WriteProblem::Closed, error};
        case EPIPE:
            // Only when SIGPIPE is ignored; otherwise the signal ends the
            // program at this write, as it ends any filter in a pipe.
            return {WriteProblem::PipeClosed, error};
        case EROFS:
            return {WriteProblem::ReadOnly, error};
        case EACCES:
        case EPERM:
            return {WriteProblem::NoPermission, error};
        case EIO:
            return {WriteProblem::DeviceError, error};
        default:
            return {WriteProblem::Other, error};
    }
}

int Descriptor(StandardStream stream) {
    return stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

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
                return FailureOf(error);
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
    return std::make_unique<DescriptorBuffer>(Descriptor(stream));
}

bool IsTerminal(StandardStream stream) {
    return isatty(Descriptor(stream)) != 0;
}

}  // namespace brisko::cli
