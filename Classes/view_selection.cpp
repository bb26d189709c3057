/*
 * Builds the picker layer and wraps it in a scene, which stays empty if the layer can't be
 * created.
 */
#include "view_selection.h"

#include "engine/Engine.h"

view_selection* view_selection::create() { return eng::createZeroFilled<view_selection>(); }

eng::Scene* view_selection::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool view_selection::init() { return eng::Layer::init(); }
