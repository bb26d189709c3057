#pragma once
// The tree decoration: the tree chosen in the tree picker above a sliding strip of 20
// ornaments. A tap on an ornament spawns a copy of it in the middle (at most one a
// second) that the child drags, pinches, turns and deletes; the fifth spawn completes
// the activity.
#include "decorations/PlacedObjectLayer.h"
#include "engine/Geometry.h"

namespace eng {
class Scene;
class ParticleSystem;
class ScrollView;
} // namespace eng

class Phase_5_Tree_View : public PlacedObjectLayer {
public:
    static constexpr int kOrnamentCount = 20;
    static constexpr int kSpawnsToComplete = 5;

    int shareViewId() const override { return 3; }
    // The placed objects' state and the tree's spawns.
    StateValue describeState() const override;

    static eng::Scene* scene();
    static Phase_5_Tree_View* create();
    bool init() override;
    void createScrollview();

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    virtual void Menu_Action(eng::Ref* item);

    // A strip item fired: spawns ornament (tag - 1000) unless a spawn is less than 1 s old.
    void clickOnObject(eng::Ref* item);
    void Startup_Vocal(float dt = 0);
    void changeTouchTree(float dt = 0);
    void random_Sound(float dt = 0);
    void checkComplete(float dt = 0);
    // Every frame from the first spawn: no live ornament, no delete button.
    void close_delet_btn(float dt = 0);

    int spawnCount;
    bool isSpawnLocked;
    eng::ParticleSystem* lastBurst;
    eng::Sprite* objectPanel;
    eng::ScrollView* ornamentStrip;
    eng::MenuItemImage* ornamentItems[kOrnamentCount];
    eng::Menu* ornamentMenus[kOrnamentCount];
    eng::Sprite* treeSprite;

protected:
    void scheduleDeleteButtonCheck() override;

private:
    // The badge hit of touch began: a rectangle about the badge's screen position.
    bool deleteByBadge();
    void updateDeleteMode();
};
