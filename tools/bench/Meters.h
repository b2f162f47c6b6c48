#pragma once

#include <cstdint>
#include <vector>

namespace game::bench {

/// Processor time of the calling thread, in microseconds.
double ThreadMicros();
/// Processor time since the process started, in microseconds.
double ProcessMicros();
double PeakResidentMegabytes();
/// Heap allocations by the calling thread so far, the libraries' included. Always 0 under the address sanitizer.
uint64_t AllocationCount();

class Samples {
public:
    void Add(double value) { values.push_back(value); }
    double Mean() const;
    /// 0 is the least value and 1 the greatest.
    double Quantile(double share) const;
    double Median() const { return Quantile(0.5); }
    double Most() const { return Quantile(1); }

private:
    std::vector<double> values;
};

}  // namespace game::bench
