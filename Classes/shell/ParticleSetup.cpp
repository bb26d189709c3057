#include "shell/ParticleSetup.h"

#include "core/GameState.h"
#include "engine/Engine.h"

ParticleSetup* ParticleSetup::create() { return eng::createZeroFilled<ParticleSetup>(); }

bool ParticleSetup::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}

void ParticleSetup::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void ParticleSetup::touchesMoved(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void ParticleSetup::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

void ParticleSetup::ResetParticle(bool mode, eng::Vec2 pos, float delay) {
    burstMode = mode;
    burstPoint = pos;
    // Intended: a burst already pending keeps its time (the scheduler only updates the
    // interval), so two quick calls give one burst with the second call's mode and point.
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer(float) {
    eng::AudioEngine::getInstance()->playEffect("particle 2.mp3");
    eng::ParticleSystem* burst = eng::ParticleSystem::create(burstMode ? "Blast.plist" : "playnew.plist");
    burst->setScaleX(POSX());
    burst->setScaleY(POSY());
    burst->setPosition(burstMode ? eng::Vec2(384 * POSX(), 512 * POSY()) : burstPoint);
    burst->setDuration(0.02f);
    // Bursts stay with the layer until the scene goes.
    addChild(burst, 10000);
    burst->resetSystem();
}
