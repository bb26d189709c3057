#pragma once
// The pairs game in a fresh host session, opened straight at a level with a scripted
// shuffle. The layer is drawn at 1.1 x 0.85 around the window centre, so taps go to
// the cards' places on screen and back through the real touch path.
#include <string>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "engine/Engine.h"
#include "minigames/Find_the_objects.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

class PairsTest : public GameSceneTest {
protected:
    static int cards(int level) { return 2 * (level + 3); }

    // Shuffle values that keep card k on slot k + 1 (each draw picks the top entry).
    static void queueInOrder(int n) {
        for (int m = n; m >= 1; --m)
            eng::Random::instance().queue(uint32_t(m - 1));
    }

    static Find_the_objects* running() { return GameSceneTest::running<Find_the_objects>(); }

    // Opens `level` with every card on its own slot (card k on slot k + 1).
    Find_the_objects* openLevel(int level, bool inOrder = true) {
        fnd_obj_level = level;
        eng::Random::instance().clearQueue();
        if (inOrder && level >= 1 && level <= 6) queueInOrder(cards(level));
        eng::Director::getInstance()->replaceScene(Find_the_objects::scene());
        session->tick();
        game = running();
        EXPECT_NE(game, nullptr);
        return game;
    }

    // The middle of card k's hit box (its full-size place, even while the board grows),
    // in window coordinates.
    eng::Vec2 cardOnScreen(int k) const {
        const eng::Rect box = game->cards[k]->boundingBox();
        return game->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
    }
    void tapCard(int k) {
        const eng::Vec2 p = cardOnScreen(k);
        session->tap(p.x, p.y);
    }
    // Taps both cards of pair p (tags p and p + n/2) on the running level.
    void playPair(int p) {
        tapCard(p);
        tapCard(p + cards(game->level) / 2);
    }
    // Plays the whole running level, pair after pair.
    void playLevel() {
        for (int p = 0; p < cards(game->level) / 2; ++p)
            playPair(p);
    }

    static size_t childrenNamed(const eng::Node* parent, const std::string& type) {
        size_t n = 0;
        for (eng::Node* c : parent->getChildren())
            if (type == c->typeName()) ++n;
        return n;
    }

    Find_the_objects* game = nullptr;
};
