#pragma once
// 32-bit pixels whose bytes in memory order are B, G, R, A (the image library's
// "BGRA" map). Colour bytes are premultiplied by alpha once inside the engine.

#include "Array2D.h"

#include <cstdint>

using BgraImage = Array2D<uint32_t>;

inline uint8_t pixelBlue(uint32_t p)
{
    return uint8_t(p);
}
inline uint8_t pixelGreen(uint32_t p)
{
    return uint8_t(p >> 8);
}
inline uint8_t pixelRed(uint32_t p)
{
    return uint8_t(p >> 16);
}
inline uint8_t pixelAlpha(uint32_t p)
{
    return uint8_t(p >> 24);
}
inline uint32_t packBgra(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    return uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16) | (uint32_t(a) << 24);
}

// One straight channel of a premultiplied one, for an alpha above 0: channel times
// 255 / alpha, rounded and clamped to 255.
inline uint8_t straightChannel(uint32_t premultiplied, uint32_t alpha)
{
    const uint32_t v = (premultiplied * 255u + alpha / 2) / alpha;
    return uint8_t(v > 255 ? 255 : v);
}

// The straight colour of premultiplied bytes B, G, R, A, as colours leave the engine
// (vector files, the application's preview): each colour byte times 255 / alpha,
// rounded and clamped to 255; alpha stays. Alpha 255 keeps the bytes as they are, and
// so does alpha 0, which has no colour to recover. The two arrays may be the same.
inline void straightColor(const uint8_t premultiplied[4], uint8_t straight[4])
{
    const uint32_t a = premultiplied[3];
    for (int c = 0; c < 3; ++c)
        straight[c] = a == 0 ? premultiplied[c] : straightChannel(premultiplied[c], a);
    straight[3] = uint8_t(a);
}
