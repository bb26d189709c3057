#pragma once
// A celebration burst on demand: "particle 2.mp3" with a short particle emission,
// either small at a given point or big at the screen centre, after a delay.
// One burst can be pending per layer; scenes that need two at once keep two layers.
#include "engine/Geometry.h"
#include "engine/Layer.h"

class ParticleSetup : public eng::Layer {
public:
    static ParticleSetup* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // mode false: "playnew.plist" at pos (this layer's coordinates); true: "Blast.plist"
    // at the design centre. The burst fires `delay` seconds later (0: next tick). A call
    // while a burst is pending only replaces mode and point; the first call's time stays.
    void ResetParticle(bool mode, eng::Vec2 pos, float delay);
    // The scheduled step that fires the pending burst.
    void ResetTimer(float dt = 0);

    eng::Vec2 touchPoint;
    bool burstMode;
    eng::Vec2 burstPoint;

private:
    void recordTouch(const eng::TouchSet& touches);
};
