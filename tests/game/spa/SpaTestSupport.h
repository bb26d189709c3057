#pragma once
// The spa in a fresh host session, driven through the real touch path. Every point
// below is in the spa layer's own coordinates (the design positions of the scene);
// the layer is drawn at 1.1 x 0.85 around the window centre, so each touch goes
// through its transform to the window and back, as a finger's would.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/PagedScrollLayer.h"
#include "spa/phase7_SpaView.h"

namespace spaui {
// Finger points that put each tool's hit box on its target.
const eng::Vec2 kBlueBrush(284, 260), kGreenBrush(270, 290), kPinkBrush(198, 300);
const eng::Vec2 kShower(581, 200), kPinkShower(644, 200);
const eng::Vec2 kPaint(300, 450), kWash(450, 530);
// The page-4 shower's hit box where it meets both the wash area and an eye cucumber.
const eng::Vec2 kRinseLeft(400, 610), kRinseRight(560, 610);
const eng::Vec2 kTowel(650, 512);
const eng::Vec2 kSliceA(344, 220), kSliceB(413, 220);
// A held slice rides 100 units above the finger: these drop it on the left / right eye.
const eng::Vec2 kLeftEyeDrop(268, 604), kRightEyeDrop(500, 604);
const eng::Vec2 kPimpleIcon(146, 215), kTweezerIcon(376, 215), kSteamerIcon(634, 280), kDarkCircleIcon(371, 200);
const eng::Vec2 kSteam(385, 640);
// The dark-circle remover's hit box is 100 right and 150 up of the finger.
const eng::Vec2 kRubLeft(400, 509), kRubRight(158, 509);
// The pimple remover's hit box sits 100 left and 100 up of the finger; the tweezers' 115 left, 50 up.
inline eng::Vec2 onPimple(eng::Vec2 p) { return eng::Vec2(p.x + 100, p.y - 100); }
inline eng::Vec2 onHair(eng::Vec2 p) { return eng::Vec2(p.x + 115, p.y - 50); }
} // namespace spaui

class SpaTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Running_View = 4;
        spa = openSpa();
    }

    phase7_SpaView* openSpa() { return open<phase7_SpaView>(); }

    // Touches on the spa layer, each followed by one frame.
    eng::Vec2 world(eng::Vec2 p) const { return toWindow(spa, p); }
    void down(eng::Vec2 p, int id = 0) {
        GameSceneTest::down(spa, p, id);
        session->tick();
    }
    // One move event and one frame; the same point twice still counts as a move.
    void move(eng::Vec2 p, int id = 0) {
        GameSceneTest::move(spa, p, id);
        session->tick();
    }
    void up(eng::Vec2 p, int id = 0) {
        GameSceneTest::up(spa, p, id);
        session->tick();
    }
    // Picks at `from`, makes `moves` moves rocking one unit around `at`, lifts there.
    void rub(eng::Vec2 from, eng::Vec2 at, int moves, bool lift = true) {
        down(from);
        for (int i = 0; i < moves; ++i)
            move(eng::Vec2(at.x + float(i % 2), at.y));
        if (lift) up(at);
    }
    // Down, then one move to each point in turn, then up at the last.
    void path(eng::Vec2 from, const std::vector<eng::Vec2>& points) {
        down(from);
        for (const eng::Vec2& p : points)
            move(p);
        up(points.empty() ? from : points.back());
    }
    // Sweeps the held towel over the whole face.
    void wipeFace() {
        down(spaui::kTowel);
        for (float y = 160; y <= 720; y += 30)
            for (float x = 200; x <= 560; x += 30)
                move(eng::Vec2(x, y));
        up(eng::Vec2(560, 720));
    }

    // A swipe in the pager's band; the page counters change at its end.
    void swipe(float dx) {
        const float x = dx < 0 ? 740.f : 30.f;
        down(eng::Vec2(x, 100));
        for (int i = 1; i <= 4; ++i)
            move(eng::Vec2(x + dx * float(i) / 4.f, 100));
        up(eng::Vec2(x + dx, 100));
        session->wait(0.4f);
    }
    void nextPage() { swipe(-330); }
    void previousPage() { swipe(330); }
    void goToPage(int n) {
        while (pageno < n)
            nextPage();
        while (pageno > n)
            previousPage();
    }

    // A complete blue mask and its wash, then the towel over the drops (page 1).
    void blueMaskWashAndTowel() {
        rub(spaui::kBlueBrush, spaui::kPaint, 120);
        rub(spaui::kShower, spaui::kWash, 84);
        session->wait(0.6f);
        wipeFace();
        session->wait(1.0f);
    }

    size_t stops(size_t from = 0) const {
        size_t n = 0;
        const auto& calls = eng::AudioEngine::getInstance()->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].call == "stopAllEffects") ++n;
        return n;
    }
    static bool parked(const eng::Node* n) { return n->getPositionX() >= 50000.f; }
    int opacity(const eng::Node* n) const { return int(n->getOpacity()); }

    phase7_SpaView* spa = nullptr;
};
