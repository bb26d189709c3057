/*
 * Puts a new dress-up layer into its own scene, or returns the scene without it when create()
 * gives null, and toggles two panels, skipping whichever pointer is null.
 */
#include "DressUp.h"

#include "engine/Ref.h"
#include "engine/Scene.h"

eng::Scene* DressUp::scene() {
    eng::Scene* s = eng::Scene::create();
    if (DressUp* l = DressUp::create()) s->addChild(l);
    return s;
}

DressUp* DressUp::create() { return eng::createZeroFilled<DressUp>(); }

bool DressUp::init() { return eng::Layer::init(); }

void DressUp::sidePanelVisible(bool visible) {
    if (sidePanelBackground) sidePanelBackground->setVisible(visible);
}

void DressUp::setsubScrlVisible(bool visible) {
    if (hairSubPanel) hairSubPanel->setVisible(visible);
}
