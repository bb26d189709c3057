/*
 * Puts a new makeup layer into its own scene, or returns the scene without it when create() gives
 * null, and toggles hairSubPanel while that pointer is set.
 */
#include "MakeupView.h"

#include "engine/Ref.h"
#include "engine/Scene.h"

eng::Scene* MakeupView::scene() {
    eng::Scene* s = eng::Scene::create();
    if (MakeupView* l = MakeupView::create()) s->addChild(l);
    return s;
}

MakeupView* MakeupView::create() { return eng::createZeroFilled<MakeupView>(); }

bool MakeupView::init() { return eng::Layer::init(); }

void MakeupView::setsubScrlVisible(bool visible) {
    if (hairSubPanel) hairSubPanel->setVisible(visible);
}
