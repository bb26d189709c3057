#pragma once
// Eased wrappers of an interval action: same duration, time warped by the curve.
// The curves are the standard ones (Penner): rate in/out/in-out (t^rate), sine,
// back (overshoot 1.70158; in-out 1.70158 * 1.525), bounce, elastic with a period
// (default 0.3; in-out default 0.45 is NOT used: in-out takes the given period).
// Every curve maps 0 to 0 and 1 to 1.
#include "engine/ActionInterval.h"

namespace eng {
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* t) override;
    void stop() override;
    void update(float t) override;
    // The curve, t in 0..1.
    virtual float ease(float t) const = 0;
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

ENG_DECLARE_EASE_PARAM(EaseIn, rate, 2.f)
ENG_DECLARE_EASE_PARAM(EaseOut, rate, 2.f)
ENG_DECLARE_EASE_PARAM(EaseInOut, rate, 2.f)
ENG_DECLARE_EASE(EaseSineIn)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseSineInOut)
ENG_DECLARE_EASE(EaseExponentialIn)
ENG_DECLARE_EASE(EaseExponentialOut)
ENG_DECLARE_EASE(EaseBackIn)
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseBackInOut)
ENG_DECLARE_EASE(EaseBounceIn)
ENG_DECLARE_EASE(EaseBounceOut)
ENG_DECLARE_EASE(EaseBounceInOut)
ENG_DECLARE_EASE_PARAM(EaseElasticIn, period, 0.3f)
ENG_DECLARE_EASE_PARAM(EaseElasticOut, period, 0.3f)
ENG_DECLARE_EASE_PARAM(EaseElasticInOut, period, 0.3f)

#undef ENG_DECLARE_EASE
#undef ENG_DECLARE_EASE_PARAM
} // namespace eng
