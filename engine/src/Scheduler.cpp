#include "engine/Scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/Log.h"

namespace eng {

Scheduler::~Scheduler() {
    // Static teardown: free our own records only; the objects they point at may be gone.
    for (TimerClock& c : m_clocks)
        delete c.timer;
    for (UpdateEntry* u : m_updates)
        delete u;
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, SEL_SCHEDULE sel, const std::string& key) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (Timer* t : it->second.timers)
        if (!clockOf(t).removed && t->sel == sel && t->key == key) return t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const Ref* target, SEL_SCHEDULE sel, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, sel, key);
}

Scheduler::Timer* Scheduler::addTimer(Ref* target, float interval, unsigned repeat, float delay, bool paused) {
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) it->second.paused = paused;
    Timer* t = new Timer();
    t->target = target;
    t->repeat = repeat;
    t->serial = ++m_serial;
    TimerClock c;
    c.timer = t;
    c.paused = it->second.paused;
    c.interval = std::max(0.f, interval);
    c.delay = std::max(0.f, delay);
    c.useDelay = c.delay > 0;
    target->retain();
    t->clock = m_clocks.size();
    m_clocks.push_back(c);
    it->second.timers.push_back(t);
    return t;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE sel, Ref* target, float interval, unsigned repeat, float delay,
                                 bool paused) {
    assert(sel && target && "scheduleSelector needs a callback and a target");
    if (!sel || !target) return;
    if (Timer* t = findTimer(target, sel, std::string())) {
        // Intended: a repeated request only changes the interval; the pending delay,
        // elapsed time and repeat count stay (the game's timings rest on it).
        clockOf(t).interval = std::max(0.f, interval);
        return;
    }
    Timer* t = addTimer(target, interval, repeat, delay, paused);
    t->sel = sel;
}

void Scheduler::scheduleCallback(const std::function<void(float)>& cb, Ref* target, const std::string& key,
                                 float interval, unsigned repeat, float delay, bool paused) {
    assert(cb && target && !key.empty() && "scheduleCallback needs a callback, a target and a key");
    if (!cb || !target || key.empty()) return;
    if (Timer* t = findTimer(target, nullptr, key)) {
        clockOf(t).interval = std::max(0.f, interval);
        return;
    }
    Timer* t = addTimer(target, interval, repeat, delay, paused);
    t->key = key;
    t->cb = cb;
}

void Scheduler::removeTimer(Timer* t) {
    TimerClock& c = clockOf(t);
    if (c.removed) return;
    c.removed = true;
    m_garbage = true;
    auto it = m_targets.find(t->target);
    if (it != m_targets.end()) {
        auto& v = it->second.timers;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }
    forgetIfIdle(t->target);
    // Deferred: the target may be the object whose method is running right now.
    t->target->autorelease();
}

void Scheduler::removeUpdate(UpdateEntry* u) {
    if (u->removed) return;
    u->removed = true;
    m_garbage = true;
    auto it = m_targets.find(u->target);
    if (it != m_targets.end() && it->second.update == u) it->second.update = nullptr;
    forgetIfIdle(u->target);
    u->target->autorelease();
}

void Scheduler::forgetIfIdle(const Ref* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second.timers.empty() && !it->second.update) m_targets.erase(it);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE sel, Ref* target) {
    if (Timer* t = findTimer(target, sel, std::string())) removeTimer(t);
}

void Scheduler::unscheduleCallback(Ref* target, const std::string& key) {
    if (Timer* t = findTimer(target, nullptr, key)) removeTimer(t);
}

bool Scheduler::isScheduled(SEL_SCHEDULE sel, const Ref* target) const {
    return findTimer(target, sel, std::string()) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    assert(target && "scheduleUpdate needs a target");
    if (!target) return;
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) it->second.paused = paused;
    if (it->second.update) return;
    UpdateEntry* u = new UpdateEntry();
    u->target = target;
    u->paused = it->second.paused;
    u->priority = priority;
    u->serial = ++m_serial;
    target->retain();
    it->second.update = u;
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), u, [](const UpdateEntry* a, const UpdateEntry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->serial < b->serial;
    });
    m_updates.insert(pos, u);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second.update) removeUpdate(it->second.update);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<Timer*> timers = it->second.timers;
    UpdateEntry* u = it->second.update;
    for (Timer* t : timers)
        removeTimer(t);
    if (u) removeUpdate(u);
}

void Scheduler::unscheduleAll() {
    for (size_t i = 0; i < m_clocks.size(); ++i)
        removeTimer(m_clocks[i].timer);
    for (UpdateEntry* u : std::vector<UpdateEntry*>(m_updates))
        removeUpdate(u);
    m_targets.clear();
    if (m_tickDepth == 0) collectGarbage();
}

void Scheduler::setPaused(const Ref* target, bool paused) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    it->second.paused = paused;
    for (Timer* t : it->second.timers)
        clockOf(t).paused = paused;
    if (it->second.update) it->second.update->paused = paused;
}

void Scheduler::pauseTarget(Ref* target) { setPaused(target, true); }

void Scheduler::resumeTarget(Ref* target) { setPaused(target, false); }

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

unsigned Scheduler::timerCount(const Ref* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0u : unsigned(it->second.timers.size());
}

void Scheduler::runTimer(size_t i) {
    TimerClock& c = m_clocks[i];
    Timer* t = c.timer;
    const double due = c.useDelay ? c.delay : c.interval;
    const float ran = float(c.elapsed);
    // Subtract rather than reset, so a repeating timer keeps an exact cadence.
    c.elapsed -= due;
    if (c.elapsed < 0) c.elapsed = 0;
    c.useDelay = false;
    // At most one run per tick: a timer faster than the step just runs every tick.
    if (c.elapsed > c.interval) c.elapsed = c.interval;
    ++c.timesRun;
    const bool last = t->repeat != kRepeatForever && c.timesRun > t->repeat;
#ifndef NDEBUG
    // Cleanup removes a node's timers; one that still comes due was scheduled on a
    // dead node and then resumed by hand. Refuse it rather than call into the node.
    if (auto* node = dynamic_cast<Node*>(t->target); node && node->isCleanedUp()) {
        engLog("Scheduler: a timer of a cleaned-up %s was refused", node->typeName());
        removeTimer(t);
        return;
    }
#endif
    // The callback may unschedule its timer or release its own node: the target
    // still lives through the call, as the scheduler's own reference is dropped only
    // through the autorelease pool, drained after the tick. (The callback may also
    // schedule timers, which moves m_clocks: `c` is not used past here.)
    Ref* target = t->target;
    if (last) removeTimer(t);
    if (t->sel)
        (target->*(t->sel))(ran);
    else if (t->cb) {
        auto cb = t->cb;
        cb(ran);
    }
}

void Scheduler::update(float dt) {
    if (m_tickDepth > 0) {
        engLog("Scheduler::update called from inside a tick; ignored");
        return;
    }
    dt *= m_timeScale;
    ++m_tickDepth;

    if (preUpdateHook) preUpdateHook(dt);

    {
        // A copy: updates scheduled during the tick are not in it and start next tick.
        std::vector<UpdateEntry*> updates = m_updates;
        for (UpdateEntry* u : updates) {
            if (u->removed || u->paused) continue;
            Node* target = u->target;
            target->retain();
            target->update(dt);
            target->release();
        }
    }

    // Timers appended during the tick lie past `n` and start with the next tick.
    // A timer's own record lies elsewhere in memory: for the clocks a few places
    // ahead that come due in this tick, ask for it early.
    constexpr size_t kAhead = 16;
    const size_t n = m_clocks.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n && comesDue(m_clocks[i + kAhead], dt)) __builtin_prefetch(m_clocks[i + kAhead].timer);
        TimerClock& c = m_clocks[i];
        if (c.removed || c.paused) continue;
        const bool due = comesDue(c, dt);
        c.elapsed += dt;
        if (due) runTimer(i);
    }
    --m_tickDepth;
    collectGarbage();
}

void Scheduler::collectGarbage() {
    if (!m_garbage || m_tickDepth > 0) return;
    m_garbage = false;
    size_t w = 0;
    for (TimerClock& c : m_clocks) {
        if (c.removed) {
            delete c.timer;
        } else {
            c.timer->clock = w;
            m_clocks[w++] = c;
        }
    }
    m_clocks.resize(w);
    w = 0;
    for (UpdateEntry* u : m_updates) {
        if (u->removed)
            delete u;
        else
            m_updates[w++] = u;
    }
    m_updates.resize(w);
}

} // namespace eng
