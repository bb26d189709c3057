#pragma once
// A node that draws its sprite children from one texture. The capacity is a hint;
// it grows as needed. Children are looked up by tag like any node's.
#include <string>

#include "engine/Node.h"

namespace eng {
class Texture2D;
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    bool initWithFile(const std::string& file, unsigned capacity);
    ~SpriteBatchNode() override;
    const char* typeName() const override { return "SpriteBatchNode"; }
    Texture2D* getTexture() const { return m_texture; }
    unsigned getCapacity() const { return m_capacity; }
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

private:
    Texture2D* m_texture = nullptr;
    unsigned m_capacity = 0;
};
} // namespace eng
