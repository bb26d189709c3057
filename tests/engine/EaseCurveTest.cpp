// The ease curves: exact end points and their shape at a few sample times, against
// values worked out by hand from the closed-form curves (in double precision).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/AutoreleasePool.h"

using namespace eng;

namespace {

// Runs a table of easing curves through three parameterized tests. A case pairs a name with a
// factory that wraps an inner action in an ease, plus the values wanted at a quarter, half and
// three quarters of the time. The tests call ease() directly with a time from 0 to 1, so no action
// has to run on a node. The inner action matters only to the duration and clone test.
struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
    float at25, at50, at75;
};

// The power curves are easy to retrace: at 0.25, EaseIn with rate 2 gives 0.25 squared = 0.0625,
// EaseOut gives the root 0.5, and EaseInOut gives half of 0.5 squared = 0.125. Back and elastic
// values may lie below 0 or above 1.
const EaseCase kCases[] = {
    {"EaseIn2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f, 0.25f, 0.5625f},
    {"EaseIn3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.015625f, 0.125f, 0.421875f},
    {"EaseOut2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f, 0.7071068f, 0.8660254f},
    {"EaseInOut2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f, 0.5f, 0.875f},
    {"EaseInOut3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.0625f, 0.5f, 0.9375f},
    {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.0761205f, 0.2928932f, 0.6173166f},
    {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.3826834f, 0.7071068f, 0.9238795f},
    {"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.1464466f, 0.5f, 0.8535534f},
    {"ExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.0055243f, 0.03125f, 0.1767767f},
    {"ExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.8232233f, 0.96875f,
     0.9944757f},
    {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0641366f, -0.0876975f, 0.1825903f},
    {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.8174097f, 1.0876975f, 1.0641366f},
    {"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.0996818f, 0.5f, 1.0996818f},
    {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.47265625f, 0.765625f, 0.97265625f},
    {"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.02734375f, 0.234375f, 0.52734375f},
    {"BounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.1171875f, 0.5f, 0.8828125f},
    {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.9116117f, 1.015625f, 1.0055243f},
    {"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.0055243f, -0.015625f, 0.0883883f},
    {"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, -0.0078125f, 0.5f, 1.0078125f},
    {"ElasticOutPeriod045", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); }, 1.1661158f,
     0.9760611f, 1.0027621f},
    // In-out takes the period it is given (no substitute period).
    {"ElasticInOutPeriod045", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.45f); }, 0.0119694f, 0.5f,
     0.9880306f},
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {
protected:
    // Drains the shared pool after each test, so objects autoreleased in one case do not pile up
    // into the next.
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_P(EaseCurveTest, EndPointsAreExact) {
    ActionEase* e = GetParam().make(DelayTime::create(1));
    ASSERT_NE(e, nullptr);
    // Compared without a tolerance: an eased action has to start and finish exactly on its end
    // values, not a rounding error away.
    EXPECT_EQ(e->ease(0.0f), 0.0f);
    EXPECT_EQ(e->ease(1.0f), 1.0f);
}

TEST_P(EaseCurveTest, ShapeAtSampleTimes) {
    const EaseCase& c = GetParam();
    ActionEase* e = c.make(DelayTime::create(1));
    // The table is rounded to about seven decimals and the curves work in float, hence the small
    // tolerance.
    EXPECT_NEAR(e->ease(0.25f), c.at25, 2e-6f);
    EXPECT_NEAR(e->ease(0.50f), c.at50, 2e-6f);
    EXPECT_NEAR(e->ease(0.75f), c.at75, 2e-6f);
}

TEST_P(EaseCurveTest, KeepsDurationAndClones) {
    const EaseCase& c = GetParam();
    ActionEase* e = c.make(MoveBy::create(1.5f, Vec2(10, 0)));
    EXPECT_FLOAT_EQ(e->getDuration(), 1.5f);
    auto* copy = dynamic_cast<ActionEase*>(e->clone());
    ASSERT_NE(copy, nullptr);
    // The copy needs an inner action of its own; a shared one would tie the two eases together.
    EXPECT_NE(copy->getInnerAction(), e->getInnerAction());
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
    // Exact equality is fair here because both objects run the same arithmetic. It also shows a
    // parameter lost in cloning: ElasticOut at 0.25 is 0.9116 by default but 1.1661 with period
    // 0.45.
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_EQ(copy->ease(t), e->ease(t)) << c.name << " at " << t;
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Curves, EaseCurveTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& i) { return std::string(i.param.name); });

} // namespace
