#pragma once

/// Stops the processor clock, `std::clock`, for as long as it lives. It starts at 0.
class FakeClock {
public:
    FakeClock() { set(0); }
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void set(double seconds);
};
