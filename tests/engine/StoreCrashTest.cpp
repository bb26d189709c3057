// The store survives a crash at any moment: a writer that flushes in a loop is
// killed at random points, and every reload gives the old or the new values whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"

namespace fs = std::filesystem;
using eng::UserDefault;

namespace {

constexpr int kKeys = 300; // a store of some kilobytes, so kills land inside writes too
constexpr int kKills = 200;

void setGeneration(int gen) {
    auto* ud = UserDefault::getInstance();
    for (int k = 0; k < kKeys; ++k) {
        std::string key = "key_" + std::to_string(k);
        if (k % 3 == 0)
            ud->setIntegerForKey(key, gen == 0 ? 1111 : 2222);
        else if (k % 3 == 1)
            ud->setBoolForKey(key, gen == 0);
        else
            ud->setFloatForKey(key, gen == 0 ? 0.25f : 0.75f);
    }
}

// -1 when the values are not one whole generation.
int generationOf(const std::map<std::string, UserDefault::Value>& v) {
    if (v.size() != size_t(kKeys)) return -1;
    for (int gen = 0; gen < 2; ++gen) {
        bool all = true;
        for (int k = 0; k < kKeys && all; ++k) {
            auto it = v.find("key_" + std::to_string(k));
            if (it == v.end()) return -1;
            UserDefault::Value want;
            if (k % 3 == 0)
                want = gen == 0 ? 1111 : 2222;
            else if (k % 3 == 1)
                want = gen == 0;
            else
                want = gen == 0 ? 0.25f : 0.75f;
            all = it->second == want;
        }
        if (all) return gen;
    }
    return -1;
}

TEST(StoreCrash, KilledWriterLeavesTheOldOrTheNewStore) {
    const std::string tmpl = testsupport::makeTempDir("store-crash");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    auto* ud = UserDefault::getInstance();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    ud->purge();
    setGeneration(0);
    ASSERT_TRUE(ud->flush());

    eng::Random::instance().seed(2024);
    int seen[2] = {0, 0};
    int midWrite = 0; // kills that left a temporary file: the writer was inside a flush
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            // The writer: alternate the two generations for ever, saying when the
            // first flush is done.
            for (int gen = 1;; gen ^= 1) {
                setGeneration(gen);
                ud->flush();
                if (ready[1] >= 0) {
                    char c = 1;
                    (void)!write(ready[1], &c, 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        close(ready[1]);
        // Kill at a random point of the writing that follows, however slow the machine.
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(eng::Random::instance().next32() % 3000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        std::error_code ec;
        midWrite += fs::exists(dir + "/" + UserDefault::kFileName + ".tmp", ec);
        // Reload as a fresh process would.
        ud->purge();
        std::map<std::string, UserDefault::Value> values(ud->all().begin(), ud->all().end());
        int gen = generationOf(values);
        ASSERT_NE(gen, -1) << "torn or empty store after kill " << kill << " (" << values.size() << " keys)";
        ++seen[gen];
    }
    // Which generation each kill left depends on the machine's speed; both are fine.
    EXPECT_EQ(seen[0] + seen[1], kKills);
    RecordProperty("kills_inside_a_flush", midWrite);
    ud->purge();
    eng::FileUtils::getInstance()->setWritablePath("");
    fs::remove_all(dir);
}

} // namespace
