/*
 * Wraps a new salon layer in a scene; when create() returns null, scene() still hands back the
 * scene it made, only without a layer, so a caller cannot tell the difference from the return
 * value.
 */
#include "HairSalon.h"

#include "engine/Engine.h"

HairSalon* HairSalon::create() { return eng::createZeroFilled<HairSalon>(); }

eng::Scene* HairSalon::scene() {
    eng::Scene* s = eng::Scene::create();
    if (HairSalon* layer = create()) s->addChild(layer);
    return s;
}

HairSalon::~HairSalon() {}

bool HairSalon::init() {
    if (!eng::Layer::init()) return false;
    return true;
}

void HairSalon::touchesBegan(const eng::TouchSet&, eng::Event*) {}
void HairSalon::touchesMoved(const eng::TouchSet&, eng::Event*) {}
void HairSalon::touchesEnded(const eng::TouchSet&, eng::Event*) {}
void HairSalon::touchesCancelled(const eng::TouchSet&, eng::Event*) {}
void HairSalon::keyBackClicked() {}
