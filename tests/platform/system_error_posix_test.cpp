// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// What each errno that a save, brisko-cli's output or its input can meet
// says to the user, and what an errno of no kind of its own says.

#include "platform/system_error.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/messages.h"

namespace brisko::platform {
namespace {

struct Case {
    int code;
    const char* name;
    IoProblem problem;
    const char* reason;
};

const Case kCases[] = {
    {ENOSPC, "ENOSPC", IoProblem::DiskFull, "Auf dem Datenträger ist nicht genug Platz."},
    {EDQUOT, "EDQUOT", IoProblem::QuotaExceeded,
     "Ihr Speicherkontingent auf dem Datenträger ist aufgebraucht."},
    {EFBIG, "EFBIG", IoProblem::FileTooLarge, "Die Datei ist zu groß."},
    {ENAMETOOLONG, "ENAMETOOLONG", IoProblem::NameTooLong,
     "Der Dateiname oder der Pfad ist zu lang."},
    {ENOENT, "ENOENT", IoProblem::MissingFolder, "Einen Ordner auf dem Weg dorthin gibt es nicht."},
    {ENOTDIR, "ENOTDIR", IoProblem::NotAFolder, "Ein Ordner auf dem Weg dorthin ist eine Datei."},
    {EISDIR, "EISDIR", IoProblem::IsFolder, "Unter diesem Namen gibt es schon einen Ordner."},
    {EINVAL, "EINVAL", IoProblem::Rejected,
     "Das Ziel nimmt einen solchen Namen oder solche Daten nicht an."},
    {EACCES, "EACCES", IoProblem::NoPermission, "Sie haben keine Berechtigung, dort zu schreiben."},
    {EPERM, "EPERM", IoProblem::NoPermission, "Sie haben keine Berechtigung, dort zu schreiben."},
    {EROFS, "EROFS", IoProblem::ReadOnly, "Der Datenträger ist schreibgeschützt."},
    {ELOOP, "ELOOP", IoProblem::TooManyLinks,
     "Der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis."},
    {EIO, "EIO", IoProblem::DeviceError, "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {EBUSY, "EBUSY", IoProblem::InUse,
     "Die Datei wird gerade von einem anderen Programm oder vom System benutzt."},
    {ETXTBSY, "ETXTBSY", IoProblem::InUse,
     "Die Datei wird gerade von einem anderen Programm oder vom System benutzt."},
    {EMFILE, "EMFILE", IoProblem::TooManyOpenFiles,
     "Es sind zu viele Dateien gleichzeitig geöffnet."},
    {ENFILE, "ENFILE", IoProblem::TooManyOpenFiles,
     "Es sind zu viele Dateien gleichzeitig geöffnet."},
    {ENOMEM, "ENOMEM", IoProblem::OutOfMemory, "Der Arbeitsspeicher reicht nicht aus."},
    {EPIPE, "EPIPE", IoProblem::PipeClosed,
     "Das Programm am anderen Ende der Pipe liest nicht mehr."},
    {EBADF, "EBADF", IoProblem::Closed, "Die Standardausgabe ist geschlossen."},
};

TEST(WriteFailureOf, EachErrnoHasItsKindAndGermanReason) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const IoFailure failure = WriteFailureOf(c.code);
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_EQ(failure.code, c.code);
        EXPECT_EQ(failure.systemText, "");
        EXPECT_EQ(WriteFailureReason(failure), c.reason);
    }
}

// A read sorts the errnos that it can meet; the reason names the input.
TEST(ReadFailureOf, EachErrnoHasItsKindAndGermanReason) {
    const Case cases[] = {
        {EBADF, "EBADF", IoProblem::Closed, "Die Standardeingabe ist geschlossen."},
        {EISDIR, "EISDIR", IoProblem::IsFolder, "Die Standardeingabe ist ein Ordner."},
        {ENOMEM, "ENOMEM", IoProblem::OutOfMemory, "Der Arbeitsspeicher reicht nicht aus."},
        {ENOBUFS, "ENOBUFS", IoProblem::OutOfMemory, "Der Arbeitsspeicher reicht nicht aus."},
        {EACCES, "EACCES", IoProblem::NoPermission,
         "Sie haben keine Berechtigung, von dort zu lesen."},
        {EPERM, "EPERM", IoProblem::NoPermission,
         "Sie haben keine Berechtigung, von dort zu lesen."},
        {EIO, "EIO", IoProblem::DeviceError, "Das Gerät meldet einen Ein-/Ausgabefehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IoFailure failure = ReadFailureOf(c.code);
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_EQ(failure.code, c.code);
        EXPECT_EQ(failure.systemText, "");
        EXPECT_EQ(ReadFailedMessage(failure),
                  std::string("Die Eingabe konnte nicht gelesen werden: ") + c.reason);
    }
}

// The C library's English description, as in the C locale.
std::string EnglishDescription(int code) {
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string text = strerror_l(code, plain);
    freelocale(plain);
    return text;
}

// An errno of no kind of its own gives its number, with no English text,
// whatever locales this system has.
TEST(WriteFailureOf, OtherErrnosGiveTheirNumberAndNoEnglish) {
    for (const int code : {EXDEV, ENOTSOCK, ECONNRESET, 4711}) {
        const IoFailure failure = WriteFailureOf(code);
        const std::string reason = WriteFailureReason(failure);
        EXPECT_EQ(failure.problem, IoProblem::Other) << reason;
        EXPECT_TRUE(reason.starts_with("Das System meldet den Fehler " + std::to_string(code)))
            << reason;
        EXPECT_EQ(reason.find(EnglishDescription(code)), std::string::npos) << reason;
    }
    EXPECT_EQ(WriteFailureReason(WriteFailureOf(0)), "Das System nennt keinen Grund.");
}

// So does one that a read meets, also one that has a kind for a write.
TEST(ReadFailureOf, OtherErrnosGiveTheirNumberAndNoEnglish) {
    for (const int code : {EINVAL, ENOSPC, ECONNRESET, 4711}) {
        const IoFailure failure = ReadFailureOf(code);
        const std::string reason = ReadFailureReason(failure);
        EXPECT_EQ(failure.problem, IoProblem::Other) << reason;
        EXPECT_TRUE(reason.starts_with("Das System meldet den Fehler " + std::to_string(code)))
            << reason;
        EXPECT_EQ(reason.find(EnglishDescription(code)), std::string::npos) << reason;
    }
    EXPECT_EQ(ReadFailureReason(ReadFailureOf(0)), "Das System nennt keinen Grund.");
}

// An environment variable set or unset for as long as the object lives.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = getenv(name)) {
            before_ = before;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> before_;
};

// Where the system has a German locale, its German description comes with
// the number. A build machine may have none: the test makes one of its own,
// with localedef from the C library's locale sources.
TEST(WriteFailureOf, TheSystemsGermanDescriptionWhereItHasOne) {
    std::string folder = testing::TempDir() + "brisko_locale_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr) << strerror(errno);
    const std::string made = folder + "/de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 " + made + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(made)) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "localedef cannot make a German locale here";
    }
    {
        const ScopedVariable path("LOCPATH", folder.c_str());
        {
            // Asked for English messages, the C library gives no German text.
            // This comes first: the C library keeps each text it has
            // translated, whatever LANGUAGE says afterwards.
            const ScopedVariable english("LANGUAGE", "en");
            EXPECT_EQ(WriteFailureOf(ENOTSOCK).systemText, "");
        }
        const ScopedVariable language("LANGUAGE", nullptr);
        const IoFailure failure = WriteFailureOf(EXDEV);
        EXPECT_EQ(failure.systemText, "Ungültiger Link über Gerätegrenzen hinweg");
        EXPECT_EQ(WriteFailureReason(failure),
                  "Das System meldet den Fehler " + std::to_string(EXDEV) +
                      " („Ungültiger Link über Gerätegrenzen hinweg“).");
        // A read's code of no kind of its own gets the same text.
        EXPECT_EQ(ReadFailureOf(EXDEV).systemText, "Ungültiger Link über Gerätegrenzen hinweg");
        EXPECT_EQ(ReadFailedMessage(ReadFailureOf(EXDEV)),
                  "Die Eingabe konnte nicht gelesen werden: Das System meldet den Fehler " +
                      std::to_string(EXDEV) + " („Ungültiger Link über Gerätegrenzen hinweg“).");
        // The kinds of their own keep their reasons.
        EXPECT_EQ(WriteFailureOf(ENOSPC).systemText, "");
        EXPECT_EQ(ReadFailureOf(EIO).systemText, "");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brisko::platform
