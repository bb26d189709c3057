#pragma once
// The root of a running tree: window-sized, positioned at the origin.
#include "engine/Node.h"

namespace eng {
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};
} // namespace eng
