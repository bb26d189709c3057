#pragma once
// The tree decoration: ornaments placed on the tree chosen in the tree picker. For now
// the scene holds its frame, the tree and the delete control the share step reads;
// the ornaments come with the decoration's own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/ShareControls.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Phase_5_Tree_View : public eng::Layer, public ShareControls {
public:
    int shareViewId() const override { return 3; }
    void hideControlsForShare() override;
    void restoreControlsAfterShare() override;

    static eng::Scene* scene();
    static Phase_5_Tree_View* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void method_level(eng::Ref* sender);
    void Startup_Vocal(float dt = 0);
    // Badges (tag-1 children) of the placed ornaments, tags 0..nextTag, shown / hidden.
    void ShowCloseButton();
    void HideCloseButton();

    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
    int spawnCount;
    eng::Sprite* background;
    eng::Vec2 touchPoint;
    bool objectGrabbed;
    bool isSpawnLocked;
    // The tag the next ornament gets; tags 1..nextTag-1 are the placed ornaments.
    int nextTag;
    int selectedTag;
    int touchMode;
    int liveCount;
    // 1 delete mode off, 2 on (badges shown).
    int deleteMode;
    eng::Sprite* deleteButton;
    eng::Sprite* objectPanel;
    eng::Sprite* treeSprite;

private:
    void recordTouch(const eng::TouchSet& touches);
};
