// A long run keeps only the most recent audio and Java calls; the dump says how many
// it keeps and how many went.
#include <gtest/gtest.h>

#include "Dump.h"
#include "HostSession.h"
#include "HostTestSupport.h"
#include "engine/AudioEngine.h"
#include "engine/JavaGlue.h"

namespace {

TEST(RecordingCap, DumpListsTheLastCallsAndCountsTheDropped) {
    host::SessionOptions o = hosttest::options();
    o.recordLimit = 5;
    host::HostSession s(o);
    s.surface();
    s.tick();
    for (int i = 0; i < 12; ++i)
        eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    nlohmann::json d = host::dumpState(s.dataDir());
    ASSERT_EQ(d["audio"]["calls"].size(), 5u);
    EXPECT_EQ(d["recordings"]["audio"]["limit"], 5);
    const uint64_t total = d["recordings"]["audio"]["dropped"].get<uint64_t>() + 5;
    EXPECT_GE(total, 12u);
    // The kept calls are the latest: the last one listed is the last one made.
    EXPECT_EQ(d["audio"]["calls"].back()["file"], "tap button.mp3");
    EXPECT_EQ(d["audio"]["calls"].back()["id"], eng::AudioEngine::getInstance()->calls().back().id);

    EXPECT_EQ(d["recordings"]["java"]["limit"], 5);
    EXPECT_LE(d["java"].size(), 5u);
    EXPECT_EQ(d["recordings"]["java"]["dropped"].get<uint64_t>() + d["java"].size(),
              s.javaGlue().droppedCalls() + s.javaGlue().calls().size());
    EXPECT_EQ(d["recordings"]["message_boxes"]["limit"], 5);
}

} // namespace
