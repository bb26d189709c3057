// The store survives a crash at any moment and a folder shared by two processes:
// writers that flush in a loop are killed at random points or run side by side, and
// every reload is one writer's whole store, never older than its last flush that
// reported success.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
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
constexpr int kKills = 1000;

// Every key's value follows from the writer and the generation, so a reload tells
// whether it is one flush's whole store.
UserDefault::Value valueOf(int writer, int gen, int k) {
    if (k % 3 == 0) return gen * 7 + k + writer * 1000003;
    if (k % 3 == 1) return (gen + k + writer) % 2 == 0;
    return float(gen % 1000) + float(k) / 8.f + float(writer);
}

void setGeneration(int writer, int gen) {
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("writer", writer);
    ud->setIntegerForKey("generation", gen);
    for (int k = 0; k < kKeys; ++k) {
        const std::string key = "key_" + std::to_string(k);
        const UserDefault::Value v = valueOf(writer, gen, k);
        if (const int* i = std::get_if<int>(&v))
            ud->setIntegerForKey(key, *i);
        else if (const bool* b = std::get_if<bool>(&v))
            ud->setBoolForKey(key, *b);
        else
            ud->setFloatForKey(key, std::get<float>(v));
    }
}

// The generation of a whole store of one writer, or -1 when the values are torn.
int generationOf(const std::map<std::string, UserDefault::Value>& v, int& writer) {
    if (v.size() != size_t(kKeys) + 2) return -1;
    auto w = v.find("writer"), g = v.find("generation");
    if (w == v.end() || g == v.end() || !std::holds_alternative<int>(w->second) ||
        !std::holds_alternative<int>(g->second))
        return -1;
    writer = std::get<int>(w->second);
    const int gen = std::get<int>(g->second);
    for (int k = 0; k < kKeys; ++k) {
        auto it = v.find("key_" + std::to_string(k));
        if (it == v.end()) return -1;
        if (!(it->second == valueOf(writer, gen, k))) return -1;
    }
    return gen;
}

class StoreCrash : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("store-crash");
        ASSERT_FALSE(m_dir.empty());
        eng::FileUtils::getInstance()->setWritablePath(m_dir);
        UserDefault::getInstance()->purge();
    }
    void TearDown() override {
        UserDefault::getInstance()->purge();
        eng::FileUtils::getInstance()->setWritablePath("");
        fs::remove_all(m_dir);
    }
    // Reloads as a fresh process would.
    std::map<std::string, UserDefault::Value> reload() {
        UserDefault::getInstance()->purge();
        const auto& all = UserDefault::getInstance()->all();
        return std::map<std::string, UserDefault::Value>(all.begin(), all.end());
    }
    std::string m_dir;
};

TEST_F(StoreCrash, KilledWriterNeverLeavesATornOrOlderStore) {
    // A fresh seed every run, so the kills land somewhere new each time; it is printed
    // so that a failure can be replayed.
    const uint64_t seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));
    eng::Random::instance().seed(seed);

    setGeneration(0, 0);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    int next = 1;
    int midWrite = 0; // kills that left a temporary file: the writer was inside a flush
    for (int kill = 0; kill < kKills; ++kill) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(acks[0]);
            // The writer: ever newer generations, each reported once its flush said it
            // is saved.
            for (int gen = next;; ++gen) {
                setGeneration(0, gen);
                if (UserDefault::getInstance()->flush()) (void)!write(acks[1], &gen, sizeof gen);
            }
        }
        close(acks[1]);
        // Kill at a random point of the writing that follows the first success,
        // however slow the machine.
        int acked = -1, gen = 0;
        ASSERT_EQ(read(acks[0], &gen, sizeof gen), ssize_t(sizeof gen));
        acked = gen;
        usleep(eng::Random::instance().next32() % 3000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        while (read(acks[0], &gen, sizeof gen) == ssize_t(sizeof gen))
            acked = gen;
        close(acks[0]);

        for (const auto& e : fs::directory_iterator(m_dir))
            midWrite += e.path().filename().string().find(UserDefault::kTempInfix) != std::string::npos;
        int writer = -1;
        const int loaded = generationOf(reload(), writer);
        ASSERT_NE(loaded, -1) << "torn or empty store after kill " << kill;
        ASSERT_GE(loaded, acked) << "kill " << kill << " lost a flush that reported success";
        next = loaded + 1;
    }
    RecordProperty("kills_inside_a_flush", midWrite);
    // The reload removed what the killed writers left behind.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(m_dir))
        files += e.path().filename().string().find(UserDefault::kTempInfix) != std::string::npos;
    EXPECT_EQ(files, 0u);
}

TEST_F(StoreCrash, TwoWritersOnOneFolderEachLeaveTheirWholeStore) {
    constexpr int kFlushes = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            UserDefault::getInstance()->purge();
            bool ok = true;
            for (int gen = 1; gen <= kFlushes; ++gen) {
                setGeneration(w + 1, gen);
                ok = UserDefault::getInstance()->flush() && ok;
            }
            _exit(ok ? 0 : 1);
        }
    }
    // Read while both write: every reload is one writer's whole store.
    int seen[3] = {0, 0, 0};
    int status[2] = {-1, -1};
    bool done[2] = {false, false};
    while (!done[0] || !done[1]) {
        for (int w = 0; w < 2; ++w)
            if (!done[w]) done[w] = waitpid(writers[w], &status[w], WNOHANG) == writers[w];
        auto values = reload();
        if (values.empty()) continue; // before the first rename
        int writer = -1;
        ASSERT_NE(generationOf(values, writer), -1) << "a reload mixed the two writers or was torn";
        ASSERT_TRUE(writer == 1 || writer == 2);
        ++seen[writer];
    }
    for (int w = 0; w < 2; ++w)
        EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << "writer " << w + 1 << " had a failed flush";
    // Both exited; the last rename wins whole, at the last generation.
    int writer = -1;
    EXPECT_EQ(generationOf(reload(), writer), kFlushes);
    RecordProperty("reloads", seen[1] + seen[2]);
}

} // namespace
