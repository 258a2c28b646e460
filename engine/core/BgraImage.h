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
