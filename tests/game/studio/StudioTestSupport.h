#pragma once
// The dress-up and makeup scenes in a fresh host session. Both layers are drawn at
// 1.1 x 0.85 around the window centre, so every tap below goes from the layer's own
// coordinates through its transform to the window and back through the real touch path.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "studio/DressUp.h"
#include "studio/Dressup_paging.h"
#include "studio/MakeupView.h"

// Resting place of hair-strip thumbnail i in either scene's layer (content offset 0).
inline eng::Vec2 backHairThumb(int i) { return eng::Vec2(100.f + 150.f * float(i - 1), 299.f + 70.f); }
inline eng::Vec2 frontHairThumb(int i) { return eng::Vec2(100.f + 150.f * float(i - 1), 140.f + 70.f); }

class StudioTest : public GameSceneTest {
protected:
    DressUp* openDressUp() { return dress = open<DressUp>(); }
    MakeupView* openMakeup() { return makeup = open<MakeupView>(); }

    // A drag between two layer points in `steps` moves one frame apart.
    void drag(const eng::Node* layer, eng::Vec2 a, eng::Vec2 b, int steps = 10) {
        const eng::Vec2 wa = toWindow(layer, a), wb = toWindow(layer, b);
        session->drag(wa.x, wa.y, wb.x, wb.y, steps);
    }

    DressUp* dress = nullptr;
    MakeupView* makeup = nullptr;
};
