#pragma once
// Eased wrappers of an interval action: same duration, time warped by the curve
// (inner->update(ease(t))). The curves are the standard ones (Penner), t in 0..1:
// - EaseIn t^rate, EaseOut t^(1/rate), EaseInOut t^rate on each half (default rate 2);
// - sine and exponential in / out / in-out;
// - back: overshoot s = 1.70158, in t*t*((s+1)t - s); in-out uses s * 1.525;
// - bounce out: the four-arc 7.5625 curve; bounce in = 1 - out(1 - t);
// - elastic out with period p (default 0.3): 2^(-10t) * sin((t - p/4) * 2pi / p) + 1,
//   elastic in its mirror; elastic in-out uses the given period as it is (default 0.3,
//   not the 0.45 some engines substitute).
// Every curve maps 0 to exactly 0 and 1 to exactly 1; back and elastic overshoot
// in between, so the wrapped action may be updated with t outside 0..1.
#include "engine/ActionInterval.h"

namespace eng {
// Base of the eases: starts, updates and stops the wrapped action with it.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;
    // The curve, t in 0..1; ease(0) == 0 and ease(1) == 1 exactly.
    virtual float ease(float t) const = 0;
    // The wrapped action.
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    bool initWithAction(ActionInterval* inner);
    ActionInterval* m_inner = nullptr;
};

#define ENG_DECLARE_EASE(Name)                                                                                      \
    class Name : public ActionEase {                                                                                 \
    public:                                                                                                          \
        static Name* create(ActionInterval* inner);                                                                  \
        Name* clone() const override;                                                                                \
        float ease(float t) const override;                                                                          \
    };
#define ENG_DECLARE_EASE_PARAM(Name, Param, Default)                                                                 \
    class Name : public ActionEase {                                                                                 \
    public:                                                                                                          \
        static Name* create(ActionInterval* inner, float Param = Default);                                           \
        Name* clone() const override;                                                                                \
        float ease(float t) const override;                                                                          \
                                                                                                                     \
    private:                                                                                                         \
        float m_param = Default;                                                                                     \
    };

// t^rate.
ENG_DECLARE_EASE_PARAM(EaseIn, rate, 2.f)
// t^(1/rate).
ENG_DECLARE_EASE_PARAM(EaseOut, rate, 2.f)
// Doubled t: below 1, 0.5 * t^rate; else 1 - 0.5 * (2 - t)^rate.
ENG_DECLARE_EASE_PARAM(EaseInOut, rate, 2.f)
// 1 - cos(t * pi/2).
ENG_DECLARE_EASE(EaseSineIn)
// sin(t * pi/2).
ENG_DECLARE_EASE(EaseSineOut)
// 0.5 * (1 - cos(t * pi)).
ENG_DECLARE_EASE(EaseSineInOut)
// 2^(10 (t - 1)).
ENG_DECLARE_EASE(EaseExponentialIn)
// 1 - 2^(-10 t).
ENG_DECLARE_EASE(EaseExponentialOut)
// Pulls back below 0 first, then goes: t*t*((s+1)t - s).
ENG_DECLARE_EASE(EaseBackIn)
// Overshoots past 1 and settles back (the back-in curve mirrored).
ENG_DECLARE_EASE(EaseBackOut)
// Back in on the first half, back out on the second, overshoot s * 1.525.
ENG_DECLARE_EASE(EaseBackInOut)
// 1 - bounceOut(1 - t).
ENG_DECLARE_EASE(EaseBounceIn)
// Falls to 1 and bounces three times, ever lower.
ENG_DECLARE_EASE(EaseBounceOut)
// Bounce in on the first half, bounce out on the second.
ENG_DECLARE_EASE(EaseBounceInOut)
// The elastic-out curve mirrored: wobbles, then shoots to 1.
ENG_DECLARE_EASE_PARAM(EaseElasticIn, period, 0.3f)
// Shoots past 1 and wobbles into it: 2^(-10t) * sin((t - p/4) * 2pi / p) + 1.
ENG_DECLARE_EASE_PARAM(EaseElasticOut, period, 0.3f)
// Elastic in on the first half, elastic out on the second, with the given period.
ENG_DECLARE_EASE_PARAM(EaseElasticInOut, period, 0.3f)

#undef ENG_DECLARE_EASE
#undef ENG_DECLARE_EASE_PARAM
} // namespace eng
