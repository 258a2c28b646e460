#pragma once
// The engine's private pseudo-random generator with 15-bit output (0..32767), the
// range the engine's "r * width / 32768" formulas assume. Each stage owns one and
// seeds it itself, so results do not depend on the C library or on other threads.

#include <cstdint>

class Random15
{
public:
    static constexpr int kMax = 32767;

    explicit Random15(uint32_t seed = 1)
        : state_(seed)
    {}
    void seed(uint32_t s) { state_ = s; }
    int next()
    {
        state_ = state_ * 214013u + 2531011u;
        return int((state_ >> 16) & 0x7fffu);
    }

private:
    uint32_t state_;
};
