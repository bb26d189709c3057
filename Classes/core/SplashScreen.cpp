/*
 * Puts up a single stretched picture, hides the host's more button, and lets a one-shot timer
 * replace the running scene with a newly built home screen.
 */
#include "core/SplashScreen.h"

#include "core/GameState.h"
#include "core/HomeScreenEntry.h"
#include "core/demoClass.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

SplashScreen* SplashScreen::create() { return eng::createZeroFilled<SplashScreen>(); }

eng::Scene* SplashScreen::scene() { return eng::Scene::createWithLayer<SplashScreen>(); }

SplashScreen::~SplashScreen() {}

bool SplashScreen::init() {
    if (!eng::Layer::init()) return false;
    demoClass::ORUPromotion_HideMoreButton();

    m_splash = eng::Sprite::create("Splash_ipad_Potrait@Normal.png");
    // 384 and 512 are half of the 768 by 1024 design size, which centres the picture; each axis
    // has its own factor.
    m_splash->setPosition(384 * POSX(), 512 * POSY());
    m_splash->setScaleX(POSX());
    m_splash->setScaleY(POSY());
    addChild(m_splash);

    scheduleOnce(&SplashScreen::RunMyScene, 2.0f);
    return true;
}

void SplashScreen::RunMyScene(float) { eng::Director::getInstance()->replaceScene(homeScreenScene()); }
