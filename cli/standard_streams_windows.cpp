#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "standard_streams.h"

namespace brisko::cli {
namespace {

WriteFailure FailureOf(DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {WriteProblem::DiskFull, error};
        case ERROR_FILE_TOO_LARGE:
            return {WriteProblem::FileTooLarge, error};
        case ERROR_INVALID_HANDLE:
            return {WriteProblem::Closed, error};
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:  // the pipe is being closed
        case ERROR_PIPE_NOT_CONNECTED:
            return {WriteProblem::PipeClosed, error};
        case ERROR_WRITE_PROTECT:
            return {WriteProblem::ReadOnly, error};
        case ERROR_ACCESS_DENIED:
            return {WriteProblem::NoPermission, error};
        case ERROR_WRITE_FAULT:
        case ERROR_CRC:
        case ERROR_GEN_FAILURE:
        case ERROR_NOT_READY:
        case ERROR_IO_DEVICE:
            return {WriteProblem::DeviceError, error};
        default:
            return {WriteProblem::Other, error};
    }
}

class HandleBuffer final : public OutputBuffer {
  public:
    explicit HandleBuffer(DWORD stream) : handle_(GetStdHandle(stream)) {}

  private:
    std::optional<WriteFailure> WriteOut(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::uint32_t{1} << 30));
            DWORD written = 0;
            if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
                return FailureOf(GetLastError());
            }
            bytes.remove_prefix(written);
        }
        return std::nullopt;
    }

    HANDLE handle_;
};

UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePageBefore);
}

}  // namespace

void PrepareStandardInput() {
    // In text mode the C runtime reads CR LF and Ctrl+Z as text.
    _setmode(_fileno(stdin), _O_BINARY);

    // The console shows the UTF-8 texts as such; the code page it had comes
    // back when the program ends. Without a console, 0 and nothing to do.
    consoleCodePageBefore = GetConsoleOutputCP();
    if (consoleCodePageBefore != 0 && consoleCodePageBefore != CP_UTF8 &&
        SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(restoreConsoleCodePage);
    }
}

std::unique_ptr<OutputBuffer> MakeStandardStreamBuffer(StandardStream stream) {
    return std::make_unique<HandleBuffer>(stream == StandardStream::Output ? STD_OUTPUT_HANDLE
                                                                           : STD_ERROR_HANDLE);
}

}  // namespace brisko::cli
