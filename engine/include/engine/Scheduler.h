#pragma once
// Timers and per-frame updates, ticked by the director once per frame with the fixed
// step. Rules (pinned by tests; the game depends on them):
// - Each tick adds dt to every unpaused timer's elapsed time. A timer first runs on
//   the first tick at which its elapsed time reaches its delay (or, without delay, its
//   interval); a timer scheduled with delay 0 and interval 0 runs on the next tick.
//   Comparisons allow 1e-4 s of rounding, so 120 steps of 1/60 s make 2.0 s.
// - A node has at most one timer per callback: scheduling a callback already
//   scheduled only replaces that timer's interval and keeps its elapsed time, pending
//   delay and repeat count.
// - A timer runs at most once per tick. After its last run (repeat runs after the
//   first) it is removed.
// - Order within a tick: actions, then per-frame updates, then timers in the order
//   they were first scheduled. Timers added during a tick start with the next tick;
//   timers removed during a tick never run again.
// - Paused targets (nodes off the running scene) keep their timers frozen.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"

namespace eng {
class Scheduler {
public:
    void scheduleSelector(SEL_SCHEDULE sel, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void unscheduleSelector(SEL_SCHEDULE sel, Ref* target);
    bool isScheduled(SEL_SCHEDULE sel, const Ref* target) const;
    // Keyed callbacks for engine-internal use (same one-timer-per-key rule).
    void scheduleCallback(const std::function<void(float)>& cb, Ref* target, const std::string& key, float interval,
                          unsigned repeat, float delay, bool paused);
    void unscheduleCallback(Ref* target, const std::string& key);
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // Number of live timers of a target (for tests and the state dump).
    unsigned timerCount(const Ref* target) const;

    // The tick: actions (through the hook the director sets), updates, then timers.
    void update(float dt);
    void setTimeScale(float s) { m_timeScale = s; }
    float getTimeScale() const { return m_timeScale; }
    // Called first in every tick; the director points it at the action manager.
    std::function<void(float)> preUpdateHook;

private:
    struct TargetState;
    struct Timer;
    // Rounding allowed when comparing accumulated time with a delay or interval.
    static constexpr double kDueRounding = 1e-4;
    // What a tick reads of every timer lies in `TimerClock`s, one array in schedule
    // order (two to a cache line), so a frame walks it in a line and touches a timer's
    // own record only when it comes due. `paused` mirrors the target's flag.
    struct TimerClock {
        double elapsed = 0;
        float interval = 0, delay = 0;
        bool removed = false, paused = false, useDelay = false;
        unsigned timesRun = 0;
        Timer* timer = nullptr;
    };
    struct Timer {
        // From the engine's slabs (as Ref objects are): the timers made one after the
        // other lie side by side.
        static void* operator new(std::size_t size) { return Ref::operator new(size); }
        static void operator delete(void* p, std::size_t size) noexcept { Ref::operator delete(p, size); }
        size_t clock = 0; // index in m_clocks, kept up to date by collectGarbage
        unsigned repeat = 0;
        Ref* target = nullptr;
        SEL_SCHEDULE sel = nullptr;
        std::string key;
        std::function<void(float)> cb;
        unsigned long serial = 0;
    };
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        bool removed = false, paused = false;
        unsigned long serial = 0;
    };
    // Per target: paused flag, its live timers and its per-frame update.
    struct TargetState {
        bool paused = false;
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };
    Timer* findTimer(const Ref* target, SEL_SCHEDULE sel, const std::string& key);
    const Timer* findTimer(const Ref* target, SEL_SCHEDULE sel, const std::string& key) const;
    Timer* addTimer(Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void removeTimer(Timer* t);
    void removeUpdate(UpdateEntry* u);
    void forgetIfIdle(const Ref* target);
    void setPaused(const Ref* target, bool paused);
    TimerClock& clockOf(const Timer* t) { return m_clocks[t->clock]; }
    const TimerClock& clockOf(const Timer* t) const { return m_clocks[t->clock]; }
    // True when the timer of `c` runs in a tick of dt (it is live, and dt brings it due).
    static bool comesDue(const TimerClock& c, float dt) {
        return !c.removed && !c.paused && c.elapsed + dt >= (c.useDelay ? c.delay : c.interval) - kDueRounding;
    }
    // The timer of m_clocks[i] has come due: account for the run and call it.
    void runTimer(size_t i);
    void collectGarbage();
    std::vector<TimerClock> m_clocks;
    std::vector<UpdateEntry*> m_updates;
    std::unordered_map<const Ref*, TargetState> m_targets;
    unsigned long m_serial = 0;
    int m_tickDepth = 0;
    bool m_garbage = false;
    float m_timeScale = 1;

public:
    ~Scheduler();
};
} // namespace eng
