#pragma once
// The cake decoration: one of four cakes picked in a popup, then six steps, one per
// side-panel button (bead garland, lower icing, upper icing, fruit, topper, plate),
// each through a popup of design thumbnails. Designs go onto the cake's layer sprites;
// fruits are placed objects the child drags, pinches, turns and deletes. With all six
// steps done the scene completes and stores "level4_view".
// The scene is built in this file's .cpp, its side panel, popups, voices and bursts are
// in _Popups.cpp, and what a touch chooses in _Choices.cpp.
#include "decorations/PlacedObjectLayer.h"
#include "engine/Geometry.h"

namespace eng {
class Scene;
}

class Phase_6_Cake_Decoration : public PlacedObjectLayer {
public:
    static constexpr int kStepCount = 6;
    // Side buttons 1000..1005; the "previous" button.
    static constexpr int kFirstSideTag = 1000;
    static constexpr int kPreviousTag = 101;

    int shareViewId() const override { return 2; }
    // The placed objects' state and the cake's steps, choices and locks.
    StateValue describeState() const override;

    static eng::Scene* scene();
    static Phase_6_Cake_Decoration* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // The six side buttons and the "previous" button.
    void menu_action(eng::Ref* item);
    // Touch on again and the side-panel lock off.
    void changeTouchValue(float dt = 0);
    void changeDeleteBtn(float dt = 0);
    void showSidePanel(float dt = 0);
    void hideSidePanel(float dt = 0);

    void showMotiMalaSelectionPopup(float dt = 0);
    void hideMotiMalaSelectionPopup(float dt = 0);
    void showPastaLowerSelectionPopup(float dt = 0);
    void hidePastaLowerSelectionPopup(float dt = 0);
    void showPastaUpperSelectionPopup(float dt = 0);
    void hidePastaUpperSelectionPopup(float dt = 0);
    void showFruitSelectionPopup(float dt = 0);
    void hideFruitSelectionPopup(float dt = 0);
    void showTeddySelectionPopup(float dt = 0);
    void hideTeddySelectionPopup(float dt = 0);
    void showPlateSelectionPopup(float dt = 0);
    void hidePlateSelectionPopup(float dt = 0);
    void hideCackSelectionPopup(float dt = 0);

    void soundLetsMakeCack(float dt = 0);
    void soundSelectCack(float dt = 0);
    void soundDiffDesign(float dt = 0);
    void soundPlaceOnCack(float dt = 0);
    void soundDiffDesign1(float dt = 0);
    void soundchooseTopping(float dt = 0);
    void soundChooseTopper(float dt = 0);
    void soundselectPlate(float dt = 0);
    // Praises on every second call.
    void soundLooksGood(float dt = 0);
    void soundTesty(float dt = 0);

    // A star burst at a picked cake's design point, then partCackShow 1 s later.
    void partCackSelect(float x, float y);
    void partCackShow(float dt = 0);
    // "particle 2.mp3" and a burst where the latest part went on.
    void soundPutObject(float dt = 0);
    void partTaskComplete(float x, float y);

    // Every 0.1 s from the first touch: all six steps done completes the cake.
    void checkComplete(float dt = 0);
    // Spawns the fruit fruitNumber as a placed object.
    void func_sample(float dt = 0);
    // Every frame from the first fruit: no live fruit, the delete button shrinks away.
    void scheduleRemove(float dt = 0);

    eng::Sprite* panelSprite;
    // The chosen cake shape, 1 to 4.
    int cakeNumber;
    bool topperVoiceDone, toppingVoiceDone, plateVoiceDone, designVoiceDone, placeVoiceDone, upperDesignVoiceDone;
    eng::Layer* cakePopup;
    eng::Sprite* cakeItems[10];
    eng::Vec2 cakeItemPositions[10];
    eng::Sprite* cakeSprite;
    eng::Sprite* plateSprite;
    eng::MenuItemImage* sideButtons[20];
    eng::Menu* sideMenus[20];
    eng::Layer* garlandPopup;
    eng::Sprite* garlandItems[20];
    eng::Sprite* garlandClose;
    eng::Sprite* garlandBack;
    eng::Vec2 garlandPositions[20];
    eng::Layer* lowerIcingPopup;
    eng::Sprite* lowerIcingItems[20];
    eng::Sprite* lowerIcingClose;
    eng::Sprite* lowerIcingBack;
    eng::Vec2 lowerIcingPositions[20];
    eng::Layer* upperIcingPopup;
    eng::Sprite* upperIcingItems[20];
    eng::Sprite* upperIcingClose;
    eng::Sprite* upperIcingBack;
    eng::Vec2 upperIcingPositions[20];
    eng::Layer* fruitPopup;
    eng::Sprite* fruitItems[30];
    eng::Sprite* fruitClose;
    eng::Sprite* fruitBack;
    eng::Vec2 fruitPositions[30];
    eng::Layer* topperPopup;
    eng::Sprite* topperItems[30];
    eng::Sprite* topperClose;
    eng::Sprite* topperBack;
    eng::Vec2 topperPositions[30];
    eng::Layer* platePopup;
    eng::Sprite* plateItems[20];
    eng::Sprite* plateClose;
    eng::Sprite* plateBack;
    eng::Vec2 platePositions[20];
    eng::Sprite* garlandSprite;
    eng::Sprite* garlandSprite2;
    eng::Sprite* lowerIcingSprite;
    eng::Sprite* upperIcingSprite;
    eng::Sprite* upperIcingSprite2;
    eng::Sprite* upperIcingSprite3;
    eng::Sprite* topperSprite;
    // Garland, lower icing, upper icing, fruit, topper, plate.
    bool stepDone[kStepCount];
    // The fruit design last chosen, 1 to 15.
    int fruitNumber;
    bool tapLock;
    int praiseCount;
    // The part the latest choice put on the cake, 1 to 6 (where its burst goes).
    int lastPart;
    eng::Menu* previousMenu;
    eng::MenuItemImage* previousItem;
    eng::Sprite* cakePopupBack;

    // One chooser popup's nodes, by step index (garland 0 .. plate 5).
    struct Chooser {
        eng::Layer* popup;
        eng::Sprite** items;
        eng::Sprite* close;
        int designs;
    };
    Chooser chooser(int step) const;

protected:
    void scheduleDeleteButtonCheck() override;
    // A pending switch back into delete mode goes with delete mode.
    void deleteModeLeft() override;

private:
    void buildChooserPopups();
    void buildCakeLayers();
    void burst(const char* plist, float duration, float x, float y);
    bool chooseDesign();
    void pickCake(int design);
    void applyDesign(int step, int design);
    void closeChooser(int step);
    void placedFruitBegan(const eng::TouchSet& touches);
    void openChooser(int step);
    void setPopupScale(eng::Layer* popup, float scale, float seconds);
};
