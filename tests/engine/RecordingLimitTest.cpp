// Recordings stay bounded: the shipped audio engine records nothing, and every
// recording keeps only its most recent entries and counts the ones it let go.
#include <gtest/gtest.h>

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JavaGlue.h"
#include "engine/MessageBox.h"
#include "engine/RecentList.h"

namespace {

TEST(RecentList, KeepsTheLatestEntriesAndCountsTheDropped) {
    eng::RecentList<int> list(3);
    for (int i = 1; i <= 5; ++i)
        list.push(i);
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items().front(), 3);
    EXPECT_EQ(list.items().back(), 5);
    EXPECT_EQ(list.dropped(), 2u);
    // A lower limit lets the oldest go at once.
    list.setLimit(1);
    EXPECT_EQ(list.items().front(), 5);
    EXPECT_EQ(list.dropped(), 4u);
    list.clear();
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(list.dropped(), 0u);
    EXPECT_EQ(list.limit(), 1u);

    eng::RecentList<int> off;
    off.push(1);
    EXPECT_FALSE(off.isRecording());
    EXPECT_TRUE(off.items().empty());
    EXPECT_EQ(off.dropped(), 0u);
}

TEST(RecordingLimit, TheShippedAudioEngineRecordsNothing) {
    auto* a = eng::AudioEngine::getInstance();
    a->reset();
    ASSERT_EQ(a->recordLimit(), 0u);
    for (int i = 0; i < 1000; ++i)
        a->playEffect("tap button.mp3");
    a->setBackgroundMusicVolume(0.5f);
    EXPECT_TRUE(a->calls().empty());
    EXPECT_EQ(a->droppedCalls(), 0u);
    // The state still follows the calls.
    EXPECT_EQ(a->playEffect("x.mp3"), 1001u);
    EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), 0.5f);
    a->reset();
}

TEST(RecordingLimit, AudioKeepsTheLastCallsUpToItsLimit) {
    eng::Director::getInstance()->reset();
    auto* a = eng::AudioEngine::getInstance();
    a->reset();
    a->setRecordLimit(10);
    // Appended, not "e" + ...: g++ 12 warns falsely (-Wrestrict) on a literal before a temporary.
    for (int i = 0; i < 25; ++i)
        a->playEffect(std::string("e").append(std::to_string(i)).append(".mp3"));
    ASSERT_EQ(a->calls().size(), 10u);
    EXPECT_EQ(a->calls().front().file, "e15.mp3");
    EXPECT_EQ(a->calls().back().file, "e24.mp3");
    EXPECT_EQ(a->calls().back().id, 25u);
    EXPECT_EQ(a->droppedCalls(), 15u);
    // A reset is a fresh process, with the same limit.
    a->reset();
    EXPECT_EQ(a->droppedCalls(), 0u);
    EXPECT_EQ(a->recordLimit(), 10u);
    a->setRecordLimit(0);
}

TEST(RecordingLimit, JavaCallsAndMessageBoxesAreBoundedToo) {
    eng::Director::getInstance()->reset();
    eng::RecordingJavaGlue glue;
    EXPECT_EQ(glue.recordLimit(), eng::RecordingJavaGlue::kDefaultRecordLimit);
    glue.setRecordLimit(4);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(glue.callStaticMethod("a/B", "m", "(Ljava/lang/String;)V", {std::to_string(i)}));
    ASSERT_EQ(glue.calls().size(), 4u);
    EXPECT_EQ(glue.calls().front().args, std::vector<std::string>{"5"});
    EXPECT_EQ(glue.droppedCalls(), 5u);
    glue.clearCalls();
    EXPECT_EQ(glue.droppedCalls(), 0u);
    // Not recording does not stop the call from acting.
    glue.setRecordLimit(0);
    EXPECT_TRUE(glue.callStaticMethod("a/B", "m", "()V", {}));
    EXPECT_TRUE(glue.calls().empty());

    eng::MessageBox::reset();
    const size_t before = eng::MessageBox::recordLimit();
    eng::MessageBox::setRecordLimit(2);
    for (int i = 0; i < 5; ++i)
        eng::MessageBox::show(std::string("t").append(std::to_string(i)), "title");
    ASSERT_EQ(eng::MessageBox::shown().size(), 2u);
    EXPECT_EQ(eng::MessageBox::shown().front().text, "t3");
    EXPECT_EQ(eng::MessageBox::dropped(), 3u);
    eng::MessageBox::reset();
    eng::MessageBox::setRecordLimit(before);
}

} // namespace
