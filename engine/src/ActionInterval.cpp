/*
 * Changes node properties over time, and combines such actions one after another, side by side or
 * repeatedly. startWithTarget captures the node's current values, update takes a fraction t of the
 * duration and sets the value for it, and stop ends the run. Sequence, Spawn and Repeat retain
 * their children, turn t back into seconds and make the same three calls on them. Moves and jumps
 * add to whatever else moved the node, and moves also share a list on the node through which a
 * MoveTo silences the others.
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "ActionSupport.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"

namespace eng {

namespace {
uint8_t toByte(float v) {
    // Written as a negated test so that NaN also ends up as 0, since every comparison with NaN is
    // false.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    // Rounds to nearest rather than cutting off, so 127.5 gives 128. The clamps above keep the
    // result within a byte.
    return uint8_t(std::lround(v));
}

// Moves and jumps stack: whatever moved the node since this action's previous step
// is carried into its start point before its own offset is applied.
Vec2 stackedPosition(Node* target, Vec2& start, Vec2& previous, const Vec2& offset) {
    Vec2 current = target->getPosition();
    // Example: start 0, previous 10, and another action has since moved the node to 13. Start
    // becomes 3, so an offset of 12 puts the node at 15 and the other action's 3 is kept.
    start = start + (current - previous);
    target->setPosition(start + offset);
    // Read back: a node that adjusts its position must not make the action drift.
    previous = target->getPosition();
    return previous;
}
void forgetMove(std::vector<MoveBy*>& moves, const MoveBy* move) {
    // Does nothing when the move is not in the list, so callers need not check first.
    moves.erase(std::remove(moves.begin(), moves.end(), move), moves.end());
}
} // namespace

// --- MoveBy / MoveTo ----------------------------------------------------------

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* a = new MoveBy();
    return detail::finishCreate(a, a->initWithDuration(d, delta));
}

bool MoveBy::initWithDuration(float d, const Vec2& delta) {
    ActionInterval::initWithDuration(d);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }
// An offset has a plain opposite, so the reversed move needs no knowledge of where the node
// started.
MoveBy* MoveBy::reverse() const { return create(m_duration, Vec2(-m_delta.x, -m_delta.y)); }

void MoveBy::startWithTarget(Node* t) {
    // A move restarted without a stop is still listed on its old node. Taking it out first keeps
    // it listed at most once, and on one node only.
    if (m_registeredOn) forgetMove(m_registeredOn->m_runningMoves, this);
    ActionInterval::startWithTarget(t);
    // Both begin at the node's position, so the first update sees no outside movement to carry
    // over.
    m_start = m_previous = t->getPosition();
    // A new run counts again, even if a MoveTo silenced the previous one.
    m_superseded = false;
    m_registeredOn = t;
    if (t) t->m_runningMoves.push_back(this);
}

// Marks the other listed moves but does not stop them: they run out their duration while update
// returns early. Jumps do not enter themselves in this list, so they go on adding to a MoveTo.
void MoveBy::supersedeRunningMoves(Node* t) {
    for (MoveBy* m : t->m_runningMoves)
        if (m != this) m->m_superseded = true;
}

// Cuts the link from both sides. The moves live on, and with m_registeredOn null their later stop
// or destructor no longer reaches into this node's list.
void MoveBy::forgetNode(Node* t) {
    for (MoveBy* m : t->m_runningMoves)
        m->m_registeredOn = nullptr;
    t->m_runningMoves.clear();
}

void MoveBy::update(float t) {
    // A superseded move leaves the node where it is and lets the move-to act.
    if (!m_target || m_superseded) return;
    // The offset is computed from t as a whole, not added per step, so uneven frame times cause no
    // error and t = 1 gives the full delta.
    stackedPosition(m_target, m_start, m_previous, m_delta * t);
}

void MoveBy::stop() {
    // Unregisters before the base stop and clears the pointer, so a second stop or the destructor
    // finds nothing left to undo.
    if (m_registeredOn) forgetMove(m_registeredOn->m_runningMoves, this);
    m_registeredOn = nullptr;
    ActionInterval::stop();
}

MoveBy::~MoveBy() {
    // The node's list holds plain pointers that keep nothing alive. A move deleted without a stop
    // must leave it here, or the list would point at freed memory.
    if (m_registeredOn) forgetMove(m_registeredOn->m_runningMoves, this);
}

MoveTo* MoveTo::create(float d, const Vec2& pos) {
    auto* a = new MoveTo();
    return detail::finishCreate(a, a->initWithDuration(d, pos));
}

bool MoveTo::initWithDuration(float d, const Vec2& pos) {
    // The delta stays zero for now, because it depends on where the node is when the action
    // starts.
    MoveBy::initWithDuration(d, Vec2());
    m_end = pos;
    return true;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

void MoveTo::startWithTarget(Node* t) {
    MoveBy::startWithTarget(t);
    // The distance is measured at start, so the same action can be reused from elsewhere: an end
    // of 30 gives a delta of 20 from 10, and of -5 from 35. MoveBy::update does the rest.
    m_delta = m_end - t->getPosition();
    // A move-to names where the node ends, so it takes over from the moves running.
    supersedeRunningMoves(t);
}

// --- JumpBy / JumpTo ----------------------------------------------------------

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    return detail::finishCreate(a, a->initWithDuration(d, delta, height, jumps));
}

bool JumpBy::initWithDuration(float d, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(d);
    m_delta = delta;
    m_height = height;
    // A negative count becomes 0. With 0 jumps the fraction in update stays 0, and the node moves
    // in a straight line.
    m_jumps = jumps > 0 ? jumps : 0;
    return true;
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }
// Only the travel is negated. The height keeps its sign, so the way back arcs to the same side.
JumpBy* JumpBy::reverse() const { return create(m_duration, Vec2(-m_delta.x, -m_delta.y), m_height, m_jumps); }

void JumpBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_start = m_previous = t->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // t * jumps is whole at t = 1, so the last jump lands exactly (frac 0).
    float frac = std::fmod(t * float(m_jumps), 1.0f);
    // fmod keeps the sign of its first argument, so a t below 0 from an ease gives a negative
    // fraction. Adding 1 brings it back onto the arc.
    if (frac < 0) frac += 1.0f;
    // 4 * frac * (1 - frac) is a parabola that is 0 at both ends of a jump and 1 in the middle.
    // With height 50 and 2 jumps, t = 0.25 gives frac 0.5, so the node is the full 50 above its
    // straight path.
    float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    stackedPosition(m_target, m_start, m_previous, Vec2(m_delta.x * t, y));
}

JumpTo* JumpTo::create(float d, const Vec2& pos, float height, int jumps) {
    auto* a = new JumpTo();
    bool ok = a->initWithDuration(d, Vec2(), height, jumps);
    a->m_end = pos;
    return detail::finishCreate(a, ok);
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }

void JumpTo::startWithTarget(Node* t) {
    JumpBy::startWithTarget(t);
    // Replaces the zero delta given at create with the distance from the current position. Unlike
    // MoveTo it silences no running moves, so their movement is still added on top.
    m_delta = m_end - t->getPosition();
}

// --- ScaleTo / ScaleBy --------------------------------------------------------

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = new ScaleTo();
    return detail::finishCreate(a, a->initWithDuration(d, sx, sy));
}

bool ScaleTo::initWithDuration(float d, float sx, float sy) {
    ActionInterval::initWithDuration(d);
    m_endX = sx;
    m_endY = sy;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_startX = t->getScaleX();
    m_startY = t->getScaleY();
    // Storing the delta apart from the end value lets ScaleBy put in its own delta and reuse
    // update unchanged.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = new ScaleBy();
    return detail::finishCreate(a, a->initWithDuration(d, sx, sy));
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse. Callers must expect null here, and the composite reverses
    // below pass it on.
    if (m_endX == 0 || m_endY == 0) return nullptr;
    return create(m_duration, 1 / m_endX, 1 / m_endY);
}

void ScaleBy::startWithTarget(Node* t) {
    ScaleTo::startWithTarget(t);
    // For ScaleBy, m_endX and m_endY hold factors, not final scales, so the deltas the base just
    // computed are replaced. Scale 2 with factor 3 gives a delta of 4 and ends at 6.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

// --- RotateTo / RotateBy ------------------------------------------------------

RotateTo* RotateTo::create(float d, float deg) {
    auto* a = new RotateTo();
    bool ok = a->initWithDuration(d);
    a->m_dst = deg;
    return detail::finishCreate(a, ok);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_dst); }

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Brings the start into the range above -180 up to 180. A node at 350 starts from -10, which
    // looks the same but changes the number that getRotation reports once update runs.
    float start = std::fmod(t->getRotation(), 360.0f);
    if (start > 180) start -= 360;
    if (start <= -180) start += 360;
    // Picks the shorter way round. From -10 to 10 the difference is 20. From 170 to -170 it is
    // first -340, then 20, so the node ends at 190, the same direction as -170.
    float diff = std::fmod(m_dst - start, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    m_start = start;
    m_diff = diff;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateBy* RotateBy::create(float d, float deg) {
    auto* a = new RotateBy();
    bool ok = a->initWithDuration(d);
    a->m_angle = deg;
    return detail::finishCreate(a, ok);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_angle); }
RotateBy* RotateBy::reverse() const { return create(m_duration, -m_angle); }

void RotateBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Kept as it is, without the reduction RotateTo makes, so a node at 350 turned by 20 ends at
    // 370.
    m_start = t->getRotation();
}

void RotateBy::update(float t) {
    // Not reduced to one turn on purpose: callers add turns and reset to 0 themselves.
    if (m_target) m_target->setRotation(m_start + m_angle * t);
}

// --- FadeTo / FadeIn / FadeOut / TintTo ---------------------------------------

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = new FadeTo();
    bool ok = a->initWithDuration(d);
    a->m_to = opacity;
    return detail::finishCreate(a, ok);
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_to); }

void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // The fade begins at whatever opacity the node has now. This holds for FadeIn too: it does not
    // set the node to 0 first, so a node already at 255 shows no change.
    m_from = t->getOpacity();
}

void FadeTo::update(float t) {
    // Worked out in float because the difference can be negative and an ease can overshoot. From
    // 200 to 255, t = 1.1 gives 260.5, which toByte holds at 255 instead of letting it wrap.
    if (m_target) m_target->setOpacity(toByte(float(m_from) + (float(m_to) - float(m_from)) * t));
}

FadeIn* FadeIn::create(float d) {
    auto* a = new FadeIn();
    bool ok = a->initWithDuration(d);
    a->m_to = 255;
    return detail::finishCreate(a, ok);
}
// The end value is fixed by the class, so the duration is all a copy needs.
FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float d) {
    auto* a = new FadeOut();
    bool ok = a->initWithDuration(d);
    a->m_to = 0;
    return detail::finishCreate(a, ok);
}
FadeOut* FadeOut::clone() const { return create(m_duration); }

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    bool ok = a->initWithDuration(d);
    a->m_to = Color3B(r, g, b);
    return detail::finishCreate(a, ok);
}

TintTo* TintTo::clone() const { return create(m_duration, m_to.r, m_to.g, m_to.b); }

void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_from = t->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    // Each channel is mixed by itself and clamped by toByte, so an overshooting t cannot wrap a
    // colour channel.
    auto mix = [t](uint8_t a, uint8_t b) { return toByte(float(a) + (float(b) - float(a)) * t); };
    m_target->setColor(Color3B(mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)));
}

// --- Blink / DelayTime --------------------------------------------------------

Blink* Blink::create(float d, int times) {
    auto* a = new Blink();
    bool ok = a->initWithDuration(d);
    a->m_times = times;
    return detail::finishCreate(a, ok);
}

Blink* Blink::clone() const { return create(m_duration, m_times); }

void Blink::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Remembered so that stop can put it back, whichever phase of the blink the action ends in.
    m_originalVisible = t->isVisible();
}

void Blink::update(float t) {
    // The count is checked before it is used as a divisor. With 0 or fewer blinks the node's
    // visibility is left alone.
    if (!m_target || m_times <= 0) return;
    float slice = 1.0f / float(m_times);
    float m = std::fmod(t, slice);
    // Each slice is hidden for its first half and shown for its second. With 4 blinks a slice is
    // 0.25, so the node is hidden at t = 0.1 and visible at t = 0.2.
    m_target->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Must come before the base stop, while m_target is still at hand.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    return detail::finishCreate(a, a->initWithDuration(d));
}
DelayTime* DelayTime::clone() const { return create(m_duration); }
// Waiting has no direction, so the reverse is just another delay of the same length. This lets a
// sequence that contains delays be reversed.
DelayTime* DelayTime::reverse() const { return create(m_duration); }

// --- Sequence -----------------------------------------------------------------

namespace {
// Keeps the order of the remaining actions. One failed create therefore costs one step and a log
// line, and the init methods below can use each pointer without a check.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& in, const char* who) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(in.size());
    for (auto* a : in) {
        if (a)
            out.push_back(a);
        else
            engLog("%s: skipped a null action (did its create fail?)", who);
    }
    return out;
}
} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    return detail::finishCreate(a, a->initWithActions(withoutNulls(actions, "Sequence")));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // Summed in double so that long lists gather little rounding error. Lengths 1, 2 and 0.5 give
    // begin times 0, 1 and 3 and a total of 3.5.
    double total = 0;
    for (auto* a : actions) {
        // One reference per list entry, given back in the destructor.
        a->retain();
        m_actions.push_back(a);
        m_begin.push_back(total);
        total += a->getDuration();
    }
    return ActionInterval::initWithDuration(float(total));
}

Sequence::~Sequence() {
    for (auto* a : m_actions) a->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // The children are copied too, because each holds the state of its own run and cannot serve
    // two sequences.
    for (auto* a : m_actions) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // Passing null to create would only drop the step and yield a sequence that undoes part of
        // the movement, so one child without a reverse makes the whole reverse fail.
        if (!r) return nullptr;
        rev.push_back(r);
    }
    return create(rev);
}

void Sequence::startWithTarget(Node* t) {
    // A restart (repeat) must not leave a child of the previous run going.
    if (m_running && m_next < m_actions.size() && m_actions[m_next]->getTarget()) m_actions[m_next]->stop();
    ActionInterval::startWithTarget(t);
    m_next = 0;
    m_running = false;
    // The first child starts with the sequence, so a leading MoveTo reads the
    // position at runAction time like a bare MoveTo.
    if (!m_actions.empty()) {
        m_actions[0]->startWithTarget(t);
        m_running = true;
    }
}

void Sequence::stop() {
    // At most the child at m_next is running, as update stops the earlier ones when they finish. A
    // last child with a length always gets its stop here.
    if (m_running && m_next < m_actions.size() && m_actions[m_next]->getTarget()) m_actions[m_next]->stop();
    m_running = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!m_target) return;
    // A child's step can run code that drops the last outside reference to this sequence or its
    // node, and both are still used afterwards.
    detail::KeepAlive self(this), target(m_target);
    const bool wasRunning = m_target->isRunning();
    const double now = double(t) * double(m_duration);
    const size_t n = m_actions.size();
    // Loops so that one long frame can finish several children. With lengths 1 and 2 and now at 2,
    // the first gets update(1) and stop, then the second starts and gets 0.5. m_next only grows
    // here, so a t that falls back does not reopen a finished child.
    while (m_next < n) {
        FiniteTimeAction* a = m_actions[m_next];
        const double begin = m_begin[m_next];
        const double d = a->getDuration();
        const bool last = m_next + 1 == n;
        if (!m_running) {
            // The tolerance absorbs rounding between the begin times and now. At t = 1 the
            // remaining children start regardless, so none is left out.
            if (now < begin - kTimeEpsilon && t < 1) return; // not its turn yet
            a->startWithTarget(m_target);
            m_running = true;
        }
        // The last child with a length is finished by stop(), so eases that
        // overshoot past 1 and come back still drive it.
        if (last && d > kTimeEpsilon) {
            // At t = 1 exactly 1 is passed, as the division could land just beside it and miss the
            // end value.
            a->update(t == 1 ? 1.0f : float((now - begin) / d));
            return;
        }
        // A zero-length child comes through here as soon as its turn comes, even in last place:
        // one update(1), then stop.
        if (now >= begin + d - kTimeEpsilon || t >= 1) {
            a->update(1);
            // A call step may have stopped this sequence or removed the node.
            if (!detail::mayContinue(m_target, wasRunning)) return;
            // Stopped before the next child starts, so that child reads the node as this one left
            // it.
            a->stop();
            m_running = false;
            ++m_next;
            continue;
        }
        a->update(float((now - begin) / d));
        return;
    }
}

// --- Spawn --------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    return detail::finishCreate(a, a->initWithActions(withoutNulls(actions, "Spawn")));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* a : actions) {
        a->retain();
        m_actions.push_back(a);
        // The spawn lasts as long as its longest child; update ends the shorter ones early.
        longest = std::max(longest, a->getDuration());
    }
    m_finished.assign(m_actions.size(), 0);
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() {
    for (auto* a : m_actions) a->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto* a : m_actions) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto* a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        // A null would be dropped by create, leaving a spawn that undoes only some of its parts.
        if (!r) return nullptr;
        rev.push_back(r);
    }
    // The reversed children again all start together. With lengths 1 and 3, the short one runs in
    // the first second of the reverse, not in the last.
    return create(rev);
}

void Spawn::startWithTarget(Node* t) {
    // On a restart, children still attached from the previous run are stopped before they are
    // started again.
    for (auto* a : m_actions)
        if (a->getTarget()) a->stop();
    ActionInterval::startWithTarget(t);
    m_finished.assign(m_actions.size(), 0);
    for (auto* a : m_actions) a->startWithTarget(t);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i] && m_actions[i]->getTarget()) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!m_target) return;
    detail::KeepAlive self(this), target(m_target);
    const bool wasRunning = m_target->isRunning();
    const double now = double(t) * double(m_duration);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* a = m_actions[i];
        const double d = a->getDuration();
        // Compares the two floats directly, so a child as long as the spawn is not taken for
        // shorter through rounding. A zero-length child always counts as shorter, even when the
        // spawn has no length itself.
        const bool shorter = d <= kTimeEpsilon || a->getDuration() < m_duration;
        if (shorter) {
            // Padded: finished once its own time is up.
            if (now >= d - kTimeEpsilon || t >= 1) {
                a->update(1);
                if (!detail::mayContinue(m_target, wasRunning)) return;
                a->stop();
                // From now on update and stop pass this child by. With lengths 1 and 2, t = 0.5
                // finishes the first child here while the second gets 0.5.
                m_finished[i] = 1;
            } else {
                a->update(float(now / d));
            }
        } else {
            // A child of full length gets t unchanged, so an ease may overshoot and return. It is
            // ended by stop, not here.
            a->update(t);
        }
        // Any child's step may have stopped the spawn or removed the node, so this is asked again
        // before the next child is touched.
        if (!detail::mayContinue(m_target, wasRunning)) return;
    }
}

// --- Repeat -------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) {
    assert(inner && "Repeat::create needs an action to repeat (did its create fail?)");
    // Still needed after the assert, which is compiled out when NDEBUG is defined.
    if (!inner) {
        engLog("Repeat: no action to repeat");
        return nullptr;
    }
    auto* a = new Repeat();
    inner->retain();
    a->m_inner = inner;
    a->m_times = times;
    // Multiplied in double and rounded once. With times = 0 the length is 0 and the inner action
    // is never started.
    return detail::finishCreate(a, a->initWithDuration(float(double(inner->getDuration()) * times)));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

// The inner action is copied as well, since sharing it would let two repeats overwrite each
// other's running state.
Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* t) {
    if (m_innerRunning && m_inner->getTarget()) m_inner->stop();
    ActionInterval::startWithTarget(t);
    m_total = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        // The first cycle starts at once, so the inner action captures the node's values now and
        // not at the first update.
        m_inner->startWithTarget(t);
        m_innerRunning = true;
    }
}

void Repeat::stop() {
    // The last cycle is left running by update and gets its stop here.
    if (m_innerRunning && m_inner->getTarget()) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

bool Repeat::isDone() const { return ActionInterval::isDone(); }

void Repeat::update(float t) {
    if (!m_target) return;
    detail::KeepAlive self(this), target(m_target);
    const bool wasRunning = m_target->isRunning();
    const double d = m_inner->getDuration();
    const double now = double(t) * double(m_duration);
    while (m_total < m_times) {
        if (!m_innerRunning) {
            // Each cycle is a fresh start that reads the node anew. A MoveBy of 10 repeated 3
            // times therefore moves the node by 30 in all.
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
        const bool lastCycle = m_total + 1 == m_times;
        if (d <= kTimeEpsilon) {
            // Zero-length cycles all run on the step that reaches them.
            m_inner->update(1);
            if (!detail::mayContinue(m_target, wasRunning)) return;
            // Counted before the return below, so a later update finds no cycle left and does not
            // run the action once more.
            ++m_total;
            if (lastCycle) return; // the last run is stopped with the repeat
            m_inner->stop();
            m_innerRunning = false;
            continue;
        }
        const double cycleStart = double(m_total) * d;
        // Ends the cycles whose time is up, several in one call if needed. With length 1, 3 cycles
        // and now at 2.25, the first two are completed and the third gets 0.25.
        if (!lastCycle && (now >= cycleStart + d - kTimeEpsilon || t >= 1)) {
            m_inner->update(1);
            if (!detail::mayContinue(m_target, wasRunning)) return;
            m_inner->stop();
            m_innerRunning = false;
            ++m_total;
            continue;
        }
        // The last cycle also comes here at its end, with exactly 1, and can follow an ease past 1
        // and back.
        m_inner->update(t == 1 ? 1.0f : float((now - cycleStart) / d));
        return;
    }
}

// --- ProgressTo / ProgressFromTo ---------------------------------------------

ProgressTo* ProgressTo::create(float d, float percent) {
    auto* a = new ProgressTo();
    bool ok = a->initWithDuration(d);
    a->m_to = percent;
    return detail::finishCreate(a, ok);
}

ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }

void ProgressTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // The percentage exists only on a progress timer. With any other target the action still runs
    // its time, and update does nothing.
    auto* timer = dynamic_cast<ProgressTimer*>(t);
    if (!timer) engLog("ProgressTo: the target is not a progress timer; nothing will change");
    m_from = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    auto* a = new ProgressFromTo();
    bool ok = a->initWithDuration(d);
    a->m_from = from;
    a->m_to = to;
    return detail::finishCreate(a, ok);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }
// Both ends are given at create, so swapping them is enough, whereas ProgressTo learns its start
// only from the target.
ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

} // namespace eng
