// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include <locale.h>
#include <string.h>

#include <cerrno>
#include <string>

#include "platform/system_error.h"

namespace brisko::platform {
namespace {

IoProblem WriteProblemOf(int code) {
    switch (code) {
        case ENOSPC:  // no block left, or no inode for one more file
            return IoProblem::DiskFull;
        case EDQUOT:
            return IoProblem::QuotaExceeded;
        case EFBIG:
            return IoProblem::FileTooLarge;
        case ENAMETOOLONG:
            return IoProblem::NameTooLong;
        case ENOENT:
            return IoProblem::MissingFolder;
        case ENOTDIR:
            return IoProblem::NotAFolder;
        case EISDIR:
            return IoProblem::IsFolder;
        case EINVAL:
            // A name that the file system does not take (a colon on FAT), or
            // data that a file of the kernel's does not take.
            return IoProblem::Rejected;
        case EACCES:
        case EPERM:
            return IoProblem::NoPermission;
        case EROFS:
            return IoProblem::ReadOnly;
        case ELOOP:
            return IoProblem::TooManyLinks;
        case EBUSY:    // a mount point, or a file the system holds
        case ETXTBSY:  // a program that is running
            return IoProblem::InUse;
        case EIO:
            return IoProblem::DeviceError;
        case EMFILE:
        case ENFILE:
            return IoProblem::TooManyOpenFiles;
        case ENOMEM:
            return IoProblem::OutOfMemory;
        case EPIPE:
            // Only when SIGPIPE is ignored; otherwise the signal ends the
            // program at this write, as it ends any filter in a pipe.
            return IoProblem::PipeClosed;
        case EBADF:
            return IoProblem::Closed;
        default:
            return IoProblem::Other;
    }
}

// A read meets few of the kinds: the input is closed or a folder, may not be
// read or fails on its device, or the memory does not suffice.
IoProblem ReadProblemOf(int code) {
    switch (code) {
        case EBADF:
            return IoProblem::Closed;
        case EISDIR:  // a folder as standard input ("< /tmp")
            return IoProblem::IsFolder;
        case ENOMEM:
        case ENOBUFS:
            return IoProblem::OutOfMemory;
        case EACCES:
        case EPERM:
            return IoProblem::NoPermission;
        case EIO:
            return IoProblem::DeviceError;
        default:
            return IoProblem::Other;
    }
}

// A locale for as long as it lives; none where newlocale() finds none.
class Locale {
  public:
    explicit Locale(const char* name) : locale_(newlocale(LC_ALL_MASK, name, locale_t{})) {}
    ~Locale() {
        if (*this) {
            freelocale(locale_);
        }
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    explicit operator bool() const { return locale_ != locale_t{}; }
    // The C library's description of `code` in this locale's language.
    std::string Description(int code) const { return strerror_l(code, locale_); }

  private:
    locale_t locale_;
};

// The system's German description of `code`, or "" where it has none. The
// descriptions come in the language of a locale's messages, so a German
// locale is needed, one of those that a system may have installed; the C
// library gives its English text where a translation is missing or where
// LANGUAGE asks for another language. Looked up at each failure afresh.
std::string GermanDescription(int code) {
    for (const char* name : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH.UTF-8", "de_LU.UTF-8",
                             "de_BE.UTF-8", "de_LI.UTF-8", "de_IT.UTF-8"}) {
        const Locale german(name);
        if (!german) {
            continue;
        }
        std::string text = german.Description(code);
        const Locale plain("C");
        if (!plain || text == plain.Description(code)) {
            return {};
        }
        return text;
    }
    return {};
}

// The failure with `code` of the kind that `problem` sorts it into; a code
// of no kind of its own with the system's German description.
IoFailure FailureOf(std::int64_t code, IoProblem (*problem)(int)) {
    if (code == 0) {
        return {};
    }
    const int error = static_cast<int>(code);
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

IoFailure ReplaceFailureOf(const std::filesystem::path&, std::int64_t code) {
    // A file that is open elsewhere is replaced all the same.
    return WriteFailureOf(code);
}

std::int64_t LastSystemError() {
    return errno;
}

void ClearSystemError() {
    errno = 0;
}

}  // namespace brisko::platform
