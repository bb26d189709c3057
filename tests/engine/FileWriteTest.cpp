// The one way files are written: whole or not at all, never through a planted link or
// pipe, never over a folder or a special file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "PlantedFiles.h"
#include "TempDir.h"
#include "engine/FileUtils.h"

using eng::FileUtils;
namespace fs = std::filesystem;

namespace {

// Each test gets its own fresh folder, writes into it through FileUtils::writeFile and then judges
// the result from the disk. slurp reads back what landed under a name, and strayFiles counts
// whatever else lies in the folder, which is how a leftover temporary shows up.
class FileWrite : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("file-write");
        // A fatal failure here skips the test body; with an empty m_dir, path("a.txt") would be
        // "/a.txt", in the root folder.
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    static std::string slurp(const std::string& p) {
        // A file that cannot be opened reads as "", so comparing with non-empty text also proves
        // that the file exists.
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Everything in the folder but the names given.
    size_t strayFiles(std::initializer_list<const char*> expected) const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(m_dir)) {
            bool known = false;
            for (const char* name : expected)
                known |= e.path().filename() == name;
            // Adds 1 for an unlisted name: with a.txt and b.tmp present and only a.txt expected,
            // the result is 1. An expected name that is absent is not counted.
            n += !known;
        }
        return n;
    }
    std::string m_dir;
};

TEST_F(FileWrite, NewAndReplacedFilesAreWrittenWhole) {
    // Both passes share the folder, so the synced one begins by putting "first" over the longer
    // "second"; writing in place without truncating would leave "firstd".
    for (bool synced : {false, true}) {
        SCOPED_TRACE(synced);
        std::string why;
        ASSERT_EQ(FileUtils::writeFile(path("a.txt"), "first", {synced, false}, &why), FileUtils::WriteResult::Done)
            << why;
        EXPECT_EQ(slurp(path("a.txt")), "first");
        ASSERT_EQ(FileUtils::writeFile(path("a.txt"), "second", {synced, false}), FileUtils::WriteResult::Done);
        EXPECT_EQ(slurp(path("a.txt")), "second");
        EXPECT_EQ(strayFiles({"a.txt"}), 0u);
    }
}

TEST_F(FileWrite, FoldersPipesAndSpecialFilesAreRefusedAndLeftAlone) {
    for (const testsupport::PlantedObstacle& c : testsupport::plantedObstacles()) {
        SCOPED_TRACE(c.name);
        c.plant(path(c.name));
        std::string why;
        EXPECT_EQ(FileUtils::writeFile(path(c.name), "data", {}, &why), FileUtils::WriteResult::NotWritten);
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(c.stillThere(path(c.name)));
    }
    // Obstacles are planted under their own names, so a new kind in the table needs its name here
    // too.
    EXPECT_EQ(strayFiles({"folder", "fifo", "socket"}), 0u);
}

TEST_F(FileWrite, PlantedLinksAreReplacedNeverFollowed) {
    const std::string victimDir = testsupport::makeTempDir("file-write-victim");
    ASSERT_FALSE(victimDir.empty());
    const std::string victim = victimDir + "/victim.txt";
    // The unnamed stream closes at the end of this statement, so the text is on file before any
    // write is tried.
    std::ofstream(victim) << "precious";
    // At the target, at the fixed temporary name older writers used, and a dangling one.
    fs::create_symlink(victim, path("shot.png"));
    fs::create_symlink(victim, path("shot.png.tmp"));
    fs::create_symlink(victimDir + "/new.txt", path("dump.json"));
    EXPECT_EQ(FileUtils::writeFile(path("shot.png"), "picture", {}), FileUtils::WriteResult::Done);
    EXPECT_EQ(FileUtils::writeFile(path("dump.json"), "{}", {true, true}), FileUtils::WriteResult::Done);
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_FALSE(fs::exists(victimDir + "/new.txt"));
    // symlink_status looks at the link itself; status would follow it and accept a link still
    // standing.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("shot.png"))));
    EXPECT_EQ(slurp(path("shot.png")), "picture");
    EXPECT_EQ(slurp(path("dump.json")), "{}");
    // TearDown removes only m_dir, so this second folder is removed by hand.
    fs::remove_all(victimDir);
}

TEST_F(FileWrite, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    std::ofstream(path("keep.txt")) << "old";
    std::string why;
    EXPECT_EQ(FileUtils::writeFile(
                  path("keep.txt"), [](int) { return false; }, {}, &why),
              FileUtils::WriteResult::NotWritten);
    // rfind from position 0 is a prefix test, leaving the rest of the message free.
    EXPECT_EQ(why.rfind("cannot write the temporary file", 0), 0u) << why;
    EXPECT_EQ(slurp(path("keep.txt")), "old");
    EXPECT_EQ(strayFiles({"keep.txt"}), 0u);

    EXPECT_EQ(FileUtils::writeFile(path("no/such/folder/x.txt"), "x", {}, &why), FileUtils::WriteResult::NotWritten);
    EXPECT_EQ(why, std::string("cannot create a temporary file: ") + strerror(ENOENT));
    EXPECT_EQ(FileUtils::writeFile(m_dir + "/", "x", {}, &why), FileUtils::WriteResult::NotWritten);
}

TEST_F(FileWrite, PrivateFilesAreTheOwnersAndSharedOnesFollowTheUmask) {
    // umask can only be read by setting it, so the old value is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_EQ(FileUtils::writeFile(path("private"), "p", {true, true}), FileUtils::WriteResult::Done);
    ASSERT_EQ(FileUtils::writeFile(path("shared"), "s", {}), FileUtils::WriteResult::Done);
    struct stat st;
    ASSERT_EQ(stat(path("private").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(path("shared").c_str(), &st), 0);
    // A mask of 022 gives 0644 here, and 077 gives 0600.
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

} // namespace
