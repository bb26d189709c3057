#pragma once
// The root of a running tree: window-sized, positioned at the origin.
#include "engine/Node.h"

namespace eng {
class Scene : public Node {
public:
    static Scene* create();
    // A new scene with a new L (L::create()) as its one child, made after the scene; the
    // scene stays empty when L::create() fails.
    template <class L> static Scene* createWithLayer() {
        Scene* s = create();
        if (auto* layer = L::create()) s->addChild(layer);
        return s;
    }
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};
} // namespace eng
