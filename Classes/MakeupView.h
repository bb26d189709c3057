#pragma once
// The makeup scene: the chosen character's hair and six colour categories.
#include "engine/Layer.h"

namespace eng {
class Scene;
class Node;
} // namespace eng

class MakeupView : public eng::Layer {
public:
    static eng::Scene* scene();
    static MakeupView* create();
    bool init() override;

    // Shows or hides the open sub strip, if any.
    void setsubScrlVisible(bool visible);

    eng::Node* hairSubPanel;
    eng::Node* categoryStrip;
};
