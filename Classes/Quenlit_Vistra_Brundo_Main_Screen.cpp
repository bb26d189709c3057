/*
 * Creates the home screen layer and wraps it in a new scene, which is returned even when create()
 * gives null and there is no layer to add.
 */
#include "Quenlit_Vistra_Brundo_Main_Screen.h"

#include "engine/Engine.h"

Quenlit_Vistra_Brundo_Main_Screen* Quenlit_Vistra_Brundo_Main_Screen::create() {
    return eng::createZeroFilled<Quenlit_Vistra_Brundo_Main_Screen>();
}

eng::Scene* Quenlit_Vistra_Brundo_Main_Screen::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Quenlit_Vistra_Brundo_Main_Screen::init() { return eng::Layer::init(); }
