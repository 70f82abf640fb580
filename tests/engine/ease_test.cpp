/*
 * Checks the easing curves as plain functions: every test calls easeValue directly, so no
 * director, scene or action has to run. The fixed points at t = 0 and t = 1 are compared exactly,
 * and the points between them with a tolerance. The overshoot test samples a whole curve through
 * rangeOf and looks at its extremes, while the elastic test counts how often the curve passes 1. A
 * param of -1 selects the curve's default rate or period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/action.h"

using engine::Ease;
using engine::easeValue;

namespace {

// Written out by hand, so a kind added to Ease is not checked at its ends until it is added here
// too.
const std::vector<Ease> kAllKinds = {
    Ease::In,        Ease::Out,           Ease::InOut,          Ease::SineIn,           Ease::SineOut,
    Ease::SineInOut, Ease::ExponentialIn, Ease::ExponentialOut, Ease::ExponentialInOut, Ease::BackIn,
    Ease::BackOut,   Ease::BackInOut,     Ease::ElasticIn,      Ease::ElasticOut,       Ease::ElasticInOut,
    Ease::BounceIn,  Ease::BounceOut,     Ease::BounceInOut,
};

struct Range {
    float lo, hi;
};

Range rangeOf(Ease kind, float param = -1) {
    // Starts inside out, so the first sample replaces both bounds.
    Range r{1e9f, -1e9f};
    for (int i = 0; i <= 1000; ++i) {
        float v = easeValue(kind, i / 1000.0f, param);
        r.lo = std::min(r.lo, v);
        r.hi = std::max(r.hi, v);
    }
    return r;
}

}  // namespace

TEST(EaseCurve, EndsAreExact) {
    for (Ease kind : kAllKinds) {
        // The ends must hold whatever the parameter. They don't come free from the formulas:
        // 2^(10(t-1)) - 0.001 fits the ExponentialIn row below (0.03125 - 0.001 = 0.03025) but
        // would give 0.999 at t = 1.
        for (float param : {-1.0f, 0.4f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " param " << param);
            EXPECT_EQ(easeValue(kind, 0, param), 0.0f);
            EXPECT_EQ(easeValue(kind, 1, param), 1.0f);
        }
    }
}

struct Point {
    Ease kind;
    float t, param, expected;
};

TEST(EaseCurve, ValuesInBetween) {
    const std::vector<Point> points = {
        {Ease::In, 0.5f, -1, 0.25f},  // default rate 2
        {Ease::In, 0.5f, 3, 0.125f},
        {Ease::Out, 0.25f, -1, 0.5f},
        {Ease::InOut, 0.25f, -1, 0.125f},
        {Ease::InOut, 0.75f, -1, 0.875f},
        {Ease::SineIn, 0.5f, -1, 0.2928932f},
        {Ease::SineOut, 0.5f, -1, 0.7071068f},
        {Ease::SineInOut, 0.25f, -1, 0.1464466f},
        {Ease::ExponentialIn, 0.5f, -1, 0.03025f},
        {Ease::ExponentialOut, 0.5f, -1, 0.96875f},
        {Ease::ExponentialInOut, 0.25f, -1, 0.015625f},
        {Ease::ExponentialInOut, 0.75f, -1, 0.984375f},
        {Ease::BackIn, 0.5f, -1, -0.0876975f},
        {Ease::BackOut, 0.5f, -1, 1.0876975f},
        {Ease::BackInOut, 0.25f, -1, -0.0996818f},
        {Ease::BackInOut, 0.5f, -1, 0.5f},
        {Ease::ElasticIn, 0.5f, -1, -0.015625f},
        {Ease::ElasticOut, 0.5f, -1, 1.015625f},
        {Ease::ElasticInOut, 0.25f, -1, 0.0119694f},  // default period 0.45 for the in-out form
        {Ease::ElasticInOut, 0.5f, -1, 0.5f},
        {Ease::BounceOut, 0.5f, -1, 0.765625f},
        {Ease::BounceIn, 0.5f, -1, 0.234375f},
        {Ease::BounceInOut, 0.25f, -1, 0.1171875f},
        {Ease::BounceInOut, 0.75f, -1, 0.8828125f},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "kind " << int(p.kind) << " t " << p.t);
        EXPECT_NEAR(easeValue(p.kind, p.t, p.param), p.expected, 1e-5);
    }
}

TEST(EaseCurve, BackAndElasticOvershootBounceDoesNot) {
    struct Case {
        Ease kind;
        bool below, above;
    };
    const std::vector<Case> cases = {
        {Ease::BackIn, true, false},
        {Ease::BackOut, false, true},
        {Ease::BackInOut, true, true},
        {Ease::ElasticIn, true, false},
        {Ease::ElasticOut, false, true},
        {Ease::ElasticInOut, true, true},
        {Ease::BounceIn, false, false},
        {Ease::BounceOut, false, false},
        {Ease::BounceInOut, false, false},
        {Ease::SineInOut, false, false},
        {Ease::ExponentialInOut, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Range r = rangeOf(c.kind);
        // Compared as booleans, so a false case also fails if the curve strays outside 0..1. The
        // samples include t = 1, which must not land even slightly above 1.
        EXPECT_EQ(r.lo < 0, c.below) << r.lo;
        EXPECT_EQ(r.hi > 1, c.above) << r.hi;
    }
    // Bounce touches the ground between its hops, exactly.
    EXPECT_FLOAT_EQ(easeValue(Ease::BounceOut, 1 / 2.75f), 1);
    EXPECT_GE(rangeOf(Ease::BounceOut).lo, 0);
}

TEST(EaseCurve, ElasticPeriodShapesTheSwing) {
    // A longer period swings fewer times: count the crossings of 1 on the way out.
    auto crossings = [](float period) {
        int n = 0;
        // Sampling stays inside 0.001..0.999. At t = 1 the curve is exactly 1, and the zero
        // difference could count as one more crossing.
        float prev = easeValue(Ease::ElasticOut, 0.001f, period) - 1;
        for (int i = 2; i < 1000; ++i) {
            float v = easeValue(Ease::ElasticOut, i / 1000.0f, period) - 1;
            // A sample exactly on 1 counts as not above, so passing through it is still one
            // crossing.
            if ((v > 0) != (prev > 0)) ++n;
            prev = v;
        }
        return n;
    };
    EXPECT_GT(crossings(0.15f), crossings(0.3f));
    EXPECT_GT(crossings(0.3f), crossings(0.9f));
}
