// The rows that the benchmarks print: what was measured, the figure, and whether that is within its limit.
#pragma once

#include <string_view>
#include <vector>

namespace bench {

struct Limit {
    double value = 0;
    bool isCeiling = true;
};

inline Limit AtMost(double value) {
    return {value, true};
}
inline Limit AtLeast(double value) {
    return {value, false};
}

/// `detail` says what the figure was worked out from.
void PrintRow(std::string_view what, double figure, Limit limit, std::string_view detail = {});

/// The value that so large a share of them does not exceed: 0.5 gives the median.
double Quantile(std::vector<double> values, double share);

}  // namespace bench
