#pragma once
// Colour used in arithmetic: four floats in the byte order of BgraImage
// (blue, green, red, alpha), nominally in [0, 1].

#include <cstdint>
#include <cstring>

struct Color4f
{
    float b = 0.0f;
    float g = 0.0f;
    float r = 0.0f;
    float a = 0.0f;

    float& operator[](int i) { return (&b)[i]; }
    float operator[](int i) const { return (&b)[i]; }

    // bytes: four bytes in memory order B, G, R, A. The engine passes scale = 1/255.
    void setFromBytes(const uint8_t* bytes, float scale)
    {
        for (int c = 0; c < 4; ++c)
            (*this)[c] = float(bytes[c]) * scale;
    }
    void setFromPacked(uint32_t packed, float scale)
    {
        uint8_t bytes[4];
        std::memcpy(bytes, &packed, 4);
        setFromBytes(bytes, scale);
    }

    // Each byte is the truncated scale * channel + offset, clamped to [0, 255]
    // so that a channel slightly above 1 does not wrap to 0.
    void toBytes(uint8_t* bytes, float scale, float offset) const
    {
        for (int c = 0; c < 4; ++c) {
            const float v = scale * (*this)[c] + offset;
            int t = (v >= 0.0f) ? int(v < 256.0f ? v : 255.0f) : 0;
            bytes[c] = uint8_t(t > 255 ? 255 : t);
        }
    }
    uint32_t toPacked(float scale = 255.0f, float offset = 0.5f) const
    {
        uint8_t bytes[4];
        toBytes(bytes, scale, offset);
        uint32_t packed;
        std::memcpy(&packed, bytes, 4);
        return packed;
    }

    static Color4f fromPacked(uint32_t packed)
    {
        Color4f c;
        c.setFromPacked(packed, 1.0f / 255.0f);
        return c;
    }
};

// A channel in [0, 1] as the engine makes a byte of it: trunc(v * 255 + 0.5), clamped.
inline uint8_t floatToByte(float v)
{
    const float t = v * 255.0f + 0.5f;
    return uint8_t(t <= 0.0f ? 0 : (t >= 255.0f ? 255 : int(t)));
}

// Copy n 32-bit words (colours and point pairs are moved this way throughout the engine).
inline void copyWords(void* dst, const void* src, int n)
{
    if (n > 0)
        std::memmove(dst, src, size_t(n) * 4);
}

inline void copyDoubles(double* dst, const double* src, int n)
{
    if (n > 0)
        std::memmove(dst, src, size_t(n) * sizeof(double));
}
