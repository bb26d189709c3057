#pragma once
// The language popup: eleven language buttons and a close button over a full-screen
// backdrop that swallows every touch meant for the screen beneath. A new popup is
// built for every opening; its parent adds it (home z 100000, picker z 200001).
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
} // namespace eng

class LanguageSelection : public eng::Layer {
public:
    static LanguageSelection* create();
    ~LanguageSelection() override;
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* e) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* e) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* e) override;
    // Leaving the running tree while still open (its screen replaced under it) clears
    // isMinigameOpen, which the popup set and no other path would then clear.
    void onExit() override;

    // The callback of every item, by its tag: 1001 close, 0..10 a language, else nothing.
    void Button_TouchMethod(eng::Ref* sender);

    // Takes the popup away for good: its menus stop taking touches at once and it
    // leaves its parent (it stays alive until the end of the frame, so a callback
    // running inside it finishes safely). Calling it again does nothing.
    void dismiss();
    bool isDismissed() const { return m_dismissed; }
    // The popup open on `parent` (a direct child not yet dismissed), or null.
    static LanguageSelection* findOpen(eng::Node* parent);

    static constexpr int kBackdropTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageCount = 11;

private:
    eng::Size m_winSize;
    float m_scaleX = 0, m_scaleY = 0;
    eng::MenuItemImage* m_backdropItem = nullptr;
    eng::Menu* m_backdropMenu = nullptr;
    eng::MenuItemImage* m_closeItem = nullptr;
    eng::Menu* m_closeMenu = nullptr;
    eng::MenuItemImage* m_languageItems[kLanguageCount] = {};
    eng::Menu* m_languageMenus[kLanguageCount] = {};
    eng::Vec2 m_touchLocation;
    bool m_dismissed = false;
};
