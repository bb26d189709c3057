/*
 * Bends the progress of a wrapped interval action. The wrapper keeps the clock, with the duration
 * taken from the inner action, and passes ease(t) straight to the inner update(); the inner action
 * is started and stopped along with it but never stepped. The curves are pure functions of t and,
 * for some, one parameter, and they return 0 and 1 unchanged at the ends.
 */
#include "engine/ActionEase.h"

#include <cassert>
#include <cmath>

#include "ActionSupport.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

// t^r that keeps its sign, so an inner ease that undershoots 0 gives no NaN.
float signedPow(float t, float r) { return t < 0 ? -std::pow(-t, r) : std::pow(t, r); }

// Four parabolas with the same steepness, each moved so that neighbours meet at 1; the added
// constants are the low points between bounces. For t = 0.5 the second one applies: t becomes
// about -0.045 and the result is 0.765625.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. It then swings
// around 1 while the power of two damps it. The period must not be 0; callers check that.
float elasticOut(float t, float period) {
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period) {
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

// Every curve hits its end points exactly, whatever the rounding of the formula.
bool isEnd(float t) { return t == 0 || t == 1; }
} // namespace

// --- ActionEase ---------------------------------------------------------------

bool ActionEase::initWithAction(ActionInterval* inner) {
    assert(inner && "an ease needs an action to wrap (did its create fail?)");
    if (!inner) {
        engLog("ActionEase: no action to ease");
        return false;
    }
    // The duration is copied once, here; the inner action's own clock plays no part afterwards.
    ActionInterval::initWithDuration(inner->getDuration());
    inner->retain();
    m_inner = inner;
    return true;
}

ActionEase::~ActionEase() {
    // m_inner is null when initWithAction() refused a null action.
    if (m_inner) m_inner->release();
}

void ActionEase::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    m_inner->startWithTarget(t);
}

void ActionEase::stop() {
    // An inner action without a target is already stopped or was never started, so it is not
    // stopped again.
    if (m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!m_target) return;
    detail::KeepAlive self(this);
    // The eased value can fall below 0 or rise above 1 (back and elastic curves), so the inner
    // update() must cope with progress outside that range.
    m_inner->update(ease(t));
}

// clone() also clones the inner action, because two wrappers sharing one would overwrite each
// other's target.
#define ENG_DEFINE_EASE(Name)                                                                                        \
    Name* Name::create(ActionInterval* inner) {                                                                      \
        auto* a = new Name();                                                                                        \
        return detail::finishCreate(a, a->initWithAction(inner));                                                    \
    }                                                                                                                \
    Name* Name::clone() const { return create(m_inner->clone()); }
#define ENG_DEFINE_EASE_PARAM(Name)                                                                                  \
    Name* Name::create(ActionInterval* inner, float param) {                                                         \
        auto* a = new Name();                                                                                        \
        a->m_param = param;                                                                                          \
        return detail::finishCreate(a, a->initWithAction(inner));                                                    \
    }                                                                                                                \
    Name* Name::clone() const { return create(m_inner->clone(), m_param); }

// The parameter is an exponent for the first three curves and a period for the elastic ones.
ENG_DEFINE_EASE_PARAM(EaseIn)
ENG_DEFINE_EASE_PARAM(EaseOut)
ENG_DEFINE_EASE_PARAM(EaseInOut)
ENG_DEFINE_EASE(EaseSineIn)
ENG_DEFINE_EASE(EaseSineOut)
ENG_DEFINE_EASE(EaseSineInOut)
ENG_DEFINE_EASE(EaseExponentialIn)
ENG_DEFINE_EASE(EaseExponentialOut)
ENG_DEFINE_EASE(EaseBackIn)
ENG_DEFINE_EASE(EaseBackOut)
ENG_DEFINE_EASE(EaseBackInOut)
ENG_DEFINE_EASE(EaseBounceIn)
ENG_DEFINE_EASE(EaseBounceOut)
ENG_DEFINE_EASE(EaseBounceInOut)
ENG_DEFINE_EASE_PARAM(EaseElasticIn)
ENG_DEFINE_EASE_PARAM(EaseElasticOut)
ENG_DEFINE_EASE_PARAM(EaseElasticInOut)

#undef ENG_DEFINE_EASE
#undef ENG_DEFINE_EASE_PARAM

// --- the curves -----------------------------------------------------------------

float EaseIn::ease(float t) const { return isEnd(t) ? t : signedPow(t, m_param); }

// Uses the inverse exponent: with 2, t = 0.25 gives 0.5, where EaseIn gives 0.0625. A parameter of
// 0 would divide by zero, so it falls back to linear.
float EaseOut::ease(float t) const {
    if (isEnd(t)) return t;
    return m_param == 0 ? t : signedPow(t, 1 / m_param);
}

// Two half-size curves that meet at 0.5. With exponent 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
    if (isEnd(t)) return t;
    t *= 2;
    if (t < 1) return 0.5f * signedPow(t, m_param);
    return 1 - 0.5f * signedPow(2 - t, m_param);
}

float EaseSineIn::ease(float t) const { return isEnd(t) ? t : 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return isEnd(t) ? t : std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return isEnd(t) ? t : -0.5f * (std::cos(kPi * t) - 1); }

// The formula alone would start at 2^-10, about 0.001, instead of 0; the end check removes that
// jump.
float EaseExponentialIn::ease(float t) const { return isEnd(t) ? t : std::pow(2.0f, 10 * (t - 1)); }
float EaseExponentialOut::ease(float t) const { return isEnd(t) ? t : 1 - std::pow(2.0f, -10 * t); }

// Negative until t reaches about 0.63, so the target first backs away: t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

float EaseBackOut::ease(float t) const {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float EaseBackInOut::ease(float t) const {
    if (isEnd(t)) return t;
    // The larger factor makes up for halving the output, so the dip is still about 0.1, as in
    // EaseBackIn.
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * t * t * ((s + 1) * t - s);
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float EaseBounceOut::ease(float t) const { return isEnd(t) ? t : bounceOut(t); }
float EaseBounceIn::ease(float t) const { return isEnd(t) ? t : 1 - bounceOut(1 - t); }
// Each half runs a whole bounce at half height: t = 0.25 gives about 0.117 and t = 0.75 about
// 0.883.
float EaseBounceInOut::ease(float t) const {
    if (isEnd(t)) return t;
    if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) * 0.5f;
    return bounceOut(2 * t - 1) * 0.5f + 0.5f;
}

float EaseElasticIn::ease(float t) const {
    if (isEnd(t) || m_param <= 0) return t;
    return elasticIn(t, m_param);
}

float EaseElasticOut::ease(float t) const {
    if (isEnd(t) || m_param <= 0) return t;
    return elasticOut(t, m_param);
}

float EaseElasticInOut::ease(float t) const {
    if (isEnd(t) || m_param <= 0) return t;
    // Both halves use the period as given (no 1.5x substitute).
    const float p = m_param, s = p / 4;
    // t now runs from -1 to 1 and the branches meet at 0, where both formulas give 0.5.
    t = 2 * t - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5f + 1;
}

} // namespace eng
