#pragma once
// The activity picker: nine activity buttons in three rows that slide in, a back
// control to the home screen and a language button. A tap records Running_View and
// opens that activity 1.0 s later. Every visit builds a new picker (and asks for a
// full-screen ad).
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class Ref;
} // namespace eng
class LanguageSelection;

class view_selection : public eng::Layer {
public:
    static eng::Scene* scene();
    static view_selection* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The nine activity buttons; all but the salon's ignore taps while busy.
    void spa_view(eng::Ref* sender);
    void tree_decor_view(eng::Ref* sender);
    void make_up_view(eng::Ref* sender);
    void cake_decor_view(eng::Ref* sender);
    void dress_view(eng::Ref* sender);
    void music_view(eng::Ref* sender);
    void find_object(eng::Ref* sender);
    void paint_view(eng::Ref* sender);
    void hairsalon_view(eng::Ref* sender);
    void multilang(eng::Ref* sender);
    void bg(eng::Ref* sender);

    void changeViewValue(float dt = 0);
    // Opens the activity of Running_View.
    void Navigate_Level(float dt = 0);
    void ScaleMyView(float dt = 0);
    // The selection burst at design point (x, y).
    void particlePhaseSelection(float x, float y);

    eng::Vec2 touchPoint;
    LanguageSelection* languagePopup;
    eng::Sprite* backButton;
    eng::Sprite* background;
    eng::MenuItemImage* backdropItem;
    eng::Menu* backdropMenu;
    eng::MenuItemImage* languageItem;
    eng::Menu* languageMenu;
    // Top row spa, tree, makeup; middle cake, dress-up, music; bottom pairs, colouring, salon.
    eng::MenuItemImage* activityItems[9];
    eng::Menu* rowMenus[3];
    bool isBusy;

private:
    void chooseActivity(eng::Ref* sender, int runningView, float x, float y);
    void recordTouch(const eng::TouchSet& touches);
};
