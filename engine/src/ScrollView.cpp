/*
 * Moves a container node around inside a fixed view rectangle by finger drag, glide and edge
 * bounce. One captured touch runs through touchBegan, touchMoved and touchEnded; moves place the
 * container directly and add up its travel, which update turns into a per-frame speed. After the
 * finger lifts, update alone drives the glide until it slows down or crosses an edge, where a
 * tagged move action brings the content back. The container's position is the scroll offset
 * itself, so drag, glide and action all write the same value, and stopScrolling has to end one
 * before another takes over.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "ActionSupport.h"
#include "engine/ActionInterval.h"
#include "engine/Touch.h"

namespace eng {

namespace {
// Glide speeds are per 1/60 s frame.
constexpr float kDecelerationPerFrame = 0.95f;
// Serves both as the least speed that starts a glide and the speed that ends one. At 60 frames a
// second, a glide starting at 10 drops below it after 59 frames, as 10 * 0.95^59 is about 0.48.
constexpr float kStopSpeed = 0.5f;

float length(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Past an edge the content follows the finger at half rate; the map is one to one,
// so dragging back retraces the same positions.
float rubberBand(float v, float lo, float hi) {
    if (v > hi) return hi + (v - hi) * 0.5f;
    if (v < lo) return lo + (v - lo) * 0.5f;
    return v;
}
// Exact inverse of rubberBand for the same limits: with hi = 0, a wanted 40 is shown at 20, and 20
// maps back to 40. Change the two factors together, or a caught bounce jumps when the drag starts.
float unRubberBand(float v, float lo, float hi) {
    if (v > hi) return hi + (v - hi) * 2;
    if (v < lo) return lo + (v - lo) * 2;
    return v;
}
} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* v = new ScrollView();
    return detail::finishCreate(v, v->initWithViewSize(viewSize, container));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    m_container = nullptr;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    m_direction = ScrollDirection::Both;
    m_bounceable = true;
    m_clipping = true;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

ScrollView::~ScrollView() {
    if (m_touch) m_touch->release();
}

// Calls the Layer version by name, because this class's own setContentSize resizes the container
// instead of the view.
void ScrollView::setViewSize(const Size& s) {
    m_viewSize = s;
    Layer::setContentSize(s);
}

// The extra reference keeps the new container alive through the swap, until it has been added as a
// child. A null or the current container changes nothing, so an existing container is never lost
// to a bad call.
void ScrollView::setContainer(Node* c) {
    if (!c || c == m_container) return;
    c->retain();
    if (m_container) {
        stopScrolling();
        m_container->removeFromParentAndCleanup(true);
    }
    m_container = c;
    c->ignoreAnchorPointForPosition(false);
    // With the anchor at the origin corner, the position equals the scroll offset, which the
    // arithmetic in minContainerOffset relies on.
    c->setAnchorPoint(Vec2(0, 0));
    c->setPosition(Vec2(0, 0));
    Layer::addChild(c, c->getZOrder(), c->getTag());
    c->release();
}

void ScrollView::setContentSize(const Size& s) {
    // The layer's own init sizes the node before there is a container.
    if (!m_container) {
        Layer::setContentSize(s);
        return;
    }
    m_container->setContentSize(s);
}

const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void ScrollView::addChild(Node* child) { addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : -1); }

void ScrollView::addChild(Node* child, int z) { addChild(child, z, child ? child->getTag() : -1); }

// Children land in the container so that they scroll; only the container itself, or a child added
// before there is one, is attached to the layer directly.
void ScrollView::addChild(Node* child, int z, int tag) {
    if (child == m_container || !m_container)
        Layer::addChild(child, z, tag);
    else
        m_container->addChild(child, z, tag);
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

// Lowest offset, at which the far edge of the content meets the far edge of the view. A view 320
// wide over content 800 wide gives -480, or -80 when the container is scaled to 0.5; content 200
// wide would give 120 and is held at 0.
Vec2 ScrollView::minContainerOffset() const {
    if (!m_container) return Vec2();
    const Size& c = m_container->getContentSize();
    float x = m_viewSize.width - c.width * m_container->getScaleX();
    float y = m_viewSize.height - c.height * m_container->getScaleY();
    // Content smaller than the view rests at the origin.
    return Vec2(std::min(x, 0.0f), std::min(y, 0.0f));
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2(); }

// std::clamp needs lo <= hi; this holds because the minimum is capped at 0 and the maximum is 0.
Vec2 ScrollView::clampOffset(const Vec2& off) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::clamp(off.x, lo.x, hi.x), std::clamp(off.y, lo.y, hi.y));
}

// The exact comparison with zero works because clampOffset hands back an inside value unchanged,
// so the difference is precisely 0.
bool ScrollView::isOutOfBounds(const Vec2& off) const {
    Vec2 in = clampOffset(off), d = alongDirection(off - in);
    return d.x != 0 || d.y != 0;
}

// Drops the axes that do not scroll. With ScrollDirection::None every travel becomes zero and so
// never passes the drag threshold.
Vec2 ScrollView::alongDirection(const Vec2& v) const {
    switch (m_direction) {
    case ScrollDirection::Horizontal: return Vec2(v.x, 0);
    case ScrollDirection::Vertical: return Vec2(0, v.y);
    case ScrollDirection::Both: return v;
    case ScrollDirection::None: break;
    }
    return Vec2();
}

void ScrollView::stopScrolling() {
    m_decelerating = false;
    m_scrollDistance = Vec2();
    if (m_container) m_container->stopActionByTag(kScrollActionTag);
}

// A bounceable view takes the offset as given, even past an edge; otherwise it is clamped first.
// Any running glide or move is stopped beforehand, since it would go on overwriting the new
// position.
void ScrollView::setContentOffset(const Vec2& off, bool animated) {
    if (!m_container) return;
    stopScrolling();
    Vec2 target = m_bounceable ? off : clampOffset(off);
    if (!animated) {
        m_container->setPosition(target);
        return;
    }
    Action* move = MoveTo::create(kBounceDuration, target);
    move->setTag(kScrollActionTag);
    m_container->runAction(move);
}

void ScrollView::relocateContainer(bool animated) {
    if (!m_container) return;
    Vec2 pos = m_container->getPosition();
    // Only the scrolled axes are brought back; the other one is the caller's layout.
    Vec2 inside = pos + alongDirection(clampOffset(pos) - pos);
    // Leaving early when nothing is out of place also avoids starting a pointless action.
    if (inside == pos) return;
    setContentOffset(inside, animated);
}

void ScrollView::releaseTouch() {
    if (m_touch) m_touch->release();
    m_touch = nullptr;
    m_dragging = false;
}

void ScrollView::registerWithTouchDispatcher() {
    // Mode, priority 0 and no swallowing are set at creation; the layer registers them.
    Layer::registerWithTouchDispatcher();
}

bool ScrollView::touchBegan(Touch* t, Event* e) {
    (void)e;
    if (!t || m_touch || !m_container || !isRunning() || !isShownInTree()) return false;
    if (!getViewRect().containsPoint(t->getLocation())) return false;
    // Catching the content stops its glide or bounce where it is.
    stopScrolling();
    m_touch = t;
    m_touch->retain();
    // Measured in the view's own space, not the container's: the container moves during the drag
    // and would distort the travel.
    m_touchPoint = convertTouchToNodeSpace(t);
    m_dragging = false;
    m_touchMoved = false;
    m_frameTravel = Vec2();
    return true;
}

void ScrollView::touchMoved(Touch* t, Event* e) {
    (void)e;
    if (!t || t != m_touch || !m_container) return;
    Vec2 travel = alongDirection(convertTouchToNodeSpace(t) - m_touchPoint);
    if (!m_dragging) {
        // Only travel along the scrolled axes counts, so a vertical swipe over a horizontal view
        // stays a tap here.
        if (length(travel) <= kDragThreshold) return;
        m_dragging = true;
        m_touchMoved = true;
        Vec2 pos = m_container->getPosition(), lo = minContainerOffset(), hi = maxContainerOffset();
        // The origin is stored unbanded, because each move bands origin plus travel afresh.
        // Content caught at 20 past hi = 0 gets origin 40; a travel of 10 then gives 50, shown at
        // 25.
        m_dragOrigin = m_bounceable ? Vec2(unRubberBand(pos.x, lo.x, hi.x), unRubberBand(pos.y, lo.y, hi.y)) : pos;
    }
    Vec2 before = m_container->getPosition();
    Vec2 wanted = m_dragOrigin + travel;
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 next = m_bounceable ? Vec2(rubberBand(wanted.x, lo.x, hi.x), rubberBand(wanted.y, lo.y, hi.y))
                             : clampOffset(wanted);
    // Only the scrolled axes follow the finger.
    next = before + alongDirection(next - before);
    m_container->setPosition(next);
    // Sums what the content really moved, banding and clamping included, since several moves can
    // arrive within one frame.
    m_frameTravel = m_frameTravel + (next - before);
}

void ScrollView::touchEnded(Touch* t, Event* e) {
    (void)e;
    if (!t || t != m_touch) return;
    bool dragged = m_dragging;
    // Moves since the last frame count as that frame's speed.
    if (m_frameTravel.x != 0 || m_frameTravel.y != 0) m_scrollDistance = m_frameTravel;
    m_frameTravel = Vec2();
    releaseTouch();
    if (dragged && length(m_scrollDistance) >= kStopSpeed && !isOutOfBounds(getContentOffset())) {
        m_decelerating = true;
        return;
    }
    m_scrollDistance = Vec2();
    // A tap that caught a bounce midway lets it finish.
    relocateContainer(true);
}

void ScrollView::touchCancelled(Touch* t, Event* e) {
    (void)e;
    if (!t || t != m_touch) return;
    releaseTouch();
    m_frameTravel = Vec2();
    m_scrollDistance = Vec2();
    relocateContainer(true);
}

void ScrollView::update(float dt) {
    if (!m_container) return;
    if (m_touch) {
        // The glide speed is the finger's travel over the last frame.
        if (m_dragging) m_scrollDistance = m_frameTravel;
        m_frameTravel = Vec2();
        return;
    }
    if (!m_decelerating) return;
    // Scales distance and decay to the real step: dt = 1/30 gives 2 frames, so the content moves
    // twice the speed and the speed is multiplied by 0.95^2 = 0.9025.
    const float frames = dt * 60.0f;
    Vec2 pos = m_container->getPosition() + m_scrollDistance * frames;
    if (!m_bounceable) {
        Vec2 clamped = clampOffset(pos);
        bool hitEdge = !(clamped == pos);
        m_container->setPosition(clamped);
        if (hitEdge) {
            m_decelerating = false;
            m_scrollDistance = Vec2();
            return;
        }
    } else {
        m_container->setPosition(pos);
        if (isOutOfBounds(pos)) {
            m_decelerating = false;
            m_scrollDistance = Vec2();
            relocateContainer(true);
            return;
        }
    }
    m_scrollDistance = m_scrollDistance * std::pow(kDecelerationPerFrame, frames);
    if (length(m_scrollDistance) < kStopSpeed) {
        m_decelerating = false;
        m_scrollDistance = Vec2();
        relocateContainer(true);
    }
}

void ScrollView::onEnter() { Layer::onEnter(); }

void ScrollView::onExit() {
    // The dispatcher skips handlers whose node is not running, so the end of this touch might not
    // arrive. Should it still come, the comparison with m_touch ignores it.
    releaseTouch();
    m_decelerating = false;
    m_scrollDistance = Vec2();
    Layer::onExit();
}

} // namespace eng
