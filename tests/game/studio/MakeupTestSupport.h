#pragma once
// The makeup scene's places in its own layer coordinates, and a tap on a category
// button that first drags the category strip until the button is on screen.
#include "StudioTestSupport.h"
#include "engine/MenuItemImage.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "studio/MakeupColourPanels.h"

namespace makeupui {
const eng::Vec2 kPanelClose(681, 896);
const eng::Vec2 kNoneThumb(534, 304);
} // namespace makeupui

class MakeupTest : public StudioTest {
protected:
    const eng::Vec2 kHairClose{670, 562};

    void SetUp() override {
        StudioTest::SetUp();
        openMakeup();
    }
    // Drags the strip sideways until category k's button is well inside the window,
    // then taps it.
    void tapCategory(int k) {
        eng::MenuItemImage* item = makeup->categoryItems[size_t(k)];
        for (int tries = 0; tries < 6; ++tries) {
            const float x = host::HostSession::worldBox(item).getMidX();
            if (x > 100 && x < 660) break;
            const float by = x >= 660 ? -300.f : 300.f;
            drag(makeup, {400, 200}, {400 + by, 200});
            session->wait(2.0f);
        }
        tapCentre(item);
    }
    // Opens colour category k's panel and taps colour n in it.
    void chooseColour(int k, int n) {
        tapCategory(k);
        tap(makeup, colourThumbPosition(n));
    }
    // Particle systems of the scene layer with the sparkle's z.
    size_t sparkles() const {
        size_t n = 0;
        for (eng::Node* c : makeup->getChildren())
            if (c->getZOrder() == 22 && std::string(c->typeName()) == "ParticleSystem") ++n;
        return n;
    }
};
