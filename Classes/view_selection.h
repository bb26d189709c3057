/*
 * Declares a layer that can also build the scene holding it.
 */
#pragma once
// The activity picker.
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class view_selection : public eng::Layer {
public:
    static eng::Scene* scene();
    static view_selection* create();
    bool init() override;
};
