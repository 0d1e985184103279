#pragma once

#include <cstdint>
#include <random>

// The one source of chance in the program (the random order of a draw).
// Seeded from the system at start; tests seed it to get a fixed order.
class RandomSource {
public:
    RandomSource();
    void seed(std::uint32_t value);
    // A whole number from 0 to n - 1; 0 when n is below 1.
    int bounded(int n);

private:
    std::mt19937 engine_;
};
