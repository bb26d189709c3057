#include "core/LanguageSelection.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/HomeScreenEntry.h"
#include "core/demoClass.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"

namespace {
// Grid of the language buttons, design units: {x, y} for languages 0..10.
const float kLanguagePositions[LanguageSelection::kLanguageCount][2] = {{180, 740}, {380, 740}, {580, 740}, {180, 570},
                                                                        {380, 570}, {580, 570}, {180, 400}, {380, 400},
                                                                        {580, 400}, {180, 240}, {380, 240}};
} // namespace

LanguageSelection* LanguageSelection::create() { return eng::createZeroFilled<LanguageSelection>(); }

LanguageSelection::~LanguageSelection() {}

bool LanguageSelection::init() {
    if (!eng::Layer::init()) return false;

    demoClass::ORUPromotion_HideMoreButton();
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    isMinigameOpen = true;
    setTouchEnabled(true);

    m_winSize = eng::Director::getInstance()->getWinSize();
    m_scaleX = m_winSize.width / 768.0f;
    m_scaleY = m_winSize.height / 1024.0f;
    const float avg = (m_scaleX + m_scaleY) / 2.0f;
    auto callback = [this](eng::Ref* sender) { Button_TouchMethod(sender); };

    m_backdropItem = eng::MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png", callback);
    m_backdropItem->setScaleX(m_scaleX);
    m_backdropItem->setScaleY(m_scaleY);
    m_backdropItem->setTag(kBackdropTag);
    m_backdropMenu = eng::Menu::create(m_backdropItem);
    m_backdropMenu->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_backdropMenu);

    eng::Sprite* box = eng::Sprite::create("PopUp_Box.png");
    const eng::Size& bg = m_backdropItem->getContentSize();
    box->setPosition(bg.width / 2, bg.height / 2);
    m_backdropItem->addChild(box);

    m_closeItem = eng::MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png", callback);
    m_closeItem->setScale(avg);
    m_closeItem->setTag(kCloseTag);
    m_closeMenu = eng::Menu::create(m_closeItem);
    m_closeMenu->setPosition(675 * m_scaleX, 850 * m_scaleY);
    addChild(m_closeMenu);

    for (int i = 0; i < kLanguageCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Language_%d.png", i);
        m_languageItems[i] = eng::MenuItemImage::create(name, name, callback);
        m_languageItems[i]->setScale(avg * 0.6f);
        m_languageItems[i]->setTag(i);
        m_languageMenus[i] = eng::Menu::create(m_languageItems[i]);
        m_languageMenus[i]->setPosition(kLanguagePositions[i][0] * m_scaleX, kLanguagePositions[i][1] * m_scaleY);
        addChild(m_languageMenus[i]);
    }
    return true;
}

void LanguageSelection::Button_TouchMethod(eng::Ref* sender) {
    // A second finger may still end on a button in the same event; the popup is gone by then.
    if (m_dismissed) return;
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();

    if (tag == kCloseTag) {
        isMinigameOpen = false;
        eng::AudioEngine::getInstance()->playEffect("other button.mp3");
        demoClass::ORUPromotion_ShowHomeScreenPopup(isMinigameComeFromHome);
        demoClass::ORUPromotion_ShowMoreButton();
        dismiss();
        return;
    }
    if (tag >= 0 && tag < kLanguageCount) {
        eng::AudioEngine::getInstance()->playEffect("other button.mp3");
        isMinigameOpen = false;
        LanguageID = tag;
        eng::UserDefault* ud = eng::UserDefault::getInstance();
        ud->setBoolForKey("IsLocalAppLanguage", true);
        ud->flush();
        ud->setIntegerForKey("MyMultiLanguageID", tag);
        ud->flush();
        dismiss();
        // Whatever screen opened the popup, a choice always lands on a new home screen.
        eng::Director::getInstance()->replaceScene(homeScreenScene());
        demoClass::My_LanguageCodeIs(LanguageID);
    }
    // The backdrop (1000) only swallows touches.
}

void LanguageSelection::dismiss() {
    if (m_dismissed) return;
    m_dismissed = true;
    setTouchEnabled(false);
    m_backdropMenu->setEnabled(false);
    m_closeMenu->setEnabled(false);
    for (eng::Menu* m : m_languageMenus)
        m->setEnabled(false);
    setVisible(false);
    if (getParent()) {
        // Kept alive to the end of the frame: the menu whose item called us is still on the stack.
        retain();
        removeFromParent();
        autorelease();
    }
}

void LanguageSelection::onExit() {
    // A play tap's picker can replace home in the 0.6 s after a language tap: the popup
    // then goes with its screen, and a flag left set would make the next home's strip
    // ignore every tap. Closed popups have cleared it already.
    if (!m_dismissed) isMinigameOpen = false;
    eng::Layer::onExit();
}

LanguageSelection* LanguageSelection::findOpen(eng::Node* parent) {
    if (!parent) return nullptr;
    for (eng::Node* child : parent->getChildren()) {
        auto* popup = dynamic_cast<LanguageSelection*>(child);
        if (popup && !popup->m_dismissed) return popup;
    }
    return nullptr;
}

void LanguageSelection::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) m_touchLocation = t->getLocation();
}

void LanguageSelection::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) m_touchLocation = t->getLocation();
}

void LanguageSelection::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) m_touchLocation = t->getLocation();
    engLog("X==%f ,%f", m_touchLocation.x, m_touchLocation.y);
}
