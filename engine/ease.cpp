// Easing curves. Every curve gives exactly 0 at 0 and 1 at 1; back and elastic overshoot,
// bounce stays within [0, 1].
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"

namespace engine {

namespace detail {
double easeTime(Ease kind, double t, double param);
}  // namespace detail

namespace {

constexpr double kPi = std::numbers::pi;
// Sets the depth of the overshoot: BackIn bottoms out near t = 0.42 at about -0.1.
constexpr double kBack = 1.70158;

// t^rate that stays defined for eased time below 0.
double signedPow(double t, double rate) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
    // first: t = -0.25 at rate 0.5 gives -0.5.
    return t < 0 ? -std::pow(-t, rate) : std::pow(t, rate);
}

// Four parabolic arcs that meet at 1. The second is centred on 1.5 / 2.75, where it dips to 0.75,
// and is back at 1 by 2 / 2.75, since 7.5625 * (0.5 / 2.75)^2 = 0.25.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double curve(Ease kind, double t, double param) {
    // A param of 0 or less selects 2, which also keeps 1 / rate finite.
    const double rate = param > 0 ? param : 2;
    switch (kind) {
        case Ease::In:
            return signedPow(t, rate);
        case Ease::Out:
            return signedPow(t, 1 / rate);
        case Ease::InOut:
            t *= 2;
            // The second half mirrors the first: t = 0.75 at rate 2 doubles to 1.5 and gives 1 -
            // 0.5 * 0.25 = 0.875.
            return t < 1 ? 0.5 * signedPow(t, rate) : 1 - 0.5 * signedPow(2 - t, rate);

        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return -0.5 * (std::cos(kPi * t) - 1);

        case Ease::ExponentialIn:
            return std::pow(2.0, 10 * (t - 1)) - 0.001;
        case Ease::ExponentialOut:
            return 1 - std::pow(2.0, -10 * t);
        case Ease::ExponentialInOut:
            t *= 2;
            return t < 1 ? 0.5 * std::pow(2.0, 10 * (t - 1)) : 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));

        case Ease::BackIn:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut:
            t -= 1;
            return t * t * ((kBack + 1) * t + kBack) + 1;
        case Ease::BackInOut: {
            // Each half is divided by 2, so the larger factor keeps the overshoot near 0.1.
            const double s = kBack * 1.525;
            t *= 2;
            if (t < 1) return t * t * ((s + 1) * t - s) / 2;
            t -= 2;
            return t * t * ((s + 1) * t + s) / 2 + 1;
        }

        case Ease::ElasticIn: {
            // For the elastic curves param is the period of the sine. The quarter-period shift
            // makes the sine -1 when the shifted t is 0, so the curve lands on 1.
            const double p = param > 0 ? param : 0.3;
            t -= 1;
            return -std::pow(2.0, 10 * t) * std::sin((t - p / 4) * 2 * kPi / p);
        }
        case Ease::ElasticOut: {
            const double p = param > 0 ? param : 0.3;
            return std::pow(2.0, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
        }
        case Ease::ElasticInOut: {
            const double p = param > 0 ? param : 0.3 * 1.5;
            t = t * 2 - 1;
            // Both halves give 0.5 where they meet, at shifted t = 0.
            if (t < 0) return -0.5 * std::pow(2.0, 10 * t) * std::sin((t - p / 4) * 2 * kPi / p);
            return 0.5 * std::pow(2.0, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
        }

        // Bounce is clamped so that rounding never lifts it past its ends.
        case Ease::BounceOut:
            return std::clamp(bounceOut(t), 0.0, 1.0);
        case Ease::BounceIn:
            return std::clamp(1 - bounceOut(1 - t), 0.0, 1.0);
        case Ease::BounceInOut:
            if (t < 0.5) return std::clamp(0.5 * (1 - bounceOut(1 - 2 * t)), 0.0, 0.5);
            return std::clamp(0.5 * bounceOut(2 * t - 1) + 0.5, 0.5, 1.0);
    }
    return t;
}

}  // namespace

// The ends are returned before any formula runs because some formulas miss them: ExponentialIn
// would give 0.999 at 1.
double detail::easeTime(Ease kind, double t, double param) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return curve(kind, t, param);
}

float easeValue(Ease kind, float t, float param) {
    return static_cast<float>(detail::easeTime(kind, t, param));
}

}  // namespace engine
