// The catch-the-notes game: notes, the microphone and its catcher, catches and misses,
// the progress bar, the end of the game and the ways out.
#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "engine/Engine.h"
#include "minigames/Music_view.h"
#include "shell/ParticleSetup.h"
#include "shell/view_selection.h"

class MusicTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        eng::Director::getInstance()->replaceScene(Music_view::scene());
        session->tick();
        game = running();
        ASSERT_NE(game, nullptr);
    }

    static Music_view* running() { return GameSceneTest::running<Music_view>(); }
    static bool inPicker() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && !s->getChildren().empty() && dynamic_cast<view_selection*>(s->getChildren().front());
    }
    eng::Node* note(int number) const { return game->getChildByTag(number); }

    // A layer point to the window point a finger touches.
    eng::Vec2 screen(eng::Vec2 p) const { return game->convertToWorldSpace(p); }
    // Puts a finger on the microphone and keeps it there.
    void holdMic() {
        const eng::Vec2 w = screen(game->microphone->getPosition());
        session->down(0, w.x, w.y);
        session->tick();
    }
    // Slides the held finger to layer x (the height does not matter).
    void slideTo(float x) {
        const eng::Vec2 w = screen(eng::Vec2(x, 300));
        session->move(0, w.x, w.y);
    }
    // Frames with the held microphone kept under the newest falling note.
    void followNotes(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (game->noteCount >= 2) slideTo(game->currentNote->getPosition().x);
            session->tick();
        }
    }
    // Parks the held microphone far to the side, where nothing falls.
    void dodgeNotes() { slideTo(-400); }

    size_t praiseLines() const {
        return played("good .mp3") + played("melodious .mp3") + played("wow.mp3") + played("you got it .mp3");
    }

    Music_view* game = nullptr;
};

TEST_F(MusicTest, BuildsTheStageAndTheEmptyBar) {
    struct Place {
        eng::Node* node;
        eng::Vec2 at;
        int z;
    };
    const Place places[] = {
        {game->background, {384, 512}, 0},     {game->mixer, {384, 200}, 0},
        {game->microphone, {512, 500}, 202},   {game->speaker1, {567, 1016}, 0},
        {game->speaker2, {226, 1016}, 0},      {game->catcher, {512, 570}, 1000},
        {game->progressBack, {696, 677}, 200}, {game->progressBar, {698, 725}, 200},
    };
    for (const Place& p : places) {
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->getZOrder(), p.z);
    }
    EXPECT_FALSE(game->catcher->isVisible());
    EXPECT_EQ(game->progressBar->getPercentage(), 0.f);
    EXPECT_EQ(game->progressBar->getType(), eng::ProgressTimerType::Bar);
    EXPECT_EQ(game->progressBar->getBarChangeRate(), eng::Vec2(0, 1));
    EXPECT_EQ(game->getScaleX(), 1.1f);
    EXPECT_EQ(game->getScaleY(), 0.85f);
    EXPECT_NE(particle_music, nullptr);
    EXPECT_NE(Music_setting, nullptr);
    EXPECT_EQ(game->noteCount, 0);
}

TEST_F(MusicTest, FirstNoteIsParkedAndNotesFallEveryTwoSeconds) {
    session->wait(0.5f);
    ASSERT_EQ(game->noteCount, 1);
    EXPECT_EQ(played("let's have fun with the music .mp3") + played("here is the mic you need to catch he notes.mp3"),
              1u);
    EXPECT_EQ(note(1)->getPosition(), eng::Vec2(50000, 50000));
    session->wait(1.0f);
    ASSERT_EQ(game->noteCount, 2);
    const eng::Vec2 start = note(2)->getPosition();
    EXPECT_GE(start.x, 226.f);
    EXPECT_LE(start.x, 567.f);
    EXPECT_NEAR(start.y, 1016.f, 4.f);
    session->wait(2.0f);
    EXPECT_EQ(game->noteCount, 3);
    EXPECT_LT(note(2)->getPosition().y, 1016.f - 150.f);
    EXPECT_EQ(note(2)->getPosition().x, start.x);
    const std::string shape = static_cast<eng::Sprite*>(note(3))->getImageFile();
    EXPECT_EQ(shape.rfind("image_Shape_ ", 0), 0u);
    EXPECT_EQ(note(1)->getPosition(), eng::Vec2(50000, 50000));
}

TEST_F(MusicTest, MissedNoteFallsThroughAndCountsForNothing) {
    holdMic();
    dodgeNotes();
    session->wait(1.6f);
    ASSERT_EQ(game->noteCount, 2);
    session->wait(10.5f);
    EXPECT_NEAR(note(2)->getPosition().y, -200.f, 0.01f);
    EXPECT_FALSE(game->isCaught(2));
    EXPECT_EQ(game->progressBar->getPercentage(), 0.f);
    EXPECT_EQ(praiseLines(), 0u);
}

TEST_F(MusicTest, CaughtNoteBurstsFliesIntoTheCatcherAndRaisesTheBar) {
    holdMic();
    session->wait(1.6f);
    ASSERT_EQ(game->noteCount, 2);
    // Under note 2 and wait for it to reach the catcher.
    slideTo(note(2)->getPosition().x);
    session->tick();
    for (int i = 0; i < 600 && !game->isCaught(2); ++i)
        session->tick();
    ASSERT_TRUE(game->isCaught(2));
    EXPECT_EQ(game->catcher->getPosition().y, 570.f);
    EXPECT_EQ(game->microphone->getPosition().y, 500.f);
    // Two notes spawned so far (even): a praise line with the catch.
    EXPECT_EQ(praiseLines(), game->noteCount % 2 == 0 ? 1u : 0u);
    const eng::Vec2 catcherAt = game->catcher->getPosition();
    session->wait(0.25f);
    ASSERT_FALSE(particle_music->getChildren().empty());
    EXPECT_EQ(particle_music->getChildren().back()->getPosition(), catcherAt);
    session->wait(0.1f);
    EXPECT_EQ(note(2)->getPosition(), eng::Vec2(50000, 50000));
    session->wait(0.5f);
    EXPECT_FLOAT_EQ(game->progressBar->getPercentage(), 8.f);
    // Never caught twice.
    EXPECT_TRUE(game->isCaught(2));
}

TEST_F(MusicTest, OnlyATouchThatBeganOnTheMicMovesIt) {
    const eng::Vec2 off = screen(eng::Vec2(200, 300));
    session->down(0, off.x, off.y);
    session->tick();
    slideTo(game->microphone->getPosition().x);
    session->tick();
    slideTo(100);
    session->tick();
    EXPECT_EQ(game->microphone->getPosition(), eng::Vec2(512, 500));
    session->up(0, off.x, off.y);
    session->tick();

    // Held: only x follows, past the window's edges too.
    holdMic();
    slideTo(-300);
    session->tick();
    EXPECT_NEAR(game->microphone->getPosition().x, -300.f, 0.01f);
    EXPECT_EQ(game->microphone->getPosition().y, 500.f);
    EXPECT_NEAR(game->catcher->getPosition().x, -300.f, 0.01f);
    EXPECT_EQ(game->catcher->getPosition().y, 570.f);
}

TEST_F(MusicTest, CancelledTouchLetsGoOfTheMic) {
    holdMic();
    EXPECT_TRUE(game->micHeld);
    session->cancel(0, 10, 10);
    session->tick();
    EXPECT_FALSE(game->micHeld);
    // A later touch that begins off the microphone cannot drag it.
    const eng::Vec2 off = screen(eng::Vec2(200, 300));
    session->down(1, off.x, off.y);
    session->tick();
    const eng::Vec2 far = screen(eng::Vec2(100, 300));
    session->move(1, far.x, far.y);
    session->tick();
    EXPECT_EQ(game->microphone->getPosition(), eng::Vec2(512, 500));
}

TEST_F(MusicTest, ThirteenCatchesEndTheGameAndReturnToThePicker) {
    holdMic();
    int frames = 0;
    while (game->progressBar->getPercentage() < 96.f && frames < 60 * 60) {
        followNotes(1);
        ++frames;
    }
    int caught = 0;
    for (int i = 1; i <= game->noteCount; ++i)
        caught += game->isCaught(i) ? 1 : 0;
    EXPECT_EQ(caught, 12);
    // The 13th catch finds the bar at 96 percent.
    while (running() && game->isTouchEnabled() && frames < 60 * 90) {
        followNotes(1);
        ++frames;
    }
    ASSERT_EQ(running(), game);
    EXPECT_FALSE(game->isTouchEnabled());
    const int spawned = game->noteCount;
    session->wait(0.5f);
    EXPECT_FLOAT_EQ(game->progressBar->getPercentage(), 100.f);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("level6_view", false));
    session->wait(0.6f);
    // The final burst at the centre, 1.0 s after the last catch's step.
    size_t blasts = 0;
    for (eng::Node* c : game->getChildren())
        if (std::string(c->typeName()) == "ParticleSystem" && c->getZOrder() == 500) ++blasts;
    EXPECT_EQ(blasts, 1u);
    EXPECT_EQ(game->noteCount, spawned);
    session->wait(0.8f);
    EXPECT_TRUE(inPicker());
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("level6_view", false));
}

// Notes keep coming every 2 s for as long as nobody catches them; the caught-notes
// table must follow past note 60 and still mark a late catch once.
TEST_F(MusicTest, NotesPastSixtyAreCaughtOnceLikeTheOthers) {
    holdMic();
    dodgeNotes();
    session->wait(126.f);
    ASSERT_GE(game->noteCount, 63);
    for (int i = 1; i <= game->noteCount; ++i)
        EXPECT_FALSE(game->isCaught(i));
    const int target = game->noteCount;
    slideTo(note(target)->getPosition().x);
    for (int i = 0; i < 600 && !game->isCaught(target); ++i)
        session->tick();
    EXPECT_TRUE(game->isCaught(target));
    EXPECT_FALSE(game->isCaught(target + 1000));
    dodgeNotes();
    session->wait(1.0f);
    // Notes still falling may cross the catcher on its way: 8 percent for each catch.
    int caught = 0;
    for (int i = 1; i <= game->noteCount; ++i)
        caught += game->isCaught(i) ? 1 : 0;
    EXPECT_FLOAT_EQ(game->progressBar->getPercentage(), 8.f * float(caught));
}

TEST_F(MusicTest, MenuButtonAndBackKeyLeaveEvenWhileTheGameEnds) {
    session->wait(0.6f);
    game->method_level(nullptr);
    session->tick(2);
    EXPECT_TRUE(inPicker());
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("level6_view", false));

    eng::Director::getInstance()->replaceScene(Music_view::scene());
    session->tick();
    game = running();
    ASSERT_NE(game, nullptr);
    // In the ending phase: touch off, nothing scheduled but the end.
    game->progressBar->setPercentage(96);
    game->show_progess();
    session->wait(0.5f);
    EXPECT_EQ(played("other button.mp3"), 1u);
    session->back();
    session->tick(2);
    EXPECT_TRUE(inPicker());
    EXPECT_EQ(played("other button.mp3"), 2u);
    session->wait(2.0f);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("level6_view", false));
}

// Once the ending has begun, the notes already falling keep falling but nothing is
// caught any more, no note is spawned and a finger on the microphone moves nothing.
TEST_F(MusicTest, EndingStopsCatchesSpawningAndTouchButNotTheFall) {
    holdMic();
    session->wait(1.6f);
    ASSERT_EQ(game->noteCount, 2);
    // Under note 2, and the game ends just before the note reaches the catcher.
    slideTo(note(2)->getPosition().x);
    session->tick();
    for (int i = 0; i < 600 && note(2)->getPosition().y > 680.f; ++i)
        session->tick();
    ASSERT_FALSE(game->isCaught(2));
    game->progressBar->setPercentage(96);
    game->show_progess();
    const int spawned = game->noteCount;
    session->tick();
    const float micX = game->microphone->getPosition().x;
    slideTo(micX - 200);
    session->tick();
    EXPECT_EQ(game->microphone->getPosition().x, micX);
    // Through the catcher's height (down to 495) and on, before the picker returns at 1.7 s.
    session->wait(1.6f);
    ASSERT_EQ(running(), game);
    EXPECT_LT(note(2)->getPosition().y, 495.f);
    EXPECT_FALSE(game->isCaught(2));
    EXPECT_EQ(game->noteCount, spawned);
    EXPECT_EQ(praiseLines(), 0u);
}

// An outside check reads the game from the state dump: the notes by picture and tag,
// the hidden catcher, and the bar's fill and how it grows.
TEST_F(MusicTest, DumpShowsNotesCatcherAndBar) {
    session->wait(1.6f);
    const nlohmann::json scene = session->dump()["scene"];
    ASSERT_FALSE(scene["children"].empty());
    const nlohmann::json& layer = scene["children"][0];
    EXPECT_EQ(layer["class"], "Music_view");
    std::vector<int> noteTags;
    bool catcherSeen = false, barSeen = false;
    for (const auto& c : layer["children"]) {
        const std::string image = c.value("image", "");
        if (image.rfind("image_Shape_ ", 0) == 0) noteTags.push_back(c["tag"].get<int>());
        if (image == "hidden.png") {
            catcherSeen = true;
            EXPECT_EQ(c["visible"], false);
            EXPECT_EQ(c["pos"], nlohmann::json::array({512.0, 570.0}));
        }
        if (c["type"] == "ProgressTimer") {
            barSeen = true;
            EXPECT_EQ(c["image"], "image_progressBar_front.png");
            EXPECT_EQ(c["percentage"], 0.0);
            EXPECT_EQ(c["timer_type"], "bar");
            EXPECT_EQ(c["midpoint"], nlohmann::json::array({1.0, 0.0}));
            EXPECT_EQ(c["bar_change_rate"], nlohmann::json::array({0.0, 1.0}));
        }
    }
    std::sort(noteTags.begin(), noteTags.end());
    EXPECT_EQ(noteTags, (std::vector<int>{1, 2}));
    EXPECT_TRUE(catcherSeen);
    EXPECT_TRUE(barSeen);

    holdMic();
    const nlohmann::json music = session->dump()["music"];
    EXPECT_EQ(music["noteCount"], 2);
    EXPECT_EQ(music["micHeld"], true);
    EXPECT_EQ(music["caught"], nlohmann::json::array());
}
