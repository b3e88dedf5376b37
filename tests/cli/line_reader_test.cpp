// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/io_failure.h"
#include "scripted_input.h"

namespace brisko::cli {
namespace {

// What Next gives, one entry per call up to the end: the line itself, or
// the kind in brackets.
std::vector<std::string> ReadAll(std::istream& in, std::size_t maxBytes) {
    // The loop leaves only through End or Failed. A line that is too long or finds no memory
    // leaves its mark in the list and reading goes on, so the tests also see whether the reader
    // finds the next line again.
    LineReader lines(in, maxBytes);
    std::vector<std::string> found;
    for (;;) {
        switch (lines.Next()) {
            case LineRead::Line:
                // The list gets a string of its own for the line, so later calls of Next cannot
                // change what was found.
                found.emplace_back(lines.line());
                break;
            case LineRead::TooLong:
                found.emplace_back("[zu lang]");
                break;
            case LineRead::NoMemory:
                found.emplace_back("[kein Speicher]");
                break;
            case LineRead::End:
                return found;
            case LineRead::Failed:
                // Unlike End, which adds nothing, a failed read leaves an entry, so a list cut
                // short by an error never equals that of a normal end.
                found.emplace_back("[Lesefehler]");
                return found;
        }
    }
}

// The expected entries are in the form ReadAll gives. maxBytes counts the line without its line
// end: with 8, "12345678\r\n" is still a line.
struct LineCase {
    const char* name;
    std::string input;
    std::size_t maxBytes;
    std::vector<std::string> expected;
};

// GoogleTest calls this to show a parameter; the name alone keeps inputs of up to 24580 bytes out
// of the messages.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineReaderTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, FindsTheLines) {
    std::istringstream in(GetParam().input);
    EXPECT_EQ(ReadAll(in, GetParam().maxBytes), GetParam().expected);
}

// A piece of the reader is 8192 bytes: lines around that length are read in
// more than one piece.
const std::string kPiece(8192, 'p');

// At most one CR goes with the LF: "12345678\r\r\n" leaves 9 bytes, over the limit of 8. Blank
// lines are skipped whatever their length, but 20000 blanks before an "x" make a line that is too
// long. In PieceFullBeforeLf, 8191 bytes and the LF make exactly 8192; in PieceAndCrLf both CR and
// LF come after the first 8192. The lambda's names become parts of test names, so they must be
// unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineReaderTest,
    testing::Values(
        LineCase{"Empty", "", 8, {}},
        LineCase{"LfAndCrLf", "eins\r\nzwei\ndrei\r\n", 8, {"eins", "zwei", "drei"}},
        LineCase{"LastLineWithoutLf", "eins\nzwei", 8, {"eins", "zwei"}},
        LineCase{"BlankLinesSkipped", "\n \t\r\n\r\n\r\r\neins\n  \n", 8, {"eins"}},
        LineCase{"OnlyOneCrTaken", "eins\r\r\n", 8, {"eins\r"}},
        LineCase{"CrInsideKept", "a\rb\n", 8, {"a\rb"}},
        LineCase{"AtTheLimit", "12345678\n12345678\r\n", 8, {"12345678", "12345678"}},
        LineCase{"OverTheLimit", "123456789\nok\n", 8, {"[zu lang]", "ok"}},
        LineCase{"OverTheLimitWithCrLf", "123456789\r\nok\n", 8, {"[zu lang]", "ok"}},
        LineCase{"CrOverTheLimit", "12345678\r\r\nok", 8, {"[zu lang]", "ok"}},
        LineCase{"OverTheLimitAtTheEnd", "ok\n123456789", 8, {"ok", "[zu lang]"}},
        LineCase{"LimitZero", "a\n\nb\n", 0, {"[zu lang]", "[zu lang]"}},
        LineCase{"LongBlankLineSkipped", std::string(100, ' ') + "\nok\n", 8, {"ok"}},
        LineCase{
            "LongLineBlankAtItsStart", std::string(20000, ' ') + "x\nok\n", 8, {"[zu lang]", "ok"}},
        LineCase{"PieceFullBeforeLf", kPiece.substr(1) + "\nok\n", 10000, {kPiece.substr(1), "ok"}},
        LineCase{"PieceAndLf", kPiece + "\nok\n", 10000, {kPiece, "ok"}},
        LineCase{"PieceAndCrLf", kPiece + "\r\nok\n", 10000, {kPiece, "ok"}},
        LineCase{"PieceAtTheEnd", "ok\n" + kPiece, 10000, {"ok", kPiece}},
        LineCase{"ManyPieces",
                 kPiece + kPiece + "xy\n" + kPiece,
                 20000,
                 {kPiece + kPiece + "xy", kPiece}},
        LineCase{"ManyPiecesOverTheLimit",
                 kPiece + kPiece + kPiece + "\nok\n",
                 20000,
                 {"[zu lang]", "ok"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// A read that fails ends the lines there: the line it cut is not given as a
// line, the ones before it are.
TEST(LineReader, StopsAtAFailedRead) {
    // The read fails inside a line, right after a line feed, and inside a line that already has 9
    // bytes with a limit of 8. The last one must give the read error alone, without "[zu lang]"
    // before it.
    for (const char* beforeFailure : {"eins\nzw", "eins\n", "eins\n123456789"}) {
        ScriptedInput input({beforeFailure}, IoFailure{IoProblem::DeviceError, 5});
        std::istream in(&input);
        EXPECT_EQ(ReadAll(in, 8), (std::vector<std::string>{"eins", "[Lesefehler]"}))
            << beforeFailure;
    }
}

}  // namespace
}  // namespace brisko::cli
