#pragma once
// The home screen and its settings strip.
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class Quenlit_Vistra_Brundo_Main_Screen : public eng::Layer {
public:
    static eng::Scene* scene();
    static Quenlit_Vistra_Brundo_Main_Screen* create();
    bool init() override;
};
