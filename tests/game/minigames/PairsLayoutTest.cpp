// The pairs game's six level builds: slots, pictures, scales, the shuffle and the board's
// growth, and the empty board once all six are done.
#include "PairsTestSupport.h"

namespace {
// Levels count from 1 and must lie in 1 to 6, as nothing checks the index. The result points at
// {x, y} rows and carries no length, so callers bound their loops with cards(level).
const int (*slotTable(int level))[2] {
    const int(*tables[])[2] = {array_point1, array_point2, array_point3, array_point4, array_point5, array_point6};
    return tables[level - 1];
}

// What differs between levels. A boardStart of 0 means the board grows in, 1 that it stands at
// full size at once. lowCardScale belongs to the first half of the cards and highCardScale to the
// second, which repeats the same pictures.
struct LevelCase {
    int level;
    float coverScale;
    float boardStart;
    float lowCardScale, highCardScale;
};
// On level 2, for instance, the covers and the second half of the cards are drawn at 0.9 while the
// first half stays at 1.0.
const LevelCase kLevels[] = {
    {1, 1.0f, 0.f, 1.0f, 1.0f}, {2, 0.9f, 0.f, 1.0f, 0.9f}, {3, 0.8f, 0.f, 1.0f, 0.8f},
    {4, 0.8f, 1.f, 1.0f, 0.8f}, {5, 0.8f, 1.f, 0.8f, 0.8f}, {6, 0.8f, 1.f, 0.8f, 0.8f},
};
} // namespace

TEST_F(PairsTest, EachLevelLaysItsCardsOnItsSlots) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Opened this way the cards keep their unshuffled order, which the slot and position
        // checks below rely on.
        openLevel(c.level);
        const int n = cards(c.level);
        EXPECT_EQ(game->cover_scale, c.coverScale);
        // The qualified kLevels is the game's own level count, not the table above. Exactly one
        // flag is set: level 4 sets index 3.
        for (int at = 0; at < Find_the_objects::kLevels; ++at)
            EXPECT_EQ(game->level_flags[at], at == c.level - 1 ? 1 : 0);
        eng::Layer* board = game->card_layers[c.level - 1];
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getScaleX(), c.boardStart);
        // n covers, frames and cards on the board; no more.
        EXPECT_EQ(board->getChildrenCount(), size_t(3 * n));
        for (int k = 0; k < n; ++k) {
            const int* slot = slotTable(c.level)[k];
            EXPECT_EQ(game->card_slots[k], k + 1);
            EXPECT_EQ(game->cards[k]->getPosition(), eng::Vec2(float(slot[0]), float(slot[1])));
            EXPECT_EQ(game->covers[k]->getPosition(), game->cards[k]->getPosition());
            EXPECT_EQ(game->frames[k]->getPosition(), game->cards[k]->getPosition());
            EXPECT_EQ(game->cards[k]->getTag(), k);
            // Card k and card k + n / 2 form a pair. With 8 cards, k = 1 shows picture 2, and k =
            // 5 gives 5 - 4 + 1 = 2 as well.
            const int picture = k < n / 2 ? k + 1 : k - n / 2 + 1;
            EXPECT_EQ(game->cards[k]->getImageFile(), "FindObj_" + std::to_string(picture) + ".png");
            EXPECT_FALSE(game->cards[k]->isVisible());
            EXPECT_TRUE(game->covers[k]->isVisible());
            EXPECT_FLOAT_EQ(game->covers[k]->getScaleX(), c.coverScale);
            EXPECT_FLOAT_EQ(game->cards[k]->getScaleY(), k < n / 2 ? c.lowCardScale : c.highCardScale);
        }
        ASSERT_NE(game->level_label, nullptr);
        EXPECT_EQ(game->level_label->getString(), std::to_string(c.level) + "/6");
        EXPECT_EQ(game->level_label->getPosition(), eng::Vec2(667, 961));
        // The board is at full size from 1.5 s after opening on every level.
        session->wait(1.5f);
        EXPECT_FLOAT_EQ(board->getScaleX(), 1.f);
    }
}

TEST_F(PairsTest, LevelFourKeepsItsUnevenSlotFour) {
    // Indexes count from 0, so cards[3] is slot 4. It sits 9 units off its neighbours in y, and
    // evening out the row would fail here.
    openLevel(4);
    EXPECT_EQ(game->cards[3]->getPosition().y, 675);
    EXPECT_EQ(game->cards[4]->getPosition().y, 684);
    EXPECT_EQ(game->cards[5]->getPosition().y, 684);
}

TEST_F(PairsTest, ShuffleFollowsTheRandomSource) {
    // Every draw 0: the top-down swaps rotate the order by one.
    fnd_obj_level = 1;
    // The draws must be queued, and the level set, before the scene is created, because the
    // shuffle takes them while the board is built.
    for (int i = 0; i < 8; ++i)
        eng::Random::instance().queue(0);
    eng::Director::getInstance()->replaceScene(Find_the_objects::scene());
    session->tick();
    game = running();
    ASSERT_NE(game, nullptr);
    // From 1 to 8 in order, swapping the last entry with the first gives 8 2 3 4 5 6 7 1, the next
    // swap gives 7 2 3 4 5 6 8 1, and so on down to this order.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 1};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(game->card_slots[k], expected[k]);
        EXPECT_EQ(game->slot_order[k], expected[k]);
    }
    // The last card drew slot 1, so it stands at that slot's point: the position follows the slot
    // and not the card's index.
    EXPECT_EQ(game->cards[7]->getPosition(), eng::Vec2(242, 758));
}

TEST_F(PairsTest, ShuffleUsesEverySlotOnce) {
    for (int level = 1; level <= 6; ++level) {
        // The false asks for a real shuffle, unlike the fixed order of the layout tests.
        openLevel(level, false);
        const int n = cards(level);
        std::vector<int> slots(game->card_slots, game->card_slots + n);
        // Sorted, a full set reads 1 to n. A slot used twice shows as a mismatch: 1 2 3 3 fails at
        // the fourth place, where 4 is due.
        std::sort(slots.begin(), slots.end());
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(slots[size_t(i)], i + 1) << "level " << level;
    }
}

TEST_F(PairsTest, BoardGrowsInOnTheFirstThreeLevels) {
    openLevel(2);
    eng::Layer* board = game->card_layers[1];
    // The board is still at 0 after 0.4 s and partly grown at 1.0 s; the layout test covers its
    // full size at 1.5 s.
    session->wait(0.4f);
    EXPECT_EQ(board->getScaleX(), 0.f);
    session->wait(0.6f);
    EXPECT_GT(board->getScaleX(), 0.f);
    EXPECT_LT(board->getScaleX(), 1.f);
    // Taps already count against the cards' full-size places while it grows.
    tapCard(0);
    EXPECT_EQ(game->revealed[0], 1);
}

// Open cards are drawn at 1.2, covers and frames at the level's cover scale: on the
// crowded levels no card, cover or frame may reach into a neighbour's.
TEST_F(PairsTest, NeighboursNeverOverlapOnTheCrowdedLevels) {
    for (int level : {4, 5, 6}) {
        openLevel(level);
        session->wait(1.6f);
        const int n = cards(level);
        for (int k = 0; k < n; ++k)
            game->cards[k]->setScale(1.2f);
        // Each group is compared only within itself, since a card shares its place with its own
        // cover and frame and would always overlap them. Starting b at a + 1 checks each pair
        // once.
        for (eng::Sprite* const* group : {game->cards, game->covers, game->frames})
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    EXPECT_FALSE(group[a]->boundingBox().intersectsRect(group[b]->boundingBox()))
                        << "level " << level << ": " << group[a]->getImageFile() << " " << a << " and " << b;
    }
}

TEST_F(PairsTest, LevelSevenShowsAnEmptyBoardThatIgnoresTouches) {
    openLevel(7);
    for (int at = 0; at < Find_the_objects::kLevels; ++at) {
        EXPECT_EQ(game->level_flags[at], 0);
        EXPECT_EQ(game->card_layers[at], nullptr);
    }
    EXPECT_EQ(game->level_label, nullptr);
    // Marks the sounds played so far, so that only those caused by the tap are looked at.
    const size_t mark = audioMark();
    session->tap(384, 512);
    EXPECT_TRUE(effectsSince(mark).empty());
    EXPECT_EQ(game->getScaleX(), 1.1f);
    EXPECT_EQ(game->getScaleY(), 0.85f);
    // The menu button still leads out.
    session->back();
    session->tick(2);
    EXPECT_EQ(running(), nullptr);
}

TEST_F(PairsTest, CreationReportsAndBuildsTheFrame) {
    openLevel(1);
    EXPECT_NE(Find_setting, nullptr);
    EXPECT_NE(Find_particleViewComplete, nullptr);
    EXPECT_NE(particle, nullptr);
    EXPECT_NE(particle1, nullptr);
    EXPECT_NE(particle2, nullptr);
    EXPECT_EQ(particle2->getZOrder(), 10000);
    EXPECT_EQ(game->getScaleX(), 1.1f);
    EXPECT_EQ(game->getScaleY(), 0.85f);
    EXPECT_EQ(game->menu_button_item->getTag(), 1001);
    EXPECT_EQ(game->menu_button_menu->getZOrder(), 505);
    bool reported = false;
    // Other Java calls may be recorded too, so the whole list is searched, and args is checked for
    // being empty before its first entry is read.
    for (const eng::JavaCall& c : session->javaGlue().calls())
        if (c.method == "sendScreen" && !c.args.empty() && c.args[0] == "ZorabelQuenlitVistraBrundo_Find_the_objects")
            reported = true;
    EXPECT_TRUE(reported);
    EXPECT_EQ(childrenNamed(game, "ParticleSystem"), 1u);
}
