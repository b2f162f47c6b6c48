/*
 * Reads the processor clocks, the kernel's record of peak memory and a count of heap allocations,
 * and condenses series of samples. The count comes from replacing the C library's allocation
 * functions with ones that raise a counter and pass the request on. Callers take the difference of
 * two readings on the same thread.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

namespace {
// One per thread, so counting needs no lock and other threads do not disturb a measurement.
thread_local uint64_t allocations = 0;

double Micros(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e6 + double(time.tv_nsec) * 1e-3;
}
}  // namespace

// `new`, Bullet and Detour all end up in these. The address sanitizer needs them for itself.
#if !__has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier, readability-*): the C library's names
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(memory, size);
}

void* memalign(size_t alignment, size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

// Counted once, inside memalign.
void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** memory, size_t alignment, size_t size) noexcept {
    *memory = memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-*)
#endif

namespace game::bench {

double ThreadMicros() { return Micros(CLOCK_THREAD_CPUTIME_ID); }

double ProcessMicros() { return Micros(CLOCK_PROCESS_CPUTIME_ID); }

// Not getrusage: its peak is inherited from whichever program started this one.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Stops after the label, so the next word is the number of kilobytes: 204800 gives 200.
    // Without the label the result is 0.
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

uint64_t AllocationCount() { return allocations; }

double Samples::Mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size()); }

double Samples::Quantile(double share) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Ten values and a share of 0.5 pick index 5; a share of 1 gives index 10, which is cut to 9.
    // With no values, at() throws.
    return sorted.at(std::min(size_t(share * double(sorted.size())), sorted.size() - 1));
}

}  // namespace game::bench
