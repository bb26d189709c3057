#pragma once
// A clipped, scrollable view. Its container holds the content; the content offset is
// the container's position. Rules:
// - It is a targeted touch handler at priority 0 that does not swallow: it claims a
//   touch that begins inside its view rect while it is shown in the tree and holds
//   no other touch. Menus inside it (priority -128) are served first and keep taps.
// - A drag starts once the finger has moved more than kDragThreshold design units
//   from where it went down (along the scroll direction); from then on the container
//   follows the finger's whole travel along the direction. Past an edge it moves at
//   half the finger's rate when bounceable, else it stops at the edge. A touch that
//   never started a drag moves nothing.
// - On release it glides on with the speed of the last frame, slowing by 0.95 per
//   1/60 s and stopping under 0.5 units per 1/60 s; then, or as soon as the glide
//   leaves the bounds, it moves back inside in 0.2 s. A new touch stops the glide.
// - Bounds: the offset runs from minContainerOffset() (view size minus the scaled
//   content size, never above 0) to maxContainerOffset() (0, 0).
// - Drawing clips to the view rect (clipping on by default); the renderer reads
//   getViewRect() and isClippingToBounds().
#include "engine/Layer.h"

namespace eng {
enum class ScrollDirection { None, Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    // Design units the finger must travel before a drag starts.
    static constexpr float kDragThreshold = 7.0f;
    // Seconds of the move that puts the content back inside after a drag.
    static constexpr float kBounceDuration = 0.2f;

    // A scroll view of viewSize design units around `container` (a plain node made
    // for it when null). The container stands at (0, 0) with anchor (0, 0).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);
    bool init() override { return initWithViewSize(Size(200, 200), nullptr); }
    ~ScrollView() override;
    const char* typeName() const override { return "ScrollView"; }

    // The visible window onto the content, design units; it is also this node's own size.
    void setViewSize(const Size& s);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    // Replaces the container (the old one is removed with cleanup).
    void setContainer(Node* c);
    // The content size is the container's.
    void setContentSize(const Size& s) override;
    const Size& getContentSize() const;
    // Which axes a drag moves (Both by default).
    void setDirection(ScrollDirection d) { m_direction = d; }
    ScrollDirection getDirection() const { return m_direction; }
    // Puts the container at `off` (design units); animated: a kBounceDuration move.
    // Without bounce the offset is kept inside the bounds.
    void setContentOffset(const Vec2& off, bool animated = false);
    Vec2 getContentOffset() const;
    void setBounceable(bool b) { m_bounceable = b; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool c) { m_clipping = c; }
    bool isClippingToBounds() const { return m_clipping; }
    // True while a finger drags the content.
    bool isDragging() const { return m_dragging; }
    // True once the current (or last) touch started a drag.
    bool isTouchMoved() const { return m_touchMoved; }
    // True while the content glides on after a release.
    bool isDecelerating() const { return m_decelerating; }
    // The view rect in world coordinates (what drawing is clipped to).
    Rect getViewRect() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Children added to the scroll view go into its container.
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* t, Event* e) override;
    void touchMoved(Touch* t, Event* e) override;
    void touchEnded(Touch* t, Event* e) override;
    void touchCancelled(Touch* t, Event* e) override;
    // Runs the glide after a release.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kScrollActionTag = 0x5C4011;
    void relocateContainer(bool animated);
    void stopScrolling();
    void releaseTouch();
    Vec2 alongDirection(const Vec2& v) const;
    Vec2 clampOffset(const Vec2& off) const;
    bool isOutOfBounds(const Vec2& off) const;
    Node* m_container = nullptr;
    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true, m_clipping = true, m_dragging = false, m_touchMoved = false;
    Vec2 m_touchPoint, m_scrollDistance;
    Vec2 m_dragOrigin;  // the container offset the finger's travel is added to
    Vec2 m_frameTravel; // container travel by the finger since the last update
    Touch* m_touch = nullptr;
    bool m_decelerating = false;
};
} // namespace eng
