#pragma once

namespace ostravel {

/// The greatest fraction of 0..1 that a bisection of so many steps finds to fit; 0 when none does. It never tries 1.
template <class Test>
float LargestFittingFraction(int steps, Test fits) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < steps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// Stops half a percent short, so that rounding cannot put the result back outside.
template <class Test>
float SafelyFittingFraction(Test fits) {
    constexpr int PlatformEnvelopeProjectionIterations = 24;
    return LargestFittingFraction(PlatformEnvelopeProjectionIterations, fits) * 0.995f;
}

} // namespace ostravel
