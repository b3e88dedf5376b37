// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "core/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brisko {
namespace {

TEST(ErrorMessage, NamesEveryKind) {
    for (auto kind :
         {CalcErrorKind::TypeMismatch, CalcErrorKind::Overflow, CalcErrorKind::DivisionByZero,
          CalcErrorKind::InvalidOperation, CalcErrorKind::SubscriptOutOfRange}) {
        const std::string text = ErrorMessage(kind);
        EXPECT_NE(text.find("(Fehlerart: " + std::string(KindName(kind)) + ")"), std::string::npos)
            << text;
    }
    EXPECT_EQ(ErrorMessage(CalcErrorKind::DivisionByZero),
              "Rechenfehler: Division durch null.\r(Fehlerart: DivisionByZero)");
}

// Every kind of failed write has a sentence of its own, the same in the
// save's message and in the output's; the code shows only where no kind
// explains it, and the file or folder only in the kinds that name one.
TEST(WriteFailureReason, OneSentenceOfItsOwnForEachProblem) {
    struct Case {
        IoProblem problem;
        bool namesDetail;
    };
    const Case cases[] = {
        {IoProblem::IsFolder, false},
        {IoProblem::NotAFile, false},
        {IoProblem::NotAFolder, true},
        {IoProblem::MissingFolder, true},
        {IoProblem::FolderTakesNoFiles, true},
        {IoProblem::DiskFull, false},
        {IoProblem::QuotaExceeded, false},
        {IoProblem::FileTooLarge, false},
        {IoProblem::NameTooLong, false},
        {IoProblem::InvalidName, false},
        {IoProblem::Rejected, false},
        {IoProblem::NoPermission, false},
        {IoProblem::ReadOnly, false},
        {IoProblem::TooManyLinks, false},
        {IoProblem::InUse, false},
        {IoProblem::DeviceError, false},
        {IoProblem::TooManyOpenFiles, false},
        {IoProblem::OutOfMemory, false},
        {IoProblem::PipeClosed, false},
        {IoProblem::Closed, false},
        {IoProblem::Other, false},
    };
    std::set<std::string> reasons;
    std::set<std::string> unnamed;
    for (const Case& c : cases) {
        const IoFailure failure{.problem = c.problem, .code = 75, .detail = "/home/x/Ordner"};
        const std::string reason = WriteFailureReason(failure);
        EXPECT_TRUE(reason.ends_with('.')) << reason;
        EXPECT_EQ(reason.find('\r'), std::string::npos) << reason;
        EXPECT_EQ(reason.find("75") != std::string::npos, c.problem == IoProblem::Other) << reason;
        EXPECT_EQ(reason.find("„/home/x/Ordner“") != std::string::npos, c.namesDetail) << reason;
        reasons.insert(reason);
        // Without a detail, the kinds that name one still say what they mean.
        const std::string withoutDetail =
            WriteFailureReason({.problem = c.problem, .code = failure.code});
        EXPECT_EQ(withoutDetail == reason, !c.namesDetail) << withoutDetail;
        EXPECT_EQ(withoutDetail.find("„"), std::string::npos) << withoutDetail;
        unnamed.insert(withoutDetail);
    }
    EXPECT_EQ(reasons.size(), std::size(cases));
    EXPECT_EQ(unnamed.size(), std::size(cases));
}

// A code of no kind of its own is named by its number, with the system's
// German description where it gives one.
TEST(WriteFailureReason, UnknownErrorsGiveTheirNumber) {
    struct Case {
        IoFailure failure;
        const char* reason;
    };
    const Case cases[] = {
        {{.code = 1784}, "Das System meldet den Fehler 1784."},
        {{.code = 4294967295}, "Das System meldet den Fehler 4294967295."},
        {{.code = 18, .systemText = "Ungültiger Link über Gerätegrenzen hinweg"},
         "Das System meldet den Fehler 18 („Ungültiger Link über Gerätegrenzen hinweg“)."},
        {{.code = 0}, "Das System nennt keinen Grund."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFailureReason(c.failure), c.reason);
    }
}

// The save's message names the file on its first line and the reason on the
// second; the output's is one line.
TEST(WriteFailureMessages, SaveAndOutputTakeTheSameReason) {
    const IoFailure failures[] = {
        {.problem = IoProblem::MissingFolder, .detail = "/home/x/Ordner"},
        {.problem = IoProblem::DiskFull, .code = 28},
        {.code = 1784},
    };
    for (const IoFailure& failure : failures) {
        const std::string reason = WriteFailureReason(failure);
        EXPECT_EQ(SaveFailedMessage("/home/x/timer0_16MHz_1000Hz.bas", failure),
                  "Die Datei „/home/x/timer0_16MHz_1000Hz.bas“ konnte nicht gespeichert "
                  "werden.\r" +
                      reason);
        EXPECT_EQ(WriteFailedMessage(failure),
                  "Die Ausgabe konnte nicht geschrieben werden: " + reason);
    }
    EXPECT_EQ(SaveFailedMessage("C:\\Programme\\x.bas",
                                {.problem = IoProblem::NotAFolder, .detail = "C:\\Programme"}),
              "Die Datei „C:\\Programme\\x.bas“ konnte nicht gespeichert werden.\r„C:\\Programme“ "
              "ist eine Datei und kein Ordner.");
    EXPECT_EQ(WriteFailedMessage({.problem = IoProblem::Closed, .code = 9}),
              "Die Ausgabe konnte nicht geschrieben werden: Die Standardausgabe ist geschlossen.");
}

// A read meets few of the kinds. Where a kind names the stream or the deed,
// the reason names the input and reading; the others say what they say for a
// write, from the same table.
TEST(ReadFailedMessage, OneReasonForEachKindAReadMeets) {
    struct Case {
        IoFailure failure;
        const char* reason;
        bool sameAsWrite;
    };
    const Case cases[] = {
        {{IoProblem::IsFolder, 21}, "Die Standardeingabe ist ein Ordner.", false},
        {{IoProblem::Closed, 9}, "Die Standardeingabe ist geschlossen.", false},
        {{IoProblem::NoPermission, 13}, "Sie haben keine Berechtigung, von dort zu lesen.", false},
        {{IoProblem::DeviceError, 5}, "Das Gerät meldet einen Ein-/Ausgabefehler.", true},
        {{IoProblem::OutOfMemory, 12}, "Der Arbeitsspeicher reicht nicht aus.", true},
        {{IoProblem::Other, 1784}, "Das System meldet den Fehler 1784.", true},
        {{.code = 22, .systemText = "Das Argument ist ungültig"},
         "Das System meldet den Fehler 22 („Das Argument ist ungültig“).",
         true},
        {{.code = 0}, "Das System nennt keinen Grund.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFailureReason(c.failure), c.reason);
        EXPECT_EQ(ReadFailedMessage(c.failure),
                  std::string("Die Eingabe konnte nicht gelesen werden: ") + c.reason);
        EXPECT_EQ(WriteFailureReason(c.failure) == c.reason, c.sameAsWrite) << c.reason;
    }
}

}  // namespace
}  // namespace brisko
