// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// brisko-cli.exe writing into a console, read back from the console's screen
// buffer: the umlauts of its texts arrive as the characters they are, whatever
// the console's code page, and line for line as the same program writes them
// into a file.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using brisko::test_support::CliRun;
using brisko::test_support::MakeTempFile;
using brisko::test_support::RunCli;
using brisko::test_support::Shown;

std::wstring Wide(const std::string& text) {
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                          CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8(const std::wstring& text) {
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(
            CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// A console shows no blanks at the end of a line, and a file's CR LF is one
// line end.
std::string TrimEnd(std::string line) {
    line.erase(line.find_last_not_of(" \r") + 1);
    return line;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(TrimEnd(line));
    }
    return lines;
}

// A screen buffer of the test's console, which a program can inherit as its
// standard output or error. It is wider than any line the program writes, so
// that every line stays one row, and taller than the longest output (the
// help, 211 rows), so that no row scrolls out before it is read.
class ScreenBuffer {
  public:
    static constexpr SHORT kWidth = 9000;
    static constexpr SHORT kHeight = 400;

    ScreenBuffer() {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
        made_ = handle_ != INVALID_HANDLE_VALUE &&
                SetConsoleScreenBufferSize(handle_, COORD{kWidth, kHeight});
    }
    ~ScreenBuffer() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    ScreenBuffer(const ScreenBuffer&) = delete;
    ScreenBuffer& operator=(const ScreenBuffer&) = delete;

    bool made() const { return made_; }
    HANDLE handle() const { return handle_; }

    // The rows written so far, in UTF-8.
    std::vector<std::string> Lines() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(handle_, &info)) {
            return {"(GetConsoleScreenBufferInfo failed)"};
        }
        const SHORT rows = info.dwCursorPosition.Y + (info.dwCursorPosition.X > 0 ? 1 : 0);
        std::vector<std::string> lines;
        std::wstring row(static_cast<std::size_t>(kWidth), L' ');
        for (SHORT y = 0; y < rows; ++y) {
            DWORD read = 0;
            ReadConsoleOutputCharacterW(handle_, row.data(), kWidth, COORD{0, y}, &read);
            lines.push_back(TrimEnd(Utf8(row.substr(0, read))));
        }
        return lines;
    }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool made_ = false;
};

class Console : public testing::Test {
  protected:
    // A console of the test's own: under CTest a test has none, or none it
    // can read back. Its standard handles stay the ones CTest gave it. Under
    // Wine a console needs an X display (scripts/test-windows.sh starts one).
    static void SetUpTestSuite() {
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        FreeConsole();
        made_ = AllocConsole() != 0;
        problem_ = made_ ? 0 : GetLastError();
        SetStdHandle(STD_INPUT_HANDLE, input);
        SetStdHandle(STD_OUTPUT_HANDLE, output);
        SetStdHandle(STD_ERROR_HANDLE, error);
    }

    void SetUp() override {
        ASSERT_TRUE(made_) << "no console: AllocConsole failed with error " << problem_;
    }

    static bool made_;
    static DWORD problem_;
};

bool Console::made_ = false;
DWORD Console::problem_ = 0;

// Runs brisko-cli with its standard output and error on the screen buffers
// and its standard input from a file holding `input`. The arguments must
// need no quotes. Returns the exit status.
std::optional<int> RunInConsole(const std::vector<std::string>& args, const std::string& input,
                                const ScreenBuffer& output, const ScreenBuffer& error) {
    const std::string inputPath = MakeTempFile(testing::TempDir(), "brisko_console_in");
    if (inputPath.empty()) {
        return std::nullopt;
    }
    {
        const HANDLE file = CreateFileW(Wide(inputPath).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        CloseHandle(file);
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE inputFile =
        CreateFileW(Wide(inputPath).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);

    const std::wstring program = Wide(BRISKO_CLI_PATH);
    std::wstring line = L"\"" + program + L"\"";
    for (const std::string& arg : args) {
        line += L' ' + Wide(arg);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputFile;
    startup.hStdOutput = output.handle();
    startup.hStdError = error.handle();
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(inputFile);
    std::optional<int> status;
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    DeleteFileW(Wide(inputPath).c_str());
    return status;
}

struct ConsoleCase {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> mustShow;  // words with umlauts, on either stream
};

TEST_F(Console, ShowsTheUmlautsAsWrittenIntoAFile) {
    // An answer longer than the program's output buffer, with a two-byte
    // character at the place where the buffer is full.
    std::string longAnswer;
    for (int i = 0; i < 8300; ++i) {
        longAnswer += "ä";
    }
    const ConsoleCase cases[] = {
        {{"timer", "16", "1000"}, "", {"Genauest mögliche Frequenz"}},
        {{"--help"}, "", {"Rechner für AVR-Timer", "kürzesten", "außerhalb", "Exit-Status"}},
        {{"timer", "abc", "1000"}, "", {"keine gültige Zahl"}},
        {{"teiler", "12", "0,1", "0,2", "-0,3"}, "", {"zu groß für"}},
        {{"timer", "1", "100000000"}, "", {"höchste erreichbare Frequenz beträgt"}},
        // The plus-minus sign, and the German quotes, which Latin-1 lacks.
        {{"baud", "1"}, "", {"nicht möglich", "Grenze ±1,5 %", "„passt“"}},
        {{"--jsonl"},
         "{\"op\":\"NormalizeComma\",\"text\":\"" + longAnswer + "\"}\n",
         {"{\"ok\":true,\"text\":\"" + longAnswer + "\"}"}},
    };
    for (const ConsoleCase& c : cases) {
        const CliRun file = RunCli(c.args, c.input);
        const ScreenBuffer output;
        const ScreenBuffer error;
        ASSERT_TRUE(output.made() && error.made())
            << "CreateConsoleScreenBuffer: " << GetLastError();
        const std::optional<int> status = RunInConsole(c.args, c.input, output, error);
        ASSERT_TRUE(status.has_value()) << "cannot start " << Shown(c.args);
        EXPECT_EQ(*status, file.exitStatus) << Shown(c.args);

        const std::vector<std::string> shownOut = output.Lines();
        const std::vector<std::string> shownErr = error.Lines();
        EXPECT_EQ(shownOut, Lines(file.out)) << Shown(c.args);
        EXPECT_EQ(shownErr, Lines(file.err)) << Shown(c.args);
        std::string shown;
        for (const std::vector<std::string>* lines : {&shownOut, &shownErr}) {
            for (const std::string& line : *lines) {
                shown += line + '\n';
            }
        }
        for (const std::string& word : c.mustShow) {
            EXPECT_NE(shown.find(word), std::string::npos) << Shown(c.args) << ": " << word;
        }
    }
}

// The generated program goes into a file in Windows-1252 for the BASCOM-AVR
// IDE; a console shows it as the characters it is, as --utf8 writes it into
// a file.
TEST_F(Console, ShowsTheGeneratedProgramWithItsUmlauts) {
    const std::vector<std::string> args{"timer", "--programm", "--piepser", "16", "1000"};
    std::vector<std::string> utf8Args = args;
    utf8Args.insert(utf8Args.begin() + 2, "--utf8");
    const CliRun utf8File = RunCli(utf8Args);
    ASSERT_EQ(utf8File.exitStatus, 0);
    ASSERT_NE(utf8File.out, RunCli(args).out);  // the file holds Windows-1252

    const ScreenBuffer output;
    const ScreenBuffer error;
    ASSERT_TRUE(output.made() && error.made()) << "CreateConsoleScreenBuffer: " << GetLastError();
    const std::optional<int> status = RunInConsole(args, "", output, error);
    ASSERT_TRUE(status.has_value()) << "cannot start " << Shown(args);
    EXPECT_EQ(*status, 0);
    const std::vector<std::string> shown = output.Lines();
    EXPECT_EQ(shown, Lines(utf8File.out));
    EXPECT_EQ(error.Lines(), std::vector<std::string>{});
    std::string text;
    for (const std::string& line : shown) {
        text += line + '\n';
    }
    EXPECT_NE(text.find("Timer Beispiel für das universelle Controllerboard"), std::string::npos);
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD in the console";
}

}  // namespace
