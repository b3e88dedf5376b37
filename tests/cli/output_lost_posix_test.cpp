// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Output that cannot be written, where only POSIX systems can show it: a full
// disk, as /dev/full and as a full tmpfs, a pipe whose reader has ended, with
// SIGPIPE and without, and a file of the kernel's that refuses the text.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "run_cli.h"

namespace {

using brisko::test_support::CliRun;
using brisko::test_support::OutputEnd;
using brisko::test_support::RunCli;
using brisko::test_support::Shown;
using brisko::test_support::WritingCalls;

const std::string kDiskFull =
    "brisko-cli: Die Ausgabe konnte nicht geschrieben werden: Auf dem Datenträger ist nicht genug "
    "Platz.\n";

// A tmpfs of the test's own, mounted for its lifetime and filled to the
// last block. Mounting needs root or CAP_SYS_ADMIN.
class FullTmpfs {
  public:
    FullTmpfs() {
        folder_ = testing::TempDir() + "brisko_voll_XXXXXX";
        if (mkdtemp(folder_.data()) == nullptr) {
            problem_ = std::string("mkdtemp: ") + std::strerror(errno);
            folder_.clear();
            return;
        }
        if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                  "size=64k,mode=0700") != 0) {
            mountRefused_ = errno == EPERM || errno == EACCES;
            problem_ = std::string("mount: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        const int fill = open((folder_ + "/fill").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        std::array<char, 4096> block{};
        while (fill >= 0 && write(fill, block.data(), block.size()) > 0) {
        }
        if (fill >= 0) {
            close(fill);
        }
    }

    ~FullTmpfs() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
        if (!folder_.empty()) {
            rmdir(folder_.c_str());
        }
    }

    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    bool mountRefused() const { return mountRefused_; }
    const std::string& problem() const { return problem_; }
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    std::string problem_;
    bool mounted_ = false;
    bool mountRefused_ = false;
};

TEST(CliOutputLost, DevFull) {
    for (const auto& [args, input] : WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::File, "/dev/full"});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, kDiskFull) << Shown(args);
    }
}

// Redirected into a file on a full file system, the output leaves an empty
// file behind; the exit status and the message say that it is not there.
TEST(CliOutputLost, FullTmpfs) {
    const FullTmpfs tmpfs;
    if (tmpfs.mountRefused()) {
        GTEST_SKIP() << "no permission to mount a tmpfs here (" << tmpfs.problem() << ")";
    }
    ASSERT_TRUE(tmpfs.mounted()) << tmpfs.problem();

    const std::string file = tmpfs.folder() + "/t.out";
    for (const auto& [args, input] : WritingCalls()) {
        // An empty file still fits: it takes no block.
        const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(created, 0) << std::strerror(errno);
        close(created);

        const CliRun run = RunCli(args, input, {OutputEnd::File, file});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, kDiskFull) << Shown(args);
    }
}

// "brisko-cli --help | head -1": once the reader has ended, SIGPIPE ends the
// program at its next write, as it ends any program in a pipe, silently.
TEST(CliOutputLost, PipeWithoutReaderEndsBySigpipe) {
    for (const auto& [args, input] : WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::ReaderGone, ""});
        EXPECT_EQ(run.exitStatus, -1) << Shown(args);
        EXPECT_EQ(run.err, "") << Shown(args);
    }
}

// Started with SIGPIPE ignored, as a parent that ignores it starts its
// programs, the program gets the system's error for the write instead.
TEST(CliOutputLost, PipeWithoutReaderWithSigpipeIgnored) {
    const std::string lost =
        "brisko-cli: Die Ausgabe konnte nicht geschrieben werden: Das Programm am anderen Ende "
        "der Pipe liest nicht mehr.\n";
    for (const auto& [args, input] : WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::ReaderGone, "", true});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, lost) << Shown(args);
    }
}

// A file of the kernel's that takes a number only refuses any other text.
TEST(CliOutputLost, FileThatTakesNoSuchData) {
    const std::string file = "/proc/self/oom_score_adj";
    if (access(file.c_str(), W_OK) != 0) {
        GTEST_SKIP() << file << ": " << std::strerror(errno);
    }
    const std::string refused =
        "brisko-cli: Die Ausgabe konnte nicht geschrieben werden: Das Ziel nimmt einen solchen "
        "Namen oder solche Daten nicht an.\n";
    for (const auto& [args, input] : WritingCalls()) {
        const CliRun run = RunCli(args, input, {OutputEnd::File, file});
        EXPECT_EQ(run.exitStatus, 1) << Shown(args);
        EXPECT_EQ(run.err, refused) << Shown(args);
    }
}

}  // namespace
