#pragma once
// The splash screen: one full-screen picture for 2.0 s, then the home screen.
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
} // namespace eng

class SplashScreen : public eng::Layer {
public:
    static SplashScreen* create();
    static eng::Scene* scene();
    ~SplashScreen() override;
    bool init() override;
    // The one-shot hand-over to the home screen.
    void RunMyScene(float dt);

private:
    eng::Sprite* m_splash = nullptr;
};
