/*
 * Runs RegularFile against real file system objects: plain files, a folder, a FIFO, a device and
 * symbolic links. Reads return a status, a message and the text, while writes return a bool and
 * fill an error string. Two tests force failures that are hard to get otherwise, one through the
 * read fault hook and one through a resource limit in a forked child. Both changes outlast the
 * call they are made for, so the hook is cleared again and the limit stays in the child.
 */
#include "engine/io/RegularFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace fs = std::filesystem;
using kestrune::engine::RegularFile;
using kestrune::test::TempFolder;
using Status = RegularFile::Status;
using Links = RegularFile::Links;

TEST(RegularFile, ReadsOnlyRegularFilesAndNeverHangs) {
    TempFolder tmp;
    TempFolder::write(tmp / "plain", "text");
    fs::create_directory(tmp / "folder");
    // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever.
    // /dev/zero in the table is the other trap: it opens at once but never ends.
    ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);
    fs::create_symlink(tmp / "plain", tmp / "link");
    // One byte over the limit of 100 that the loop passes to read.
    TempFolder::write(tmp / "big", std::string(101, 'x'));
    struct Case {
        fs::path path;
        Links links;
        Status expected;
        const char* says;
    };
    // The link appears twice because the Links argument alone changes its outcome: Refuse reports
    // the link itself, Follow returns the text of the file behind it.
    const Case cases[] = {
        {tmp / "plain", Links::Refuse, Status::Ok, ""},
        {tmp / "absent", Links::Refuse, Status::Missing, "no such file"},
        {tmp / "folder", Links::Follow, Status::NotRegular, "not a regular file"},
        {tmp / "fifo", Links::Follow, Status::NotRegular, "not a regular file"},
        {"/dev/zero", Links::Follow, Status::NotRegular, "not a regular file"},
        {tmp / "link", Links::Refuse, Status::Link, "symbolic link"},
        {tmp / "link", Links::Follow, Status::Ok, ""},
        {tmp / "big", Links::Refuse, Status::TooLarge, "more than the limit of 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const RegularFile::ReadResult r = RegularFile::read(c.path, 100, c.links);
        EXPECT_EQ(r.status, c.expected) << r.message;
        if (c.expected == Status::Ok) EXPECT_EQ(r.text, "text");
        else EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

TEST(RegularFile, AReadFaultFailsTheReadWithItsError) {
    TempFolder tmp;
    TempFolder::write(tmp / "f", "x");
    // The file exists and fits the limit, so the hook's error number is the one reason for this
    // read to fail.
    RegularFile::setReadFault([](const fs::path&) { return EIO; });
    const RegularFile::ReadResult r = RegularFile::read(tmp / "f", 10);
    // The hook stays set until it is replaced. It is cleared before the checks, and the last read
    // shows that nothing lingers.
    RegularFile::setReadFault({});
    EXPECT_EQ(r.status, Status::Unreadable);
    EXPECT_EQ(r.error, EIO);
    EXPECT_EQ(RegularFile::read(tmp / "f", 10).status, Status::Ok);
}

// A full disk, as a small file-size limit in a child process: the write fails, the old file is
// untouched and no temporary file is left.
TEST(RegularFile, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    TempFolder tmp;
    const fs::path file = tmp / "saveData.json";
    TempFolder::write(file, "old");
    // The signal setting and the limit belong to a process. Set in the child, they leave the test
    // program free to write its own files.
    const pid_t pid = fork();
    if (pid == 0) {
        // By default SIGXFSZ kills the process that exceeds the limit. Ignored, it lets the write
        // fail with EFBIG, whose text is "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes against the 64 being written, so the write fails part of the way through.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool ok = RegularFile::writeAtomic(file, std::string(64, 'n'), error);
        // Expectations that fail in the child would not reach the parent, so the outcome travels
        // as the exit code. _exit also keeps the child from running destructors, exit handlers or
        // the remaining tests.
        _exit(!ok && error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code means something only after a normal exit, not after death by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported its failure";
    EXPECT_EQ(TempFolder::read(file), "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path())) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left";
}

TEST(RegularFile, NewFilesNeverReplaceAnythingNorFollowALink) {
    TempFolder tmp;
    TempFolder::write(tmp / "target", "kept");
    fs::create_symlink(tmp / "target", tmp / "link");
    std::string error;
    EXPECT_FALSE(RegularFile::writeNew(tmp / "link", "x", error));
    EXPECT_FALSE(RegularFile::writeNew(tmp / "target", "x", error));
    // Covers both refusals: the target was neither replaced directly nor written through the link.
    EXPECT_EQ(TempFolder::read(tmp / "target"), "kept");
    EXPECT_TRUE(RegularFile::writeNew(tmp / "fresh", "x", error)) << error;
    EXPECT_EQ(TempFolder::read(tmp / "fresh"), "x");
}

TEST(RegularFile, EscapedShowsControlBytesAndCutsLongText) {
    // The backslash is escaped too; otherwise a literal "\x0a" in the input would look the same as
    // an escaped newline.
    EXPECT_EQ(RegularFile::escaped("a\x1b[31m\n\\"), "a\\x1b[31m\\x0a\\x5c");
    // The dots come on top of the limit: 4 characters kept plus 3 make 7.
    EXPECT_EQ(RegularFile::escaped(std::string(10, 'x'), 4), "xxxx...");
    // A temporary name is the file's name, ".tmp-" and two runs of digits joined by a dash. The
    // letter in "12a" breaks the pattern, and so does a bare ".tmp".
    EXPECT_TRUE(RegularFile::isTemporaryName("saveData.json.tmp-123-4", "saveData.json"));
    EXPECT_FALSE(RegularFile::isTemporaryName("saveData.json.tmp-12a-4", "saveData.json"));
    EXPECT_FALSE(RegularFile::isTemporaryName("saveData.json.tmp", "saveData.json"));
}
