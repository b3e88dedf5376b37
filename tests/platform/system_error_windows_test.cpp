// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// What each Windows error code that a save, brisko-cli's output or its input
// can meet says to the user, and what a code of no kind of its own says.

#include "platform/system_error.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"

namespace brisko::platform {
namespace {

// Pins how Windows error codes are sorted into an IoProblem and worded in German, separately for
// writing and for reading. A code goes through WriteFailureOf or ReadFailureOf, and the IoFailure
// that comes back is handed on to the function that words it, so both the kind and the final
// sentence are checked. Codes with a kind come from tables of Case rows. Codes without one are
// checked for their number and against the system's own English text, which EnglishDescription
// fetches. The tests share only constant data, so they can run in any order.
struct Case {
    DWORD code;
    // Serves only as the trace label that tells which row failed; it is not compared with
    // anything.
    const char* name;
    IoProblem problem;
    // For a write this is the whole expected sentence, for a read only the part after the fixed
    // opening of the message.
    const char* reason;
};

// Several codes may share a kind and its sentence: ERROR_PATH_NOT_FOUND, ERROR_FILE_NOT_FOUND,
// ERROR_INVALID_DRIVE and ERROR_BAD_NETPATH all expect MissingFolder. Each row is checked by
// itself, so their order does not matter. The texts must match to the letter, so a change of
// wording in the messages needs the same change here.
const Case kCases[] = {
    {ERROR_DISK_FULL, "ERROR_DISK_FULL", IoProblem::DiskFull,
     "Auf dem Datenträger ist nicht genug Platz."},
    {ERROR_HANDLE_DISK_FULL, "ERROR_HANDLE_DISK_FULL", IoProblem::DiskFull,
     "Auf dem Datenträger ist nicht genug Platz."},
    {1295, "ERROR_DISK_QUOTA_EXCEEDED", IoProblem::QuotaExceeded,
     "Ihr Speicherkontingent auf dem Datenträger ist aufgebraucht."},
    {ERROR_FILE_TOO_LARGE, "ERROR_FILE_TOO_LARGE", IoProblem::FileTooLarge,
     "Die Datei ist zu groß."},
    {ERROR_FILENAME_EXCED_RANGE, "ERROR_FILENAME_EXCED_RANGE", IoProblem::NameTooLong,
     "Der Dateiname oder der Pfad ist zu lang."},
    {ERROR_BUFFER_OVERFLOW, "ERROR_BUFFER_OVERFLOW", IoProblem::NameTooLong,
     "Der Dateiname oder der Pfad ist zu lang."},
    {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND", IoProblem::MissingFolder,
     "Einen Ordner auf dem Weg dorthin gibt es nicht."},
    {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND", IoProblem::MissingFolder,
     "Einen Ordner auf dem Weg dorthin gibt es nicht."},
    {ERROR_INVALID_DRIVE, "ERROR_INVALID_DRIVE", IoProblem::MissingFolder,
     "Einen Ordner auf dem Weg dorthin gibt es nicht."},
    {ERROR_BAD_NETPATH, "ERROR_BAD_NETPATH", IoProblem::MissingFolder,
     "Einen Ordner auf dem Weg dorthin gibt es nicht."},
    {ERROR_INVALID_NAME, "ERROR_INVALID_NAME", IoProblem::InvalidName,
     "Der Dateiname ist ungültig oder enthält Zeichen, die dort nicht erlaubt sind."},
    {ERROR_BAD_PATHNAME, "ERROR_BAD_PATHNAME", IoProblem::InvalidName,
     "Der Dateiname ist ungültig oder enthält Zeichen, die dort nicht erlaubt sind."},
    {ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER", IoProblem::Rejected,
     "Das Ziel nimmt einen solchen Namen oder solche Daten nicht an."},
    {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", IoProblem::NoPermission,
     "Sie haben keine Berechtigung, dort zu schreiben."},
    {ERROR_PRIVILEGE_NOT_HELD, "ERROR_PRIVILEGE_NOT_HELD", IoProblem::NoPermission,
     "Sie haben keine Berechtigung, dort zu schreiben."},
    {ERROR_WRITE_PROTECT, "ERROR_WRITE_PROTECT", IoProblem::ReadOnly,
     "Der Datenträger ist schreibgeschützt."},
    {ERROR_CANT_RESOLVE_FILENAME, "ERROR_CANT_RESOLVE_FILENAME", IoProblem::TooManyLinks,
     "Der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis."},
    {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION", IoProblem::InUse,
     "Die Datei wird gerade von einem anderen Programm oder vom System benutzt."},
    {ERROR_LOCK_VIOLATION, "ERROR_LOCK_VIOLATION", IoProblem::InUse,
     "Die Datei wird gerade von einem anderen Programm oder vom System benutzt."},
    {ERROR_USER_MAPPED_FILE, "ERROR_USER_MAPPED_FILE", IoProblem::InUse,
     "Die Datei wird gerade von einem anderen Programm oder vom System benutzt."},
    {ERROR_WRITE_FAULT, "ERROR_WRITE_FAULT", IoProblem::DeviceError,
     "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {ERROR_CRC, "ERROR_CRC", IoProblem::DeviceError, "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {ERROR_GEN_FAILURE, "ERROR_GEN_FAILURE", IoProblem::DeviceError,
     "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {ERROR_NOT_READY, "ERROR_NOT_READY", IoProblem::DeviceError,
     "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {ERROR_IO_DEVICE, "ERROR_IO_DEVICE", IoProblem::DeviceError,
     "Das Gerät meldet einen Ein-/Ausgabefehler."},
    {ERROR_TOO_MANY_OPEN_FILES, "ERROR_TOO_MANY_OPEN_FILES", IoProblem::TooManyOpenFiles,
     "Es sind zu viele Dateien gleichzeitig geöffnet."},
    {ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY", IoProblem::OutOfMemory,
     "Der Arbeitsspeicher reicht nicht aus."},
    {ERROR_OUTOFMEMORY, "ERROR_OUTOFMEMORY", IoProblem::OutOfMemory,
     "Der Arbeitsspeicher reicht nicht aus."},
    {ERROR_NO_SYSTEM_RESOURCES, "ERROR_NO_SYSTEM_RESOURCES", IoProblem::OutOfMemory,
     "Der Arbeitsspeicher reicht nicht aus."},
    {ERROR_BROKEN_PIPE, "ERROR_BROKEN_PIPE", IoProblem::PipeClosed,
     "Das Programm am anderen Ende der Pipe liest nicht mehr."},
    {ERROR_NO_DATA, "ERROR_NO_DATA", IoProblem::PipeClosed,
     "Das Programm am anderen Ende der Pipe liest nicht mehr."},
    {ERROR_PIPE_NOT_CONNECTED, "ERROR_PIPE_NOT_CONNECTED", IoProblem::PipeClosed,
     "Das Programm am anderen Ende der Pipe liest nicht mehr."},
    {ERROR_INVALID_HANDLE, "ERROR_INVALID_HANDLE", IoProblem::Closed,
     "Die Standardausgabe ist geschlossen."},
};

// The expectations are EXPECT and not ASSERT, so a wrong row does not stop the loop and one run
// reports each row that differs.
TEST(WriteFailureOf, EachWindowsCodeHasItsKindAndGermanReason) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const IoFailure failure = WriteFailureOf(c.code);
        EXPECT_EQ(failure.problem, c.problem);
        // The code must survive the sorting, because the kind alone does not give it back:
        // ERROR_SHARING_VIOLATION and ERROR_LOCK_VIOLATION both become InUse.
        EXPECT_EQ(failure.code, c.code);
        // A code with a kind carries no text from the system, so its sentence does not depend on
        // the languages installed.
        EXPECT_EQ(failure.systemText, "");
        EXPECT_EQ(WriteFailureReason(failure), c.reason);
    }
}

// A read sorts the codes that it can meet; the reason names the input.
TEST(ReadFailureOf, EachWindowsCodeHasItsKindAndGermanReason) {
    // Reads need a table of their own because the same code can be worded differently:
    // ERROR_ACCESS_DENIED speaks of reading here and of writing in kCases, and
    // ERROR_INVALID_HANDLE names the standard input instead of the standard output.
    const Case cases[] = {
        {ERROR_INVALID_HANDLE, "ERROR_INVALID_HANDLE", IoProblem::Closed,
         "Die Standardeingabe ist geschlossen."},
        {ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY", IoProblem::OutOfMemory,
         "Der Arbeitsspeicher reicht nicht aus."},
        {ERROR_OUTOFMEMORY, "ERROR_OUTOFMEMORY", IoProblem::OutOfMemory,
         "Der Arbeitsspeicher reicht nicht aus."},
        {ERROR_NO_SYSTEM_RESOURCES, "ERROR_NO_SYSTEM_RESOURCES", IoProblem::OutOfMemory,
         "Der Arbeitsspeicher reicht nicht aus."},
        {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", IoProblem::NoPermission,
         "Sie haben keine Berechtigung, von dort zu lesen."},
        {ERROR_READ_FAULT, "ERROR_READ_FAULT", IoProblem::DeviceError,
         "Das Gerät meldet einen Ein-/Ausgabefehler."},
        {ERROR_CRC, "ERROR_CRC", IoProblem::DeviceError,
         "Das Gerät meldet einen Ein-/Ausgabefehler."},
        {ERROR_GEN_FAILURE, "ERROR_GEN_FAILURE", IoProblem::DeviceError,
         "Das Gerät meldet einen Ein-/Ausgabefehler."},
        {ERROR_NOT_READY, "ERROR_NOT_READY", IoProblem::DeviceError,
         "Das Gerät meldet einen Ein-/Ausgabefehler."},
        {ERROR_IO_DEVICE, "ERROR_IO_DEVICE", IoProblem::DeviceError,
         "Das Gerät meldet einen Ein-/Ausgabefehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IoFailure failure = ReadFailureOf(c.code);
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_EQ(failure.code, c.code);
        EXPECT_EQ(failure.systemText, "");
        // ReadFailedMessage puts the opening words before the reason, so this checks both at once.
        // The std::string is needed because two C strings cannot be joined with +.
        EXPECT_EQ(ReadFailedMessage(failure),
                  std::string("Die Eingabe konnte nicht gelesen werden: ") + c.reason);
    }
}

// The system's English description of `code`, as UTF-8, without its line
// break; empty where it has none.
std::string EnglishDescription(DWORD code) {
    wchar_t text[512] = {};
    // IGNORE_INSERTS leaves placeholders such as %1 as they stand, since no arguments are passed
    // for them. The result counts the characters without the final null and is 0 on failure, for
    // instance where the system has no English text.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                       MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, 512, nullptr);
    // One UTF-16 unit takes at most three bytes in UTF-8, so 511 units need at most 1533 bytes and
    // fit. The conversion gets an explicit length and therefore writes no final null; the zeroed
    // buffer supplies it. With length 0 the conversion fails and the string stays empty.
    char utf8[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8, sizeof utf8, nullptr,
                        nullptr);
    std::string english = utf8;
    // The full stop goes too, so that the text is also found where a message quotes it without
    // one: "Not ready.\r\n" becomes "Not ready". The test for empty comes first because back() on
    // an empty string is undefined.
    while (!english.empty() && (english.back() == '\n' || english.back() == '\r' ||
                                english.back() == ' ' || english.back() == '.')) {
        english.pop_back();
    }
    return english;
}

// A code of no kind of its own gives its number, with no English text: a
// Windows without German descriptions gives none, and Wine gives English.
TEST(WriteFailureOf, OtherCodesGiveTheirNumberAndNoEnglish) {
    // DWORD{} gives the entries one common type, which the braced list needs. The last value is
    // the largest DWORD and shows that the number is printed unsigned: as a signed 32-bit value it
    // would read -1.
    for (const DWORD code : {DWORD{ERROR_INVALID_USER_BUFFER}, DWORD{ERROR_NETNAME_DELETED},
                             DWORD{ERROR_NOT_SUPPORTED}, DWORD{4294967295}}) {
        const IoFailure failure = WriteFailureOf(code);
        const std::string reason = WriteFailureReason(failure);
        EXPECT_EQ(failure.problem, IoProblem::Other) << reason;
        // Only the beginning is compared, because a German description from the system may follow
        // the number.
        EXPECT_TRUE(reason.starts_with("Das System meldet den Fehler " + std::to_string(code)))
            << reason;
        const std::string english = EnglishDescription(code);
        // Searching for an empty string succeeds at position 0, so without this check a code that
        // has no English description would fail the test.
        if (!english.empty()) {
            EXPECT_EQ(reason.find(english), std::string::npos) << reason;
        }
    }
    // Zero is the Windows code for success, so there is no error number to report and a sentence
    // of its own takes its place.
    EXPECT_EQ(WriteFailureReason(WriteFailureOf(0)), "Das System nennt keinen Grund.");
}

// So does one that a read meets, also one that has a kind for a write.
TEST(ReadFailureOf, OtherCodesGiveTheirNumberAndNoEnglish) {
    // ERROR_DISK_FULL is DiskFull in kCases but must come out as Other here, which shows that
    // reads do not borrow the sorting of writes.
    for (const DWORD code : {DWORD{ERROR_INVALID_FUNCTION}, DWORD{ERROR_DISK_FULL},
                             DWORD{ERROR_NETNAME_DELETED}, DWORD{4294967295}}) {
        const IoFailure failure = ReadFailureOf(code);
        // This is the bare reason, without the opening words of ReadFailedMessage, so the number
        // sentence stands at its very start.
        const std::string reason = ReadFailureReason(failure);
        EXPECT_EQ(failure.problem, IoProblem::Other) << reason;
        EXPECT_TRUE(reason.starts_with("Das System meldet den Fehler " + std::to_string(code)))
            << reason;
        const std::string english = EnglishDescription(code);
        // As for writes, an empty description would be found in any reason and must be left out.
        if (!english.empty()) {
            EXPECT_EQ(reason.find(english), std::string::npos) << reason;
        }
    }
    // Code 0 gives the same sentence for a read as for a write.
    EXPECT_EQ(ReadFailureReason(ReadFailureOf(0)), "Das System nennt keinen Grund.");
}

}  // namespace
}  // namespace brisko::platform
