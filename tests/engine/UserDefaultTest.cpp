/*
 * Runs the store against real files in a temporary folder, with a crafted file, folder, pipe or
 * link put where the store looks, then checks three things: the values returned, the log lines
 * mentioning the store, and the bytes left on disk. The store and the log are process-wide
 * singletons, so the fixture points them at a new folder before a test body and clears them after
 * it. purge() drops what is in memory, and the next access loads the file again. Most tests
 * therefore go set, flush, purge, get, so that the value must come from disk. The last two tests
 * work on text alone, through serialize and parse.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

using eng::UserDefault;
namespace fs = std::filesystem;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The folder must be set before the store is purged, so that the first access in the test
    // loads from the new folder. The log is reset last, so that line counts start at zero.
    void SetUp() override {
        const std::string tmpl = testsupport::makeTempDir("userdefault-test");
        ASSERT_FALSE(tmpl.empty());
        m_dir = tmpl;
        eng::FileUtils::getInstance()->setWritablePath(m_dir);
        UserDefault::getInstance()->purge();
        eng::Log::instance().reset();
    }
    // The singletons outlive the fixture, so the values and the path are cleared here, or the next
    // test would start with them.
    void TearDown() override {
        UserDefault::getInstance()->purge();
        eng::FileUtils::getInstance()->setWritablePath("");
        fs::remove_all(m_dir);
    }
    std::string storePath() const { return m_dir + "/" + UserDefault::kFileName; }
    // Binary mode keeps the bytes as given, including zero bytes and line ends. The stream is a
    // temporary that closes at the end of the statement, so the text is on file before the next
    // call reads it.
    void writeStore(const std::string& text, const std::string& name = UserDefault::kFileName) {
        std::ofstream(m_dir + "/" + name, std::ios::binary) << text;
    }
    // Log lines that mention the store.
    std::vector<std::string> storeLogLines() const {
        std::vector<std::string> out;
        for (const std::string& l : eng::Log::instance().lines())
            if (l.find("UserDefault") != std::string::npos) out.push_back(l);
        return out;
    }
    UserDefault* ud() { return UserDefault::getInstance(); }
    // The name is relative to m_dir, not to the writable path, which some tests move elsewhere. A
    // file that cannot be opened reads as an empty string.
    std::string readFile(const std::string& name) const {
        std::ifstream in(m_dir + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Directory iteration has no fixed order, so the names are sorted to be comparable.
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string m_dir;
};

TEST_F(UserDefaultTest, ThreeTypesSurviveFlushAndReload) {
    ud()->setBoolForKey("isAdLoaded", true);
    ud()->setBoolForKey("off", false);
    ud()->setIntegerForKey("MyMultiLanguageID", 5);
    // Edge values: the lowest int has no positive counterpart, and 1.17549435e-38 is the smallest
    // normal float, which loses bits if written with too few digits.
    ud()->setIntegerForKey("min", INT32_MIN);
    ud()->setFloatForKey("AdScaleRatio", 0.85f);
    ud()->setFloatForKey("tiny", 1.17549435e-38f);
    ASSERT_TRUE(ud()->flush());

    ud()->purge();
    EXPECT_TRUE(ud()->getBoolForKey("isAdLoaded"));
    // The default is the opposite of the stored value, so a lost key would give true and fail
    // here.
    EXPECT_FALSE(ud()->getBoolForKey("off", true));
    EXPECT_EQ(ud()->getIntegerForKey("MyMultiLanguageID"), 5);
    EXPECT_EQ(ud()->getIntegerForKey("min"), INT32_MIN);
    EXPECT_EQ(ud()->getFloatForKey("AdScaleRatio"), 0.85f); // bit-exact, not approximately
    EXPECT_EQ(ud()->getFloatForKey("tiny"), 1.17549435e-38f);
    EXPECT_EQ(ud()->all().size(), 6u);
    EXPECT_TRUE(storeLogLines().empty());
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_TRUE(ud()->getBoolForKey("level1_view", true));
    EXPECT_FALSE(ud()->getBoolForKey("level1_view"));
    EXPECT_EQ(ud()->getIntegerForKey("MyMultiLanguageID", 10), 10);
    EXPECT_EQ(ud()->getFloatForKey("AdScaleRatio", 1.5f), 1.5f);
    // A missing file is an empty store, not an error.
    EXPECT_TRUE(storeLogLines().empty());
}

TEST_F(UserDefaultTest, KeyOfAnotherTypeGivesTheDefault) {
    // A stored 7 is not converted: asked for as a float it gives the default 2.5, not 7.0. Reading
    // it with the wrong type also leaves it in place, as the int read afterwards shows.
    ud()->setIntegerForKey("k", 7);
    EXPECT_TRUE(ud()->getBoolForKey("k", true));
    EXPECT_EQ(ud()->getFloatForKey("k", 2.5f), 2.5f);
    EXPECT_EQ(ud()->getIntegerForKey("k", 0), 7);
    // A write of another type replaces the key's type.
    ud()->setBoolForKey("k", true);
    EXPECT_EQ(ud()->getIntegerForKey("k", -3), -3);
    ASSERT_TRUE(ud()->flush());
    ud()->purge();
    EXPECT_TRUE(ud()->getBoolForKey("k", false));
    EXPECT_EQ(ud()->getIntegerForKey("k", -3), -3);
}

// One damaged input. The text is a std::string because it may hold zero bytes, and the name labels
// failures through SCOPED_TRACE.
struct CorruptCase {
    const char* name;
    std::string text;
};

TEST_F(UserDefaultTest, UnusableFileGivesDefaultsOneLogLineAndIsKeptAside) {
    // The garbage case passes an explicit length of 16 because a plain C string would end at the
    // first of its two zero bytes.
    const std::vector<CorruptCase> cases = {
        {"empty file", ""},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"truncated", "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"a\" type=\"int\">1</en"},
        {"wrong root", "<map><entry key=\"a\" type=\"int\">1</entry></map>"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy kept by the previous case, so the comparison at the end of the loop
        // sees the copy made for this one.
        fs::remove(m_dir + "/" + UserDefault::kCorruptFileName);
        writeStore(c.text);
        ud()->purge();
        eng::Log::instance().reset();
        EXPECT_EQ(ud()->getIntegerForKey("a", 42), 42);
        // A second access must not load and log again, which is why exactly one line is expected
        // after both calls.
        EXPECT_TRUE(ud()->all().empty());
        auto lines = storeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("UserDefault.xml"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(UserDefault::kCorruptFileName), std::string::npos) << lines[0];

        // The next flush replaces the bad file with a good one; the bad bytes are kept.
        ud()->setIntegerForKey("a", 1);
        ASSERT_TRUE(ud()->flush());
        ud()->purge();
        EXPECT_EQ(ud()->getIntegerForKey("a", 42), 1);
        EXPECT_EQ(readFile(UserDefault::kCorruptFileName), c.text);
    }
}

TEST_F(UserDefaultTest, BadEntryIsSkippedByKeyAndTheOthersKept) {
    // The bad entry is placed between these two, so the test shows that parsing goes on after it
    // as well as keeping what came before.
    const std::string good1 = "<entry key=\"level5_view\" type=\"bool\">true</entry>";
    const std::string good2 = "<entry key=\"MyMultiLanguageID\" type=\"int\">5</entry>";
    const std::vector<CorruptCase> cases = {
        {"bad bool", "<entry key=\"bad\" type=\"bool\">maybe</entry>"},
        {"int overflow", "<entry key=\"bad\" type=\"int\">99999999999</entry>"},
        {"int with junk", "<entry key=\"bad\" type=\"int\">12abc</entry>"},
        {"empty float", "<entry key=\"bad\" type=\"float\"></entry>"},
        {"unknown type", "<entry key=\"bad\" type=\"string\">x</entry>"},
        {"unknown element", "<blob key=\"bad\"/>"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "<userDefaultRoot>" + good1 + c.text + good2 + "</userDefaultRoot>";
        writeStore(text);
        ud()->purge();
        eng::Log::instance().reset();
        EXPECT_TRUE(ud()->getBoolForKey("level5_view"));
        EXPECT_EQ(ud()->getIntegerForKey("MyMultiLanguageID"), 5);
        EXPECT_EQ(ud()->all().size(), 2u);
        auto lines = storeLogLines();
        ASSERT_EQ(lines.size(), 2u); // the entry, then the copy
        EXPECT_NE(lines[0].find("\"bad\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find(UserDefault::kCorruptFileName), std::string::npos) << lines[1];
        // The copy is there before a flush rewrites the store without the bad entry.
        EXPECT_EQ(readFile(UserDefault::kCorruptFileName), text);
        ASSERT_TRUE(ud()->flush());
        ud()->purge();
        // The flushed store holds just the two good entries.
        EXPECT_EQ(ud()->all().size(), 2u);
    }
    // An entry without a key says so.
    std::map<std::string, UserDefault::Value> out;
    std::vector<std::string> skipped;
    std::string error;
    // A skipped entry is not a parse failure: parse still returns true and reports the entry
    // through the last argument.
    ASSERT_TRUE(
        UserDefault::parse("<userDefaultRoot><entry type=\"int\">1</entry></userDefaultRoot>", out, error, &skipped));
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("no key"), std::string::npos);
}

TEST_F(UserDefaultTest, StoreNeitherReadNorKeptIsNeverSavedOver) {
    const std::vector<CorruptCase> cases = {
        {"not XML", "not a store"},
        {"a bad entry", "<userDefaultRoot><entry key=\"a\" type=\"int\">1</entry>"
                        "<entry key=\"bad\" type=\"bool\">maybe</entry></userDefaultRoot>"},
    };
    const std::string corrupt = m_dir + "/" + UserDefault::kCorruptFileName;
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeStore(c.text);
        // The name the copy goes to is taken by a folder, so no copy can be kept.
        fs::create_directory(corrupt);
        ud()->purge();
        eng::Log::instance().reset();
        EXPECT_FALSE(ud()->getBoolForKey("bad", false));
        // The last line is the one checked because the bad entry case logs the skipped entry
        // first.
        EXPECT_NE(storeLogLines().back().find("not saved over"), std::string::npos) << storeLogLines().back();
        // Every flush is refused, with one line each, and the player's file stays.
        ud()->setIntegerForKey("new", 2);
        // Two rounds show that a refused flush does not lift the refusal for the next one.
        for (int i = 0; i < 2; ++i) {
            eng::Log::instance().reset();
            EXPECT_FALSE(ud()->flush());
            auto lines = storeLogLines();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("neither read nor kept"), std::string::npos) << lines[0];
            EXPECT_EQ(readFile(UserDefault::kFileName), c.text);
        }
        // Once the copy can be kept, the next flush keeps it and saves.
        fs::remove(corrupt);
        EXPECT_TRUE(ud()->flush());
        EXPECT_EQ(readFile(UserDefault::kCorruptFileName), c.text);
        // The key set while flushes were refused stayed in memory and was saved by the one that
        // succeeded.
        ud()->purge();
        EXPECT_EQ(ud()->getIntegerForKey("new"), 2);
        // Frees the name so that the next case can put its folder there.
        fs::remove(corrupt);
    }
}

TEST_F(UserDefaultTest, StuckStoreThatBecomesReadableKeepsItsKeys) {
    writeStore("not a store");
    fs::create_directory(m_dir + "/" + UserDefault::kCorruptFileName);
    // This value exists only in memory, since the flush below is refused.
    ud()->setIntegerForKey("mine", 1);
    EXPECT_FALSE(ud()->flush());
    // Mended from outside: its keys come back under the ones this run set.
    writeStore("<userDefaultRoot><entry key=\"old\" type=\"int\">7</entry>"
               "<entry key=\"mine\" type=\"int\">0</entry></userDefaultRoot>");
    // The flush reads the mended file before writing and merges it with memory. The file has old=7
    // and mine=0, memory has mine=1, and the result is old=7 and mine=1.
    ASSERT_TRUE(ud()->flush());
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("old"), 7);
    EXPECT_EQ(ud()->getIntegerForKey("mine"), 1);
}

// A full disk: a small tmpfs of its own, mounted in a private mount namespace of a
// child process so nothing outlives the test. Needs root.
TEST_F(UserDefaultTest, FullDiskKeepsTheOldFileAndSaysWhy) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const std::string disk = m_dir + "/disk";
    fs::create_directory(disk);
    // A failed expectation in the forked child would be recorded only in the child's own memory,
    // so the child reports its result through these exit codes.
    enum { kPassed = 0, kFailed = 1, kNoMount = 77 };
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A new namespace can still pass mounts on to its parent while they are shared. Marking
        // everything private, recursively, before mounting the tmpfs keeps it inside the child.
        // _exit ends the child without running TearDown, which would delete the folder the parent
        // still uses.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(kNoMount);
        eng::FileUtils::getInstance()->setWritablePath(disk);
        ud()->purge();
        ud()->setIntegerForKey("kept", 7);
        if (!ud()->flush()) _exit(kFailed);
        // The path starts with disk/ because readFile works from m_dir, while the store now writes
        // into the folder below it.
        const std::string before = readFile("disk/" + std::string(UserDefault::kFileName));
        {
            // Fill what is left.
            std::ofstream fill(disk + "/filler", std::ios::binary);
            const std::string block(4096, 'x');
            // 64 blocks of 4 KiB make 256 KiB, well over the 64 KiB disk, so the loop ends when a
            // write fails. The flush after each block makes that failure show at once.
            for (int i = 0; i < 64 && fill; ++i)
                fill << block << std::flush;
        }
        // 200 more keys make the new text much longer than the old file.
        for (int i = 0; i < 200; ++i)
            ud()->setIntegerForKey("key" + std::to_string(i), i);
        eng::Log::instance().reset();
        const bool saved = ud()->flush();
        auto lines = storeLogLines();
        const bool said = lines.size() == 1 && lines[0].find(strerror(ENOSPC)) != std::string::npos &&
                          lines[0].find("old file kept") != std::string::npos;
        const bool kept = readFile("disk/" + std::string(UserDefault::kFileName)) == before;
        ud()->purge();
        // Only the first flush may be on disk: one key, with none of the 200 added later.
        const bool reloaded = ud()->getIntegerForKey("kept") == 7 && ud()->all().size() == 1;
        if (!said && !lines.empty()) fprintf(stderr, "log: %s\n", lines[0].c_str());
        _exit(!saved && said && kept && reloaded ? kPassed : kFailed);
    }
    int status = 0;
    // The child must be waited for before its exit status can be read, and before TearDown removes
    // the folder it works in.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no tmpfs could be mounted here (no mount privilege)";
    EXPECT_EQ(WEXITSTATUS(status), kPassed) << "the full disk lost or changed the store, or said nothing of it";
}

TEST_F(UserDefaultTest, FlushPastTheReaderCapIsRefusedAndTheOldFileKept) {
    ud()->setIntegerForKey("kept", 7);
    ASSERT_TRUE(ud()->flush());
    const std::string before = readFile(UserDefault::kFileName);
    // Keys of ~1 KiB each, until the text would pass the cap.
    const std::string pad(1000, 'k');
    // The whole store is serialized again on every pass, so the loop stops at the first key that
    // takes the text over kMaxFileBytes.
    for (int i = 0; UserDefault::serialize(ud()->all()).size() <= UserDefault::kMaxFileBytes; ++i)
        ud()->setIntegerForKey(pad + std::to_string(i), i);
    eng::Log::instance().reset();
    EXPECT_FALSE(ud()->flush());
    auto lines = storeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not saved"), std::string::npos) << lines[0];
    EXPECT_EQ(readFile(UserDefault::kFileName), before);
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("kept"), 7);
    // The refused flush wrote none of the long keys.
    EXPECT_EQ(ud()->all().size(), 1u);
}

TEST_F(UserDefaultTest, HugeFileIsRefusedAndKeptAside) {
    std::string big = "<userDefaultRoot>";
    // The spaces alone fill the cap, so the tags take the file over it. The XML is otherwise well
    // formed, so without the size check the get below would return 1 instead of 42.
    big.append(UserDefault::kMaxFileBytes, ' ');
    big += "<entry key=\"a\" type=\"int\">1</entry></userDefaultRoot>";
    writeStore(big);
    EXPECT_EQ(ud()->getIntegerForKey("a", 42), 42);
    auto lines = storeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than"), std::string::npos) << lines[0];
    EXPECT_EQ(readFile(UserDefault::kCorruptFileName), big);
}

TEST_F(UserDefaultTest, FlushLeavesNoTemporaryFile) {
    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    // The second flush replaces an existing file, while the first creates it.
    ud()->setIntegerForKey("a", 2);
    ASSERT_TRUE(ud()->flush());
    EXPECT_EQ(fileNames(), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, TemporaryFilesOfDeadWritersAreRemovedAndLiveOnesKept) {
    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    // A writer that died before its rename leaves a half-written temporary file.
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    // A temporary file's name is the store name, the infix, the writer's process number, a dot and
    // a suffix. The process number is what tells a dead writer's file from a live one's.
    const std::string prefix = std::string(UserDefault::kFileName) + UserDefault::kTempInfix;
    const std::string deadTemp = prefix + std::to_string(dead) + ".Ab12Cd";
    const std::string liveTemp = prefix + "1.Ab12Cd"; // pid 1 never goes away
    // The half-written file says 2 and the store says 1, so the get below also shows that the
    // temporary file is not taken for the store.
    writeStore("<userDefaultRoot><entry key=\"a\" type=\"int\">2", deadTemp);
    writeStore("<userDefaultRoot>", liveTemp);
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("a"), 1);
    EXPECT_TRUE(storeLogLines().empty());
    EXPECT_FALSE(fs::exists(m_dir + "/" + deadTemp));
    EXPECT_TRUE(fs::exists(m_dir + "/" + liveTemp));
    ud()->setIntegerForKey("a", 3);
    ASSERT_TRUE(ud()->flush());
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("a"), 3);
}

TEST_F(UserDefaultTest, PlantedLinksAreNeverFollowed) {
    char tmpl[] = "/tmp/userdefault-victim-XXXXXX";
    // mkdtemp writes the final name into tmpl, so it has to be a writable array. This folder lies
    // outside m_dir, so TearDown does not remove it and the test does so itself.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string victim = std::string(tmpl) + "/victim.txt";
    std::ofstream(victim) << "precious";
    // A link at the name older versions used for their temporary file, and at the store itself.
    fs::create_symlink(victim, storePath() + ".tmp");
    fs::create_symlink(victim, storePath());
    eng::Log::instance().reset();
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 9); // the link's target is not read
    auto lines = storeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("link"), std::string::npos) << lines[0];

    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "precious");
    // symlink_status looks at the name itself without following it, so this shows that the flush
    // replaced the link with a real file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(storePath())));
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("a"), 1);
    fs::remove_all(tmpl);
}

TEST_F(UserDefaultTest, PipeOrFolderAtTheStoreNameIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    ASSERT_EQ(mkfifo(storePath().c_str(), 0600), 0);
    eng::Log::instance().reset();
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 9); // returns at once, no writer needed
    ASSERT_EQ(storeLogLines().size(), 1u);
    EXPECT_NE(storeLogLines()[0].find("not a regular file"), std::string::npos);
    fs::remove(storePath());

    fs::create_directory(storePath());
    ud()->purge();
    eng::Log::instance().reset();
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 9);
    ASSERT_EQ(storeLogLines().size(), 1u);
    // A folder cannot be replaced by a file: the flush says so.
    ud()->setIntegerForKey("a", 1);
    EXPECT_FALSE(ud()->flush());
    // The log was reset before the load, so the two lines are one from the refused load and one
    // from the failed flush.
    EXPECT_EQ(storeLogLines().size(), 2u);
    EXPECT_TRUE(fs::is_directory(storePath()));
}

TEST_F(UserDefaultTest, FlushIntoAMissingFolderFailsWithALogLine) {
    // The flush does not create missing folders.
    eng::FileUtils::getInstance()->setWritablePath(m_dir + "/no/such/folder");
    ud()->setBoolForKey("a", true);
    eng::Log::instance().reset();
    EXPECT_FALSE(ud()->flush());
    EXPECT_EQ(storeLogLines().size(), 1u);
}

TEST_F(UserDefaultTest, ChangingTheWritableFolderReloads) {
    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    const std::string tmpl = testsupport::makeTempDir("userdefault-test");
    ASSERT_FALSE(tmpl.empty());
    eng::FileUtils::getInstance()->setWritablePath(tmpl);
    // No purge is needed here: the changed path alone makes the store drop the old folder's
    // values, so the key is absent and gives 9.
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 9);
    eng::FileUtils::getInstance()->setWritablePath(m_dir);
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 1);
    fs::remove_all(tmpl);
}

TEST(UserDefaultFormat, SerializeThenParseGivesTheSameValues) {
    // The inputs are ones a careless writer would damage: markup characters and quotes that need
    // escaping in an attribute, non-ASCII text, and floats such as one third that need enough
    // digits to read back exactly.
    std::map<std::string, UserDefault::Value> in = {
        {"plain", 3},     {"markup <&>\"' in key", true}, {"spaces and ünïcode", -0.0f}, {"big", 3.4028235e38f},
        {"small", 1e-7f}, {"third", 1.0f / 3.0f},
    };
    std::map<std::string, UserDefault::Value> out;
    std::string error;
    ASSERT_TRUE(UserDefault::parse(UserDefault::serialize(in), out, error)) << error;
    EXPECT_EQ(in, out);
}

TEST(UserDefaultFormat, MalformedTextGivesAnEmptyMapAndAReason) {
    // The map starts with a stale entry, so finding it empty shows that parse clears it.
    std::map<std::string, UserDefault::Value> out = {{"stale", 1}};
    std::string error;
    // The root is never closed. The complete entry before the end is dropped too, since a failed
    // parse hands out no partial result.
    EXPECT_FALSE(UserDefault::parse("<userDefaultRoot><entry key=\"a\" type=\"int\">1</entry>", out, error));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
