#pragma once
// Base classes of actions. An action is started on a target (startWithTarget, when
// runAction is called, so "to" actions read the target's state at that moment),
// stepped by the action manager with dt, and stopped when done or asked to.
// Interval actions: elapsed += dt on every step (the first step counts in full);
// update(min(1, elapsed/duration)) is called; the action is done once elapsed
// reaches duration (1e-4 s rounding allowed) and that last step is update(1), so a
// 0.5 s action takes exactly 30 steps of 1/60 s and ends exactly on its end value.
// A zero-duration interval action completes on its first step with update(1).
// Instant actions act on their first step.
// Composite actions (sequence, spawn, repeat, ease) drive their inner actions through
// update(t); each inner action is started when its turn comes and stopped when it ends.
#include "engine/Ref.h"

namespace eng {
class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Time rounding (seconds) under which an interval counts as finished.
    static constexpr double kTimeEpsilon = 1e-4;
    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;
    // Binds the action to its target and resets its clock; "to" actions read the
    // target's current state here.
    virtual void startWithTarget(Node* target);
    // Ends the action early or after its last step; the target is forgotten.
    virtual void stop();
    // True once the action has nothing more to do (the base action is always done).
    virtual bool isDone() const;
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    // Asks the memory system early for what the next step reads beyond the action and
    // its target (an inner action); the action manager calls it a few entries ahead.
    // Changes nothing; the base does nothing.
    virtual void prefetchStep() const {}
    // Applies the state at progress t (0 = start, 1 = end; eases may overshoot).
    virtual void update(float t) = 0;
    // The node the action runs on while started, null before start and after stop.
    Node* getTarget() const { return m_target; }
    // The node the action was last started on (kept after stop).
    Node* getOriginalTarget() const { return m_originalTarget; }
    // Free tag for look-ups on the target (kInvalidTag by default).
    void setTag(int t) { m_tag = t; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    // Length of the action in seconds.
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    // A reversed copy where the action has one (autoreleased); null otherwise.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    // Sets the duration in seconds; a negative or NaN duration counts as 0.
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    // elapsed += dt, then update(progress); the finishing step is always update(1).
    void step(float dt) override;
    // True after a step that reached the duration (never before the first step).
    bool isDone() const override;
    // Seconds stepped since start.
    float getElapsed() const { return float(m_elapsed); }
    ActionInterval* clone() const override = 0;

protected:
    double m_elapsed = 0;
    bool m_firstTick = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Acts once (update(1)) and is done.
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    ActionInstant* clone() const override = 0;

protected:
    bool m_done = false;
};

// Repeats an interval action forever; never done. Leftover time of a finished cycle
// carries into the next, so the cycle length stays exact. Every cycle stops the inner
// action and starts it again on the target, so "by" actions re-read the target then
// (a jump in place bounces from wherever the node is at the start of each jump).
// An inner action of zero duration runs once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void prefetchStep() const override {
        // Both lines of the inner action: a move's state spans two.
        __builtin_prefetch(m_inner);
        __builtin_prefetch(reinterpret_cast<const char*>(m_inner) + 64);
    }
    void update(float t) override { (void)t; }
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace eng
