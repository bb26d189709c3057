// Play of the pairs game: turns, matches and mismatches, the end of a level, the change
// to the next, the end of the game and the intro voice.
#include "PairsTestSupport.h"

TEST_F(PairsTest, MismatchTurnsBothBackAndBlocksForThreeSeconds) {
    openLevel(1);
    session->wait(1.6f);
    size_t mark = audioMark();
    tapCard(0);
    EXPECT_EQ(game->open_count, 1);
    tapCard(1);
    EXPECT_EQ(played("tap button.mp3", mark), 2u);
    // The check is made in the second tap: the cards are marked closed at once.
    EXPECT_EQ(game->revealed[0], 0);
    EXPECT_EQ(game->revealed[1], 0);
    EXPECT_EQ(game->open_count, 0);
    EXPECT_EQ(game->tap_count, 2);
    session->wait(0.7f);
    EXPECT_TRUE(game->cards[0]->isVisible());
    EXPECT_FALSE(game->covers[0]->isVisible());

    // Refused during the block: no sound, no change.
    mark = audioMark();
    tapCard(2);
    EXPECT_EQ(game->revealed[2], 0);
    EXPECT_TRUE(effectsSince(mark).empty());

    session->wait(1.0f);
    const std::vector<std::string> wrong = {"a aw .mp3",       "it's incorrect .mp3", "no no no .mp3",
                                            "not that 1 .mp3", "not this 1 .mp3",     "that's a wrong object.mp3"};
    size_t lines = 0;
    for (const std::string& f : effectsSince(mark))
        lines += size_t(std::count(wrong.begin(), wrong.end(), f));
    EXPECT_EQ(lines, 1u);

    // Turned back by 2.5 s, taps accepted again from 3.0 s.
    session->wait(0.9f);
    EXPECT_FALSE(game->cards[0]->isVisible());
    EXPECT_TRUE(game->covers[0]->isVisible());
    EXPECT_FLOAT_EQ(game->cards[0]->getScaleX(), 1.2f);
    session->wait(0.5f);
    EXPECT_EQ(game->tap_count, 0);
    tapCard(0);
    EXPECT_EQ(game->revealed[0], 1);
}

TEST_F(PairsTest, MatchStaysOpenWithBurstsAndPraise) {
    openLevel(1);
    session->wait(1.6f);
    const size_t mark = audioMark();
    // Tags 2 and 6 are a pair on level 1.
    tapCard(2);
    tapCard(6);
    EXPECT_EQ(game->pairs_found, 1);
    EXPECT_EQ(game->tap_count, 0);
    EXPECT_EQ(game->first_open_tag, 2);
    EXPECT_EQ(game->second_open_tag, 6);
    session->wait(0.55f);
    // One burst at each card, from the two match layers.
    EXPECT_EQ(childrenNamed(particle, "ParticleSystem"), 1u);
    EXPECT_EQ(childrenNamed(particle1, "ParticleSystem"), 1u);
    // At the cards' places when it ran (they were still in their little jump).
    EXPECT_EQ(particle->getChildren().back()->getPosition().x, game->cards[6]->getPosition().x);
    EXPECT_NEAR(particle->getChildren().back()->getPosition().y, game->cards[6]->getPosition().y, 10.f);
    EXPECT_EQ(particle1->getChildren().back()->getPosition().x, game->cards[2]->getPosition().x);
    session->wait(1.0f);
    const std::vector<std::string> praise = {"amazing .mp3", "clever sharp memory .mp3", "intelligent .mp3",
                                             "wo you found out .mp3"};
    size_t lines = 0;
    for (const std::string& f : effectsSince(mark))
        lines += size_t(std::count(praise.begin(), praise.end(), f));
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(game->cards[2]->isVisible());
    EXPECT_FALSE(game->covers[6]->isVisible());
    // A pair's cards never open again.
    const size_t before = audioMark();
    tapCard(2);
    EXPECT_TRUE(effectsSince(before).empty());
    session->wait(3.0f);
    EXPECT_TRUE(game->cards[6]->isVisible());
}

TEST_F(PairsTest, PairCheckUsesTagsOnEveryLevel) {
    // On level 2 tags 2 and 7 are a pair, 2 and 6 are not.
    openLevel(2);
    session->wait(1.6f);
    tapCard(2);
    tapCard(6);
    EXPECT_EQ(game->pairs_found, 0);
    session->wait(3.1f);
    tapCard(2);
    tapCard(7);
    EXPECT_EQ(game->pairs_found, 1);
}

TEST_F(PairsTest, LastPairEndsTheLevelAndOpensTheNext) {
    openLevel(1);
    session->wait(1.6f);
    playLevel();
    EXPECT_EQ(game->pairs_found, 4);
    EXPECT_EQ(fnd_obj_level, 2);
    const size_t mark = audioMark();
    session->wait(2.5f);
    EXPECT_EQ(played("o you found out great job .mp3", mark), 1u);
    EXPECT_EQ(childrenNamed(game, "ParticleSystem"), 2u);
    Find_the_objects* first = game;
    session->wait(2.6f);
    game = running();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game, first);
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->level_label->getString(), "2/6");
}

TEST_F(PairsTest, SixLevelsEndTheGameWithTheCompletionStep) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 1) {
            openLevel(1);
        } else {
            // The next level's scene comes by itself 5.0 s after the last match; its
            // shuffle is not scripted here, so its pairs are found by their pictures.
            game = running();
            ASSERT_NE(game, nullptr);
            ASSERT_EQ(game->level, level);
        }
        session->wait(1.6f);
        const int n = cards(level);
        for (int p = 0; p < n / 2; ++p) {
            tapCard(p);
            tapCard(p + n / 2);
        }
        EXPECT_EQ(fnd_obj_level, level + 1);
        session->wait(5.1f);
    }
    game = running();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->level, 6);
    EXPECT_TRUE(stored("level7_view"));
    EXPECT_EQ(Find_setting->panelState, 2);
    EXPECT_GT(Find_setting->menuItem->numberOfRunningActions(), 0u);
    for (int k = 0; k < 18; ++k)
        EXPECT_TRUE(game->cards[k]->isVisible());

    // Reopened from the picker: the empty board, until the home screen resets the level.
    openLevel(7);
    EXPECT_EQ(game->card_layers[0], nullptr);
}

TEST_F(PairsTest, LeavingBeforeTheLevelChangeStillOpensTheNextLevel) {
    openLevel(3);
    session->wait(1.6f);
    playLevel();
    session->wait(1.0f);
    game->method_level(nullptr);
    session->wait(6.0f);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(fnd_obj_level, 4);
    openLevel(fnd_obj_level);
    EXPECT_EQ(game->level, 4);
}

TEST_F(PairsTest, LeavingBeforeTheLastChangeLosesTheCompletionKey) {
    openLevel(6);
    session->wait(1.6f);
    playLevel();
    session->wait(3.0f);
    session->back();
    session->wait(3.0f);
    EXPECT_EQ(fnd_obj_level, 7);
    EXPECT_FALSE(stored("level7_view"));
}

TEST_F(PairsTest, IntroPlaysOncePerHomeVisitAndTheFirstTapCancelsItsReminder) {
    openLevel(1);
    EXPECT_TRUE(firstLoad);
    EXPECT_EQ(played("you need to find the matching objects.mp3"), 1u);
    session->wait(2.1f);
    EXPECT_EQ(played("tap on the objects .mp3"), 1u);

    // Reopened from the picker: no intro again.
    openLevel(1);
    session->wait(2.1f);
    EXPECT_EQ(played("you need to find the matching objects.mp3"), 1u);

    // After a home visit the intro plays again, and a tap within 2 s cancels the reminder.
    firstLoad = false;
    openLevel(1);
    session->wait(1.0f);
    tapCard(0);
    session->wait(1.5f);
    EXPECT_EQ(played("you need to find the matching objects.mp3"), 2u);
    EXPECT_EQ(played("tap on the objects .mp3"), 1u);
}

TEST_F(PairsTest, CancelledTouchEndsLikeALift) {
    openLevel(1);
    session->wait(1.6f);
    const eng::Vec2 p = cardOnScreen(0);
    session->down(0, p.x, p.y);
    session->tick();
    EXPECT_EQ(game->revealed[0], 1);
    session->cancel(0, 100, 100);
    session->tick();
    EXPECT_EQ(game->touch_point, game->convertToNodeSpace(eng::Vec2(100, 100)));
    // The turn goes on with the next touch.
    tapCard(4);
    EXPECT_EQ(game->pairs_found, 1);
}

TEST_F(PairsTest, MenuButtonAndBackKeyLeaveForThePicker) {
    openLevel(1);
    size_t mark = audioMark();
    game->method_level(nullptr);
    session->tick(2);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    openLevel(1);
    mark = audioMark();
    session->back();
    session->tick(2);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
}

// A one-shot step still pending is not scheduled again: two quick matches share one
// praise line and one pair of bursts, at the cards open when it runs.
TEST_F(PairsTest, QuickMatchesShareTheirPraiseAndBursts) {
    openLevel(1);
    session->wait(1.6f);
    const size_t mark = audioMark();
    playPair(0);
    playPair(1);
    EXPECT_EQ(game->pairs_found, 2);
    session->wait(1.6f);
    EXPECT_EQ(childrenNamed(particle, "ParticleSystem"), 1u);
    EXPECT_EQ(childrenNamed(particle1, "ParticleSystem"), 1u);
    EXPECT_EQ(particle1->getChildren().back()->getPosition().x, game->cards[1]->getPosition().x);
    size_t lines = 0;
    for (const char* f : {"amazing .mp3", "clever sharp memory .mp3", "intelligent .mp3", "wo you found out .mp3"})
        lines += played(f, mark);
    EXPECT_EQ(lines, 1u);
}

TEST_F(PairsTest, OneTouchOverTwoCoveredCardsOpensBothAndChecksThem) {
    openLevel(1);
    session->wait(1.6f);
    // Card 4 (picture 1 again) moved under card 0: the pair opens with one touch.
    game->cards[4]->setPosition(game->cards[0]->getPosition());
    const size_t mark = audioMark();
    tapCard(0);
    EXPECT_EQ(played("tap button.mp3", mark), 2u);
    EXPECT_EQ(game->pairs_found, 1);
    EXPECT_EQ(game->open_count, 0);
    EXPECT_EQ(game->tap_count, 0);
}

// An outside check reads the turn state from the dump, beside the cards in the tree.
TEST_F(PairsTest, DumpShowsTheTurnState) {
    openLevel(2);
    session->wait(1.6f);
    playPair(0);
    tapCard(1);
    const nlohmann::json pairs = session->dump()["pairs"];
    ASSERT_TRUE(pairs.is_object());
    EXPECT_EQ(pairs["level"], 2);
    EXPECT_EQ(pairs["level_flags"], nlohmann::json::array({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(pairs["card_slots"], nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(pairs["revealed"], nlohmann::json::array({1, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(pairs["pairs_found"], 1);
    EXPECT_EQ(pairs["open_count"], 1);
    EXPECT_EQ(pairs["tap_count"], 1);
    EXPECT_EQ(pairs["first_open_tag"], 1);
    EXPECT_TRUE(session->dump()["music"].is_null());
}

// Values queued for the next level's shuffle while this level's stars and blast are
// playing reach the shuffle: particles draw beside the queue, never from it.
TEST_F(PairsTest, ValuesQueuedDuringALevelReachTheNextLevelsShuffle) {
    openLevel(1);
    session->wait(1.6f);
    playLevel();
    // After the praise line's draw at 1.5 s; the blast at 2.5 s and the stars keep
    // emitting until the change at 5.0 s.
    session->wait(2.0f);
    eng::Random::instance().clearQueue();
    queueInOrder(cards(2));
    session->wait(3.1f);
    game = running();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->level, 2);
    for (int k = 0; k < cards(2); ++k)
        EXPECT_EQ(game->card_slots[k], k + 1) << "card " << k;
}
