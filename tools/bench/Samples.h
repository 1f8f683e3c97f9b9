/*
 * Times spans on a steady clock and sums up collected values as a mean or a percentile.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace ostravel {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Measurements of one thing. Without any, every figure is not a number.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    std::size_t Count() const { return values.size(); }

    // With no values this divides 0.0 by 0.0, which gives the not-a-number that Percentile passes
    // on.
    double Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }
    double Median() const { return Percentile(50); }
    double Greatest() const { return Percentile(100); }
    double Percentile(std::size_t percent) const {
        if (values.empty()) return Mean();
        // Sorts a copy, so the values stay in the order they were added.
        auto sorted = values;
        std::ranges::sort(sorted);
        // The index rounds down: of 10 values, 99 percent gives 9 * 99 / 100 = 8, the second
        // greatest, and 50 percent gives 4, the lower middle one.
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<double> values;
};

} // namespace ostravel
