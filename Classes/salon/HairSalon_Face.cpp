// The salon's hint hand and the character's face moods.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"

using salon::DesignScale;

namespace {
void setPicture(eng::Sprite* s, const char* file) {
    s->setTexture(eng::Director::getInstance()->getTextureCache()->addImage(file));
}
} // namespace

void HairSalon::ShowHint(float) {
    if (!hintPending) return;
    const DesignScale d = DesignScale::now();
    hintHand->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.001f, d.point(152, 499)),
        eng::Show::create(),
        eng::Blink::create(0.8f, 3),
        eng::CallFunc::create([this] { ParticleOnHint(); }),
        eng::MoveTo::create(1.0f, d.point(639, 672)),
        eng::CallFunc::create([this] { ParticleOnHint(); }),
        eng::Hide::create(),
    }));
}

void HairSalon::ParticleOnHint() {
    const DesignScale d = DesignScale::now();
    eng::ParticleSystem* sparkle = eng::ParticleSystem::create("TapPartical.plist");
    sparkle->setPosition(hintHand->getPositionX(), hintHand->getPositionY() + 50 * d.posy);
    sparkle->setScaleX(d.posx);
    sparkle->setScaleY(d.posy);
    // A finished sparkle leaves the layer, so a long visit does not pile them up; one
    // that would emit forever is taken away after a few seconds.
    sparkle->setAutoRemoveOnFinish(true);
    const eng::ParticleConfig& c = sparkle->config();
    float life = c.duration >= 0 ? c.duration + c.life + c.lifeVar : 3.0f;
    sparkle->runAction(eng::Sequence::create({eng::DelayTime::create(life + 0.1f), eng::RemoveSelf::create()}));
    addChild(sparkle, 1011);
}

void HairSalon::Random_Animation(float) {
    switch (arc4random() % 10) {
    case 0:
        Happy_Animation();
        break;
    case 1:
        Angry_Animation();
        break;
    case 2:
        Sad_Animation();
        break;
    default:
        EyeAnimation();
        break;
    }
}

namespace {
void showMood(HairSalon* salon, const char* brows, const char* mouth) {
    setPicture(salon->eyebrows, brows);
    setPicture(salon->lips, mouth);
    // Cancels a return to neutral still pending; the schedules are not actions.
    salon->stopAllActions();
    salon->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0f), eng::CallFunc::create([salon] { salon->Normal_Animation(); })}));
}
} // namespace

void HairSalon::Happy_Animation() { showMood(this, "Eyebrow_Happy.png", "Lips_Happy.png"); }
void HairSalon::Angry_Animation() { showMood(this, "Eyebrow_Angry.png", "Lips_Angry.png"); }
// The sad face shares the angry lips.
void HairSalon::Sad_Animation() { showMood(this, "Eyebrow_Sad.png", "Lips_Angry.png"); }

void HairSalon::Normal_Animation() {
    setPicture(eyebrows, "Eyebrow_Normal.png");
    setPicture(lips, "Lips_Normal.png");
}

void HairSalon::EyeAnimation() {
    eng::Animation* blink = eng::Animation::createWithFiles(
        {"Character_EyeAnimation2.png", "Character_EyeAnimation1.png", "Character_EyeAnimation2.png"}, 0.15f);
    eyelids->runAction(eng::Animate::create(blink));
}
