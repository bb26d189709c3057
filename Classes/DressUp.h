#pragma once
// The dress-up scene: the chosen character, dressed from the side panel's popups,
// hair strips and wings pages.
#include "engine/Layer.h"

namespace eng {
class Scene;
class Node;
} // namespace eng

class DressUp : public eng::Layer {
public:
    static eng::Scene* scene();
    static DressUp* create();
    bool init() override;

    // Shows or hides the side panel (its buttons and background).
    void sidePanelVisible(bool visible);
    // Shows or hides the open hair strip, if any.
    void setsubScrlVisible(bool visible);

    bool hairStripsOpen;
    eng::Node* hairSubPanel;
    eng::Node* sidePanelBackground;
};
