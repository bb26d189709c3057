#pragma once
// Base classes of actions. An action is started on a target (startWithTarget, when
// runAction is called, so "to" actions read the target's state at that moment),
// stepped by the action manager with dt, and stopped when done or asked to.
// Interval actions: elapsed += dt on every step; update(min(1, elapsed/duration))
// is called; the action is done once elapsed reaches duration (1e-4 s rounding
// allowed), so a 0.5 s action takes exactly 30 steps of 1/60 s. A zero-duration
// interval action completes on its first step. Instant actions act on their first step.
#include "engine/Ref.h"

namespace eng {
class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    virtual void step(float dt) = 0;
    // t in 0..1.
    virtual void update(float t) = 0;
    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int t) { m_tag = t; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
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
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return m_elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    double m_elapsed = 0;
    bool m_firstTick = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    ActionInstant* clone() const override = 0;

protected:
    bool m_done = false;
};

// Repeats an interval action forever; never done. Leftover time of a finished cycle
// carries into the next, so the cycle length stays exact.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override { (void)t; }
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace eng
