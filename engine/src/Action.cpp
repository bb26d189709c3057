/*
 * Gives actions their shared life cycle: a start binds the target node, each step turns time into
 * a progress value for update(), and stop() clears the target. Interval actions derive progress
 * from elapsed time, instant ones pass 1 at once, and the endless repeat steps an inner action it
 * retains, restarting it whenever it is done.
 */
#include "engine/Action.h"

#include <cassert>

#include "ActionSupport.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"

namespace eng {

// --- Action -----------------------------------------------------------------

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

// m_originalTarget stays set; a null m_target is what marks the action as stopped.
void Action::stop() { m_target = nullptr; }

bool Action::isDone() const { return true; }

// --- ActionInterval ---------------------------------------------------------

bool ActionInterval::initWithDuration(float d) {
    // NaN fails the comparison and counts as 0 too.
    m_duration = d > 0 ? d : 0;
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    // The first step counts in full: a 0.5 s action at 1/60 s ends on step 30.
    if (dt > 0) m_elapsed += dt;
    m_firstTick = false;
    double t = 1;
    // Otherwise t stays 1, so the last update gets exactly 1 and a zero duration is never divided
    // by.
    if (m_duration > 0 && m_elapsed < double(m_duration) - kTimeEpsilon) t = m_elapsed / m_duration;
    update(float(t));
}

// The m_firstTick test keeps a zero-length action from counting as done before its one update(1).
bool ActionInterval::isDone() const { return !m_firstTick && m_elapsed >= double(m_duration) - kTimeEpsilon; }

// --- ActionInstant ----------------------------------------------------------

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    m_done = true;
    update(1);
}

// --- RepeatForever ----------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    assert(inner && "RepeatForever::create needs an action to repeat (did its create fail?)");
    if (!inner) {
        engLog("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* a = new RepeatForever();
    inner->retain();
    a->m_inner = inner;
    return detail::finishCreate(a, true);
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    // Code run by the inner step may drop the last reference to this action or its node.
    detail::KeepAlive self(this), target(m_target);
    const bool wasRunning = m_target->isRunning();
    m_inner->step(dt);
    // A long step may finish several cycles; each restart re-reads the target.
    while (detail::mayContinue(m_target, wasRunning) && m_inner->getTarget() && m_inner->isDone()) {
        // Must be read before the restart zeroes the elapsed time. With a 0.5 s cycle, a 1.2 s
        // step leaves 0.7 s, then 0.2 s, so the third run stands at 0.4.
        double over = double(m_inner->getElapsed()) - double(m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // A zero-length cycle would never use up the time: one run per step.
        if (m_inner->getDuration() <= kTimeEpsilon) break;
        m_inner->step(float(over > 0 ? over : 0));
    }
}

} // namespace eng
