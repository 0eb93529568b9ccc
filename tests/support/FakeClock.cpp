#include "support/FakeClock.h"

#include <ctime>
#include <optional>

namespace {

std::optional<double> stoppedAt;

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

FakeClock::~FakeClock() {
    stoppedAt.reset();
}

void FakeClock::set(double seconds) {
    stoppedAt = seconds;
}

/// Takes the place of the C library's in the test programs.
extern "C" std::clock_t clock() noexcept {
    return static_cast<std::clock_t>((stoppedAt ? *stoppedAt : processorSeconds()) * CLOCKS_PER_SEC);
}
