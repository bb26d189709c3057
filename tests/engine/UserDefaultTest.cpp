#include <gtest/gtest.h>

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
    void SetUp() override {
        const std::string tmpl = testsupport::makeTempDir("userdefault-test");
        ASSERT_FALSE(tmpl.empty());
        m_dir = tmpl;
        eng::FileUtils::getInstance()->setWritablePath(m_dir);
        UserDefault::getInstance()->purge();
        eng::Log::instance().reset();
    }
    void TearDown() override {
        UserDefault::getInstance()->purge();
        eng::FileUtils::getInstance()->setWritablePath("");
        fs::remove_all(m_dir);
    }
    std::string storePath() const { return m_dir + "/" + UserDefault::kFileName; }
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
    std::string m_dir;
};

TEST_F(UserDefaultTest, ThreeTypesSurviveFlushAndReload) {
    ud()->setBoolForKey("isAdLoaded", true);
    ud()->setBoolForKey("off", false);
    ud()->setIntegerForKey("MyMultiLanguageID", 5);
    ud()->setIntegerForKey("min", INT32_MIN);
    ud()->setFloatForKey("AdScaleRatio", 0.85f);
    ud()->setFloatForKey("tiny", 1.17549435e-38f);
    ASSERT_TRUE(ud()->flush());

    ud()->purge();
    EXPECT_TRUE(ud()->getBoolForKey("isAdLoaded"));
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

struct CorruptCase {
    const char* name;
    std::string text;
};

TEST_F(UserDefaultTest, CorruptFileGivesDefaultsAndOneLogLine) {
    const std::vector<CorruptCase> cases = {
        {"empty file", ""},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"truncated", "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"a\" type=\"int\">1</en"},
        {"wrong root", "<map><entry key=\"a\" type=\"int\">1</entry></map>"},
        {"unknown element", "<userDefaultRoot><blob/></userDefaultRoot>"},
        {"bad bool", "<userDefaultRoot><entry key=\"a\" type=\"bool\">maybe</entry></userDefaultRoot>"},
        {"int overflow", "<userDefaultRoot><entry key=\"a\" type=\"int\">99999999999</entry></userDefaultRoot>"},
        {"int with junk", "<userDefaultRoot><entry key=\"a\" type=\"int\">12abc</entry></userDefaultRoot>"},
        {"empty float", "<userDefaultRoot><entry key=\"a\" type=\"float\"></entry></userDefaultRoot>"},
        {"unknown type", "<userDefaultRoot><entry key=\"a\" type=\"string\">x</entry></userDefaultRoot>"},
        {"no key", "<userDefaultRoot><entry type=\"int\">1</entry></userDefaultRoot>"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeStore(c.text);
        ud()->purge();
        eng::Log::instance().reset();
        EXPECT_EQ(ud()->getIntegerForKey("a", 42), 42);
        EXPECT_TRUE(ud()->all().empty());
        auto lines = storeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("UserDefault.xml"), std::string::npos) << lines[0];

        // The next flush replaces the bad file with a good one.
        ud()->setIntegerForKey("a", 1);
        ASSERT_TRUE(ud()->flush());
        ud()->purge();
        EXPECT_EQ(ud()->getIntegerForKey("a", 42), 1);
    }
}

TEST_F(UserDefaultTest, HugeFileIsRefusedWithoutReadingIt) {
    std::string big = "<userDefaultRoot>";
    big.append(UserDefault::kMaxFileBytes, ' ');
    big += "<entry key=\"a\" type=\"int\">1</entry></userDefaultRoot>";
    writeStore(big);
    EXPECT_EQ(ud()->getIntegerForKey("a", 42), 42);
    auto lines = storeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than"), std::string::npos) << lines[0];
}

TEST_F(UserDefaultTest, FlushLeavesNoTemporaryFile) {
    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    ud()->setIntegerForKey("a", 2);
    ASSERT_TRUE(ud()->flush());
    EXPECT_TRUE(fs::exists(storePath()));
    EXPECT_FALSE(fs::exists(storePath() + ".tmp"));
    size_t files = 0;
    for (auto& e : fs::directory_iterator(m_dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(UserDefaultTest, InterruptedFlushLeavesTheOldStore) {
    ud()->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud()->flush());
    // A writer that died before its rename leaves a half-written temporary file.
    writeStore("<userDefaultRoot><entry key=\"a\" type=\"int\">2", std::string(UserDefault::kFileName) + ".tmp");
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("a"), 1);
    EXPECT_TRUE(storeLogLines().empty());
    // The next flush overwrites the stale temporary file and commits.
    ud()->setIntegerForKey("a", 3);
    ASSERT_TRUE(ud()->flush());
    EXPECT_FALSE(fs::exists(storePath() + ".tmp"));
    ud()->purge();
    EXPECT_EQ(ud()->getIntegerForKey("a"), 3);
}

TEST_F(UserDefaultTest, FlushIntoAMissingFolderFailsWithALogLine) {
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
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 9);
    eng::FileUtils::getInstance()->setWritablePath(m_dir);
    EXPECT_EQ(ud()->getIntegerForKey("a", 9), 1);
    fs::remove_all(tmpl);
}

TEST(UserDefaultFormat, SerializeThenParseGivesTheSameValues) {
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
    std::map<std::string, UserDefault::Value> out = {{"stale", 1}};
    std::string error;
    EXPECT_FALSE(UserDefault::parse("<userDefaultRoot><entry key=\"a\" type=\"int\">x</entry>", out, error));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
