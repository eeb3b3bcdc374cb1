// What a read of a file says of each thing that may stand at its name (POSIX: links and
// FIFOs): the name looked at first, a link followed, and nothing opened that is not a
// regular file.
#ifndef _WIN32
#include "core/platform/platform.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using platform::ReadStatus;

TEST(ReadByName, EachThingAtANameReadsAsItIs) {
    test::TempDir dir;
    if (const std::string why = test::symlinksUnavailable(dir.path()); !why.empty())
        GTEST_SKIP() << why;
    const fs::path d = dir.path();
    test::writeBytes(d / "real.ini", "[S]\r\nk=1\r\n");
    fs::create_directory(d / "folder");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    fs::create_symlink(d / "real.ini", d / "link.ini");
    fs::create_symlink(d / "link.ini", d / "link-to-link.ini");
    fs::create_symlink(d / "nothing.ini", d / "dangling.ini");
    fs::create_symlink(d / "circle-b.ini", d / "circle-a.ini");
    fs::create_symlink(d / "circle-a.ini", d / "circle-b.ini");
    fs::create_symlink(d / "folder", d / "link-to-folder");
    fs::create_symlink(d / "fifo", d / "link-to-fifo");

    struct Case {
        const char* name;
        ReadStatus status;
        bool linkToMissingFile;
    };
    const Case cases[] = {
        {"real.ini", ReadStatus::Ok, false},
        {"link.ini", ReadStatus::Ok, false},
        {"link-to-link.ini", ReadStatus::Ok, false},
        {"nothing.ini", ReadStatus::Missing, false},
        {"real.ini/below.ini", ReadStatus::Missing, false}, // a file where a folder would be
        {"no-folder/var.ini", ReadStatus::Missing, false},
        {"dangling.ini", ReadStatus::Failed, true},
        {"circle-a.ini", ReadStatus::Failed, false},
        {"folder", ReadStatus::NotAFile, false},
        {"link-to-folder", ReadStatus::NotAFile, false},
        {"fifo", ReadStatus::NotAFile, false},
        {"link-to-fifo", ReadStatus::NotAFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ReadResult read = platform::readRegularFile((d / c.name).string());
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.linkToMissingFile, c.linkToMissingFile);
        EXPECT_EQ(read.bytes, c.status == ReadStatus::Ok ? "[S]\r\nk=1\r\n" : "");
        // Nothing there and a failure come with the system's words; a link that leads nowhere
        // is said as such.
        EXPECT_EQ(read.systemText.empty(),
                  c.status == ReadStatus::Ok || c.status == ReadStatus::NotAFile || c.linkToMissingFile);
        // Its kind alone, links followed.
        const platform::FileKind kind = platform::fileKind((d / c.name).string());
        EXPECT_EQ(kind, platform::fileInfo((d / c.name).string()).kind);
    }
}

} // namespace
} // namespace zarvel
#endif
