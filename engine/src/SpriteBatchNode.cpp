/*
 * Accepts only sprites as children and holds one counted texture loaded by file name. The capacity
 * given at creation reserves room for children and is raised as they outgrow it.
 */
#include "engine/SpriteBatchNode.h"

#include "CreateSupport.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    return createWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithFile(file, capacity); });
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned capacity) {
    if (!Node::init()) return false;
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(file);
    // The new texture is retained before the old is released, as a second init with the same file
    // may yield the same object.
    tex->retain();
    if (m_texture) m_texture->release();
    m_texture = tex;
    m_capacity = capacity;
    m_children.reserve(capacity);
    return true;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    // The cast also yields null for a null child, so that is logged and ignored too.
    if (!dynamic_cast<Sprite*>(child)) {
        engLog("SpriteBatchNode::addChild: only sprites can join a sprite batch; ignored");
        return;
    }
    Node::addChild(child, z, tag);
    // The capacity is a hint that grows with the children.
    if (m_children.size() > m_capacity) m_capacity = unsigned(m_children.size());
}

} // namespace eng
