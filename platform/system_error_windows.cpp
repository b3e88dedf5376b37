// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <windows.h>

#include <string>

#include "platform/system_error.h"

namespace brisko::platform {
namespace {

// Newer than MinGW-w64's winerror.h: a storage quota used up.
constexpr DWORD kDiskQuotaExceeded = 1295;

IoProblem WriteProblemOf(DWORD code) {
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return IoProblem::DiskFull;
        case kDiskQuotaExceeded:
            return IoProblem::QuotaExceeded;
        case ERROR_FILE_TOO_LARGE:
            return IoProblem::FileTooLarge;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:  // "the file name is too long"
            return IoProblem::NameTooLong;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return IoProblem::MissingFolder;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return IoProblem::InvalidName;
        case ERROR_INVALID_PARAMETER:
            return IoProblem::Rejected;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return IoProblem::NoPermission;
        case ERROR_WRITE_PROTECT:
            return IoProblem::ReadOnly;
        case ERROR_CANT_RESOLVE_FILENAME:  // a loop of symbolic links
            return IoProblem::TooManyLinks;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return IoProblem::InUse;
        case ERROR_WRITE_FAULT:
        case ERROR_CRC:
        case ERROR_GEN_FAILURE:
        case ERROR_NOT_READY:
        case ERROR_IO_DEVICE:
            return IoProblem::DeviceError;
        case ERROR_TOO_MANY_OPEN_FILES:
            return IoProblem::TooManyOpenFiles;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
        case ERROR_NO_SYSTEM_RESOURCES:
            return IoProblem::OutOfMemory;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:  // the pipe is being closed
        case ERROR_PIPE_NOT_CONNECTED:
            return IoProblem::PipeClosed;
        case ERROR_INVALID_HANDLE:
            return IoProblem::Closed;
        default:
            return IoProblem::Other;
    }
}

// A read meets few of the kinds, those of a POSIX read but the folder, which
// Windows does not open as standard input. A broken pipe is the end of the
// input, which the reader tells apart before it asks here.
IoProblem ReadProblemOf(DWORD code) {
    switch (code) {
        case ERROR_INVALID_HANDLE:
            return IoProblem::Closed;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
        case ERROR_NO_SYSTEM_RESOURCES:
            return IoProblem::OutOfMemory;
        case ERROR_ACCESS_DENIED:
            return IoProblem::NoPermission;
        case ERROR_READ_FAULT:
        case ERROR_CRC:
        case ERROR_GEN_FAILURE:
        case ERROR_NOT_READY:
        case ERROR_IO_DEVICE:
            return IoProblem::DeviceError;
        default:
            return IoProblem::Other;
    }
}

// The system's description of `code` in `language`, without the full stop
// and line break at its end; empty where the system has none in it.
std::wstring Description(DWORD code, WORD language) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text;
    if (length > 0 && buffer != nullptr) {
        text.assign(buffer, length);
    }
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return text;
}

std::string ToUtf8(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

// The system's German description of `code`, or "" where it has none. A
// Windows without German gives none; Wine gives its English text, which is
// no German one either.
std::string GermanDescription(DWORD code) {
    const std::wstring german = Description(code, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    if (german.empty() ||
        german == Description(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))) {
        return {};
    }
    return ToUtf8(german);
}

// The failure with `code` of the kind that `problem` sorts it into; a code
// of no kind of its own with the system's German description.
IoFailure FailureOf(std::int64_t code, IoProblem (*problem)(DWORD)) {
    if (code == 0) {
        return {};
    }
    const auto error = static_cast<DWORD>(code);
    IoFailure failure{.problem = problem(error), .code = code};
    if (failure.problem == IoProblem::Other) {
        failure.systemText = GermanDescription(error);
    }
    return failure;
}

}  // namespace

IoFailure WriteFailureOf(std::int64_t code) {
    return FailureOf(code, WriteProblemOf);
}

IoFailure ReadFailureOf(std::int64_t code) {
    return FailureOf(code, ReadProblemOf);
}

IoFailure ReplaceFailureOf(const std::filesystem::path& file, std::int64_t code) {
    if (code == ERROR_ACCESS_DENIED) {
        const HANDLE handle = CreateFileW(file.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        } else if (GetLastError() == ERROR_SHARING_VIOLATION) {
            return WriteFailureOf(ERROR_SHARING_VIOLATION);
        }
    }
    return WriteFailureOf(code);
}

std::int64_t LastSystemError() {
    return GetLastError();
}

void ClearSystemError() {
    SetLastError(ERROR_SUCCESS);
}

}  // namespace brisko::platform
