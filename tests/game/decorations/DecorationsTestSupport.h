#pragma once
// The tree and cake decorations in a fresh host session, driven through the real touch
// path. Both layers are drawn at 1.1 x 0.85 about the window centre: a point of the
// layer goes through that transform to the window, where the finger touches.
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameState.h"
#include "decorations/Phase_5_Tree_View.h"
#include "decorations/Phase_6_Cake_Decoration.h"
#include "decorations/Tree_view_Level_Screen.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"

class DecorationsTest : public GameSceneTest {
protected:
    // The tree decoration on `tree`, with its strip slid in.
    Phase_5_Tree_View* openTree(int tree = 1) {
        Running_View = 3;
        tree_select_level = tree;
        Phase_5_Tree_View* t = open<Phase_5_Tree_View>();
        session->wait(3.1f);
        return t;
    }
    // The cake decoration once its touch is on (5 s in).
    Phase_6_Cake_Decoration* openCake() {
        Running_View = 2;
        Phase_6_Cake_Decoration* c = open<Phase_6_Cake_Decoration>();
        session->wait(5.1f);
        return c;
    }

    // One finger from a to b (layer points), a frame per step, then lifted.
    void drag(const eng::Node* layer, eng::Vec2 a, eng::Vec2 b, int steps = 4) {
        down(layer, a);
        session->tick();
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            move(layer, a + (b - a) * t);
            session->tick();
        }
        up(layer, b);
        session->tick();
    }
    // The tree's strip item n after the slide-in.
    void tapOrnament(Phase_5_Tree_View* tree, int n) { tapCentre(tree->ornamentItems[n - 1]); }

    // Where a finger must touch for the cake's popup test to find a popup child: the
    // popup converts the layer-space touch as if it were a window point, so the point
    // goes through the layer's transform twice.
    static eng::Vec2 popupHitPoint(const eng::Node* layer, const eng::Node* child) {
        const eng::Node* popup = child->getParent();
        return layer->convertToWorldSpace(popup->convertToWorldSpace(child->getPosition()));
    }
    void tapPopupChild(const Phase_6_Cake_Decoration* cake, const eng::Node* child) {
        tapWindow(popupHitPoint(cake, child));
    }
    // Picks a cake and waits until touch is back and the side panel is shown.
    void pickCake(Phase_6_Cake_Decoration* cake, int d) {
        tapPopupChild(cake, cake->cakeItems[d - 1]);
        session->wait(1.1f);
    }
    // Opens step's popup from its side button (touch returns 2 s after the tap).
    void openStep(Phase_6_Cake_Decoration* cake, int step) {
        tapCentre(cake->sideButtons[step]);
        session->wait(0.7f);
    }
    // Opens step's popup, taps design d, and waits until the side panel can be used again.
    void chooseDesign(Phase_6_Cake_Decoration* cake, int step, int d) {
        openStep(cake, step);
        tapPopupChild(cake, cake->chooser(step).items[d - 1]);
        session->wait(2.0f);
    }

    static size_t logLinesWith(const std::string& text) {
        size_t n = 0;
        for (const std::string& l : eng::Log::instance().lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    static eng::Node* badgeOf(const eng::Node* object) { return object ? object->getChildByTag(1) : nullptr; }
};
