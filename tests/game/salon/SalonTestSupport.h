#pragma once
// A salon opened in a fresh host session, with helpers that drive strokes in the salon
// layer's own coordinates (the layer is drawn at 85 % height, so every point goes
// through the layer's transform to the window and back through the real touch path).
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "engine/Engine.h"
#include "salon/HairSalon.h"

class SalonTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        openSalon();
    }

    // Replaces the running scene with a new salon and returns it after one frame.
    HairSalon* openSalon() { return salon = open<HairSalon>(); }

    static HairSalon* runningSalon() { return running<HairSalon>(); }

    // A layer point in window (design) coordinates, as a finger would touch it.
    eng::Vec2 toWorld(const eng::Vec2& layerPoint) const { return toWindow(salon, layerPoint); }

    // The point on a strand's centre line at a fraction of its picture's height, in the
    // layer's space (0 = the bottom edge, near the root).
    static eng::Vec2 onStrand(const eng::Sprite* s, float frac) {
        const eng::Size& c = s->getContentSize();
        return s->nodeToParentTransform().apply(eng::Vec2(c.width / 2, c.height * frac));
    }

    // Touches on the salon layer.
    void down(const eng::Vec2& layerPoint, int id = 0) { GameSceneTest::down(salon, layerPoint, id); }
    void move(const eng::Vec2& layerPoint, int id = 0) { GameSceneTest::move(salon, layerPoint, id); }
    void up(const eng::Vec2& layerPoint, int id = 0) { GameSceneTest::up(salon, layerPoint, id); }
    void cancel(const eng::Vec2& layerPoint, int id = 0) {
        eng::Vec2 w = toWorld(layerPoint);
        session->cancel(id, w.x, w.y);
    }

    // Down at the first point, a move to each further point (one frame apart), up at the last.
    void stroke(const std::vector<eng::Vec2>& pts) {
        ASSERT_FALSE(pts.empty());
        down(pts.front());
        session->tick();
        for (size_t i = 1; i < pts.size(); ++i) {
            move(pts[i]);
            session->tick();
        }
        up(pts.back());
        session->tick();
    }

    // A stroke that acts exactly once, at `target`: it goes down `lead` units to the
    // side in the given direction and moves onto the target.
    void strokeOnto(const eng::Vec2& target, eng::Vec2 from = eng::Vec2(-20, 0)) { stroke({target + from, target}); }

    // A tap on a node's centre.
    void tapNode(const eng::Node* n) {
        eng::Rect b = n->boundingBox();
        eng::Vec2 w = toWorld(eng::Vec2(b.getMidX(), b.getMidY()));
        session->tap(w.x, w.y);
    }
    void selectTool(int index) {
        tapNode(salon->toolSprites[index]);
        session->wait(0.35f);
    }
    // Turns pages with the page buttons (waiting out each bounce) until `page` shows.
    void goToPage(int page) {
        while (salon->toolPage < page) {
            tapNode(salon->nextButton);
            session->wait(0.35f);
        }
        while (salon->toolPage > page) {
            tapNode(salon->prevButton);
            session->wait(0.35f);
        }
    }

    // The tool flags, in the panel's index order, plus the colour tool.
    std::vector<int> flags() const {
        return {salon->shampooOn,    salon->towelOn,    salon->showerOn,  salon->oilOn,          salon->combOn,
                salon->blowerOn,     salon->scissorsOn, salon->trimmerOn, salon->straightenerOn, salon->curlerOn,
                salon->softCurlerOn, salon->razorOn,    salon->colourOn};
    }

    std::vector<eng::Sprite*> allStrands() const {
        std::vector<eng::Sprite*> v(salon->FrontHair.begin(), salon->FrontHair.end());
        v.insert(v.end(), salon->BackHair.begin(), salon->BackHair.end());
        return v;
    }

    static size_t countAudio(const std::string& call, const std::string& file = "") {
        size_t n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->calls())
            if (c.call == call && (file.empty() || c.file == file)) ++n;
        return n;
    }

    template <class T> size_t countChildren(const eng::Node* parent) const {
        size_t n = 0;
        for (eng::Node* c : parent->getChildren())
            if (dynamic_cast<T*>(c)) ++n;
        return n;
    }

    HairSalon* salon = nullptr;
};
