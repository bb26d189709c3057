#pragma once
// Scene-graph node. Rules:
// - A parent retains its children; removing a child releases it (and cleans it up:
//   its actions and timers stop) unless asked not to.
// - Children are kept sorted by z order; equal z keeps insertion order (stable).
// - Transform: position, then rotation (degrees, clockwise), then scale, about the
//   anchor point (fraction of the content size). A node that ignores its anchor for
//   positioning (layers, scenes) keeps its position at its bottom-left corner but still
//   scales and rotates about its anchor.
// - Visibility, opacity (0-255) and colour belong to the node only; the renderer
//   multiplies opacity down the tree only where cascading is on (menus, menu items).
// - Timers and actions of a node run only while it is in the running scene; they are
//   paused on exit and resumed on enter, and stopped for good by cleanup().
// - Changing the children of a node while those children are being walked (a handler
//   removing its own parent, a callback adding nodes) is safe: the walk works on a
//   snapshot and removed nodes stay alive until the walk ends.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Action;
class MoveBy;
class Scene;
class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
constexpr unsigned kRepeatForever = 0xfffffffeu;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    // Creation step; subclasses call the parent's init first and return false on failure.
    virtual bool init();

    // The engine class name, e.g. "Sprite", "Layer"; used by the state dump.
    virtual const char* typeName() const { return "Node"; }

    // --- geometry -----------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float s);
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    // Uniform scale; asserts in debug builds when X and Y differ.
    float getScale() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise.
    virtual void setRotation(float deg);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }

    // 0-255.
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    const Color3B& getColor() const { return m_color; }
    // When on, the renderer multiplies this node's opacity into its children's.
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // Free slot for the game (a pointer it owns elsewhere); the engine never touches it.
    void setUserData(void* d) { m_userData = d; }
    void* getUserData() const { return m_userData; }

    int getZOrder() const { return m_zOrder; }
    // Same as the parent's reorderChild(this, z); on a node without parent it just stores z.
    void setZOrder(int z);

    // --- tree -----------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    // First child with the tag, in drawing order; null when none.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int z);
    // Order of arrival among equal z orders; kept for stable sorting.
    unsigned getOrderOfArrival() const { return m_orderOfArrival; }

    // --- scene membership ------------------------------------------------------
    // Called when the node (or an ancestor) joins / leaves the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops every action and timer of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // True from cleanup() until the node enters a running scene again.
    bool isCleanedUp() const { return m_cleanedUp; }
    // The scene at the top of this node's tree, or null.
    Scene* getScene() const;

    // --- transforms ------------------------------------------------------------
    // The node's own transform and its inverse are computed once per change of
    // position, anchor, content size, scale or rotation, and kept until the next one.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Touch location (view pixels) to this node's space, through GL coordinates.
    Vec2 convertTouchToNodeSpace(const class Touch* t) const;
    // The content rect (0,0,w,h) transformed into the parent's space; also for hidden nodes.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }
    // True when this node and every ancestor are visible and none has a zero scale.
    bool isShownInTree() const;

    // --- actions ---------------------------------------------------------------
    // Starts the action on this node (retained by the action manager until done).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions() const;
    unsigned getNumberOfRunningActions() const { return numberOfRunningActions(); }

    // --- scheduler -------------------------------------------------------------
    // A node has at most one timer per callback. Scheduling a callback that is
    // already scheduled only replaces that timer's interval (seconds; a one-shot
    // request carries interval 0) and keeps its pending time and repeat count.
    // repeat is the number of extra runs after the first (kRepeatForever: forever);
    // delay is the wait before the first run. Interval 0 runs on every tick.
    void schedule(SEL_SCHEDULE sel, float interval, unsigned repeat, float delay);
    void schedule(SEL_SCHEDULE sel, float interval) { schedule(sel, interval, kRepeatForever, 0.f); }
    void schedule(SEL_SCHEDULE sel) { schedule(sel, 0.f, kRepeatForever, 0.f); }
    // One run, on the first tick at or after `delay` seconds (delay 0: the next tick).
    void scheduleOnce(SEL_SCHEDULE sel, float delay) { schedule(sel, 0.f, 0, delay); }
    void unschedule(SEL_SCHEDULE sel);
    bool isScheduled(SEL_SCHEDULE sel) const;
    // Removes every timer of this node and stops its per-frame update.
    void unscheduleAllSelectors();
    void unscheduleAllCallbacks() { unscheduleAllSelectors(); }
    // Per-frame update(dt), run before the timers of the same tick.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Typed conveniences: schedule(&MyLayer::step, 1.0f) etc.
    template <class T> void schedule(void (T::*fn)(float), float interval, unsigned repeat, float delay) {
        schedule(static_cast<SEL_SCHEDULE>(fn), interval, repeat, delay);
    }
    template <class T> void schedule(void (T::*fn)(float), float interval) {
        schedule(static_cast<SEL_SCHEDULE>(fn), interval);
    }
    template <class T> void schedule(void (T::*fn)(float)) { schedule(static_cast<SEL_SCHEDULE>(fn)); }
    template <class T> void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleOnce(static_cast<SEL_SCHEDULE>(fn), delay);
    }
    template <class T> void unschedule(void (T::*fn)(float)) { unschedule(static_cast<SEL_SCHEDULE>(fn)); }
    template <class T> bool isScheduled(void (T::*fn)(float)) const {
        return isScheduled(static_cast<SEL_SCHEDULE>(fn));
    }

    // Pauses / resumes this node's timers and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    void setParent(Node* p) { m_parent = p; }
    void sortChildren();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    bool m_cleanedUp = false;
    bool m_cascadeOpacity = false;
    uint8_t m_opacity = 255;
    Color3B m_color;

private:
    // Beside the position in the node's first cache line: an action moving thousands of
    // nodes touches only that line of each.
    mutable bool m_toParentValid = false, m_fromParentValid = false;

protected:
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    void* m_userData = nullptr;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_reorderDirty = false;

private:
    // Every setter of a transform property calls this.
    void transformChanged() { m_toParentValid = m_fromParentValid = false; }
    mutable AffineTransform m_toParent, m_fromParent;
    // The moves running on this node, so a move-to can supersede them; kept here
    // rather than in a table keyed by node, so a move that restarts every cycle costs
    // no look-up. A dying node tells its moves it is gone.
    friend class MoveBy;
    std::vector<MoveBy*> m_runningMoves;
};

} // namespace eng
