#pragma once
// A clipped, scrollable view. Its container holds the content; the content offset is
// the container's position. A drag inside the view rect moves the container along the
// direction; on release it keeps gliding with deceleration and, when past an edge,
// bounces back (bounce on by default). It is a targeted touch handler at priority 0
// that claims touches beginning inside its view rect and does not swallow them.
// Drawing clips to the view rect (clipping on by default).
#include "engine/Layer.h"

namespace eng {
enum class ScrollDirection { None, Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);
    bool init() override { return initWithViewSize(Size(200, 200), nullptr); }
    const char* typeName() const override { return "ScrollView"; }

    void setViewSize(const Size& s);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    void setContainer(Node* c);
    // The content size is the container's.
    void setContentSize(const Size& s) override;
    const Size& getContentSize() const;
    void setDirection(ScrollDirection d) { m_direction = d; }
    ScrollDirection getDirection() const { return m_direction; }
    void setContentOffset(const Vec2& off, bool animated = false);
    Vec2 getContentOffset() const;
    void setBounceable(bool b) { m_bounceable = b; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool c) { m_clipping = c; }
    bool isClippingToBounds() const { return m_clipping; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    // The view rect in world coordinates (what drawing is clipped to).
    Rect getViewRect() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;
    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* t, Event* e) override;
    void touchMoved(Touch* t, Event* e) override;
    void touchEnded(Touch* t, Event* e) override;
    void touchCancelled(Touch* t, Event* e) override;
    void update(float dt) override;
    void onEnter() override;

private:
    void relocateContainer(bool animated);
    Node* m_container = nullptr;
    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true, m_clipping = true, m_dragging = false, m_touchMoved = false;
    Vec2 m_touchPoint, m_scrollDistance;
    Touch* m_touch = nullptr;
    bool m_decelerating = false;
};
} // namespace eng
