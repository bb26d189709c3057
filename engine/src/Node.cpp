/*
 * Implements the scene tree: ownership and order of children, entry into and exit from the running
 * scene, and the transforms between a node and the world. A parent holds one reference per child
 * and keeps m_children sorted by z order, then arrival. onEnter, onExit and cleanup pass down the
 * tree and resume, pause or drop each node's timers and actions, which live in the director's
 * scheduler and action manager. Geometry setters call transformChanged, and the matrices are
 * rebuilt when next asked for.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace eng {

namespace {
// Stamps every insertion so equal z orders keep the order children arrived in.
unsigned g_arrivalCounter = 0;

// Insertion and sorting must share this rule, or the binary searches would run on a list sorted
// differently. Children that arrive with z 0, -1 and 0 come out as the -1 one, then the zeros by
// arrival.
bool drawsBefore(const Node* x, const Node* y) {
    if (x->getZOrder() != y->getZOrder()) return x->getZOrder() < y->getZOrder();
    return x->getOrderOfArrival() < y->getOrderOfArrival();
}

// Walks a copy of a child list with every node retained, so callbacks may add or
// remove children (or the walked nodes themselves) while we go.
class Snapshot {
public:
    explicit Snapshot(const std::vector<Node*>& v) : m_nodes(v) {
        for (Node* n : m_nodes)
            n->retain();
    }
    ~Snapshot() {
        for (Node* n : m_nodes)
            n->release();
    }
    const std::vector<Node*>& nodes() const { return m_nodes; }

private:
    std::vector<Node*> m_nodes;
};
} // namespace

Node* Node::create() { return createZeroFilled<Node>(); }

Node::Node() = default;

Node::~Node() {
    if (!m_runningMoves.empty()) MoveBy::forgetNode(this);
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // list's reference is given up.
    for (Node* child : m_children) {
        child->setParent(nullptr);
        child->release();
    }
    m_children.clear();
}

bool Node::init() { return true; }

// --- geometry ------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    m_position = p;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& a) {
    m_anchor = a;
    transformChanged();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on 100 by 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    transformChanged();
}

// The size enters the transform through the anchor, so a resize can move the origin of a node
// whose anchor is not zero.
void Node::setContentSize(const Size& s) {
    m_contentSize = s;
    transformChanged();
}

void Node::setScale(float s) {
    setScaleX(s);
    setScaleY(s);
}

void Node::setScaleX(float s) {
    m_scaleX = s;
    transformChanged();
}

void Node::setScaleY(float s) {
    m_scaleY = s;
    transformChanged();
}

// Meant for equal scales; with asserts off, an unevenly scaled node yields its X scale.
float Node::getScale() const {
    assert(m_scaleX == m_scaleY && "getScale() on a node scaled differently in X and Y; use getScaleX/getScaleY");
    return m_scaleX;
}

void Node::setRotation(float deg) {
    m_rotation = deg;
    transformChanged();
}

// With a parent the change goes through reorderChild, since writing m_zOrder alone would leave the
// parent's list out of order.
void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

// --- tree ------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kInvalidTag); }

// Links first and enters last: the child is in the list and knows its parent before its onEnter
// runs, so it can already reach its scene. Under a node that is not running, the child waits for
// that node's own onEnter.
void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        engLog("Node::addChild: null child ignored");
        return;
    }
    assert(child != this && "a node cannot be its own child");
    if (child->m_parent) {
        assert(false && "addChild: the node already has a parent; remove it first");
        engLog("Node::addChild: node already has a parent; ignored");
        return;
    }
    child->m_tag = tag;
    insertChild(child, z);
    child->setParent(this);
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Takes the reference that the list holds until the child is removed or this node is destroyed.
void Node::insertChild(Node* child, int z) {
    child->retain();
    child->m_zOrder = z;
    // Stamped before the search, which compares it: among z orders 0, 1, 1, 5 a new child of z 1
    // lands just before the 5.
    child->m_orderOfArrival = ++g_arrivalCounter;
    // The newcomer has the latest arrival, so it goes after every child of equal z.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore);
    m_children.insert(pos, child);
}

void Node::sortChildren() {
    std::stable_sort(m_children.begin(), m_children.end(), drawsBefore);
    m_reorderDirty = false;
}

// Looks at direct children only; if several share the tag, the first in z order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, cleanup);
}

// The order of steps matters: the parent link is cleared after onExit and cleanup, so both can
// still reach the parent, and the release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Out of the list first: a removal asked again from onExit finds nothing to do.
    m_children.erase(it);
    if (child->m_running) child->onExit();
    // Without cleanup the actions and timers are kept, paused by onExit, so the node can be added
    // again later and carry on.
    if (cleanup) child->cleanup();
    if (child->m_parent == this) child->setParent(nullptr);
    // The list's reference; the node lives on if a walk or the caller still holds it.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag))
        removeChild(c, cleanup);
    else
        engLog("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // Emptied before the walk: a child added from an onExit or cleanup callback lands in the fresh
    // list and stays, and a removal asked for there finds nothing to do twice.
    old.swap(m_children);
    for (Node* child : old) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        if (child->m_parent == this) child->setParent(nullptr);
        child->release();
    }
}

// Moves the child within the list without release, onExit or onEnter, so its actions and timers
// run on undisturbed.
void Node::reorderChild(Node* child, int z) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        assert(false && "reorderChild: the node is not a child of this node");
        return;
    }
    m_children.erase(it);
    // Re-stamped: the reordered child goes last among its equals.
    child->m_zOrder = z;
    child->m_orderOfArrival = ++g_arrivalCounter;
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore);
    m_children.insert(pos, child);
}

// --- scene membership ---------------------------------------------------------------

void Node::onEnter() {
    if (m_running) return;
    // Running before the children enter, so a child added meanwhile enters through addChild.
    m_running = true;
    m_cleanedUp = false;
    // Actions and timers added while the node was not running were handed over as paused; this
    // sets them going.
    resumeSchedulerAndActions();
    Snapshot walk(m_children);
    // Each child is checked again at its turn, because a sibling's onEnter may have removed it or
    // made it enter already.
    for (Node* c : walk.nodes())
        if (c->m_parent == this && !c->m_running) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    Snapshot walk(m_children);
    for (Node* c : walk.nodes())
        if (c->m_parent == this) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
    if (!m_running) return;
    // Cleared before the walk, so a child added from an onExit callback is not entered into a
    // branch that is leaving.
    m_running = false;
    pauseSchedulerAndActions();
    Snapshot walk(m_children);
    for (Node* c : walk.nodes())
        if (c->m_parent == this && c->m_running) c->onExit();
}

// Drops the actions and timers of the whole branch for good, where onExit only pauses them. It
// does not ask whether the node is running, so it also serves branches that never entered.
void Node::cleanup() {
    m_cleanedUp = true;
    stopAllActions();
    unscheduleAllSelectors();
    Snapshot walk(m_children);
    for (Node* c : walk.nodes())
        if (c->m_parent == this) c->cleanup();
}

// Climbs to the root and returns null when that root is no Scene, as in a detached branch.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent)
        n = n->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- transforms --------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // The matrix scales, then rotates about the anchor, and then puts the anchor at the position.
    if (m_toParentValid) return m_toParent;
    const Vec2 anchor = getAnchorPointInPoints();
    float cs = 1, sn = 0;
    if (m_rotation != 0) {
        // Clockwise degrees: a y-up rotation by -rotation.
        const double rad = -double(m_rotation) * M_PI / 180.0;
        cs = float(std::cos(rad));
        sn = float(std::sin(rad));
    }
    // At scale 1 and rotation 90, cs is 0 and sn is -1, so a step along +x becomes one along -y:
    // clockwise with y up.
    AffineTransform t;
    t.a = cs * m_scaleX;
    t.b = sn * m_scaleX;
    t.c = -sn * m_scaleY;
    t.d = cs * m_scaleY;
    Vec2 pos = m_position;
    // Here m_position names the place of the origin corner before scale and rotation, which still
    // work about the anchor.
    if (m_ignoreAnchor) pos = pos + anchor;
    // Solves for the shift that sends the anchor to pos. With size 100 by 40, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), tx is 200 - 2 * 50 = 100 and ty is 100 - 2 * 20 = 60.
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    m_toParent = t;
    m_toParentValid = true;
    return t;
}

namespace {
// Sends every point far outside any content rect; used when a transform cannot be
// inverted (a zero scale), so hit tests fail instead of producing NaN.
AffineTransform nowhere() {
    AffineTransform t;
    // With these four at zero the input no longer matters, so all points land on one spot.
    t.a = t.b = t.c = t.d = 0;
    t.tx = t.ty = -1e30f;
    return t;
}
} // namespace

AffineTransform Node::parentToNodeTransform() const {
    if (!m_fromParentValid) {
        AffineTransform inv;
        // The fallback is cached too, so a node of zero scale does not retry the inversion on each
        // call.
        m_fromParent = nodeToParentTransform().invert(inv) ? inv : nowhere();
        m_fromParentValid = true;
    }
    return m_fromParent;
}

AffineTransform Node::nodeToWorldTransform() const {
    // Each ancestor's matrix goes in front, so a point passes through this node first and the root
    // last. The product is not cached; each call climbs to the root.
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    // Inverts the combined matrix once. A zero scale on this node or any ancestor makes the
    // product singular, and the point then goes nowhere.
    AffineTransform inv;
    if (!nodeToWorldTransform().invert(inv)) return nowhere();
    return inv;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertTouchToNodeSpace(const Touch* t) const {
    if (!t) return Vec2();
    return convertToNodeSpace(t->getLocation());
}

// Given in the parent's coordinates; for a rotated node it is the upright box around the turned
// rect, so it can be larger than the content.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// One hidden or zero-scaled ancestor hides the whole branch. Opacity, the window's bounds and
// whether the node is running are not considered.
bool Node::isShownInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible || n->m_scaleX == 0 || n->m_scaleY == 0) return false;
    return true;
}

// --- actions -----------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        engLog("Node::runAction: null action ignored");
        return nullptr;
    }
    // Returns the same pointer, so the caller can hand it to stopAction later.
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

// Passes the action alone, without this node as target, unlike the calls by tag.
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- scheduler ----------------------------------------------------------------------

void Node::schedule(SEL_SCHEDULE sel, float interval, unsigned repeat, float delay) {
    if (!sel) {
        engLog("Node::schedule: null callback ignored");
        return;
    }
    Director::getInstance()->getScheduler()->scheduleSelector(sel, this, interval, repeat, delay, !m_running);
}

// The callback is looked up together with this node, so other nodes scheduled with the same method
// keep theirs.
void Node::unschedule(SEL_SCHEDULE sel) { Director::getInstance()->getScheduler()->unscheduleSelector(sel, this); }

bool Node::isScheduled(SEL_SCHEDULE sel) const {
    return Director::getInstance()->getScheduler()->isScheduled(sel, this);
}

void Node::unscheduleAllSelectors() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, !m_running); }

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

// Freezes this node's timers and actions together and removes none, so resumeSchedulerAndActions
// can take them up again. Called directly, it leaves the children running.
void Node::pauseSchedulerAndActions() {
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
}

} // namespace eng
