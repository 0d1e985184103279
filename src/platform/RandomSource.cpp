/*
 * Draws whole numbers from one Mersenne Twister engine, so equal seeds repeat the sequence.
 */
#include "platform/RandomSource.h"

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

void RandomSource::seed(std::uint32_t value) {
    engine_.seed(value);
}

int RandomSource::bounded(int n) {
    // The distribution requires an upper bound not below its lower one.
    if (n < 1)
        return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(engine_);
}
