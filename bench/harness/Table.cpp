/*
 * Judges a figure against its limit, prints the aligned row at once, and picks quantiles from
 * samples.
 */
#include "harness/Table.h"

#include <fmt/core.h>

#include <algorithm>

namespace bench {

void PrintRow(std::string_view what, double figure, Limit limit, std::string_view detail) {
    const bool isReached = limit.isCeiling ? figure <= limit.value : figure >= limit.value;
    fmt::print("{:<46} {:>7.4g} {} {:<5} {:<6} {}\n", what, figure, limit.isCeiling ? "<=" : ">=", limit.value,
               isReached ? "ok" : "MISSED", detail);
    std::fflush(stdout);
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes the nearest rank without interpolating: the median of 7 values is at index 3, that of
    // 600 at index 300. There must be at least one value.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
}

}  // namespace bench
