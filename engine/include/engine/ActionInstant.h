#pragma once
// Instant actions: they act on their first step (or, inside a sequence, exactly once
// at their point in time). Call steps keep their target alive while they run, so a
// function that removes the node or stops its actions is safe.
#include <functional>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {
// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};
// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};
// Puts the target at a position (design units in its parent's space).
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& p);
    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 m_pos;
};
// Calls a function; the variants pass the target node, or the node and a data pointer.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& fn);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> m_fn;
};
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& fn);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> m_fn;
};
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(const std::function<void(Node*, void*)>& fn, void* data);
    CallFuncND* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*, void*)> m_fn;
    void* m_data = nullptr;
};
// Removes the target from its parent with cleanup (its actions and timers stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};
} // namespace eng
