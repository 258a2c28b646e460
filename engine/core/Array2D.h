#pragma once
// The engine's own two-dimensional array: {data, width, height}, row-major,
// element (x, y) at x + y * width. Same resize rule as Array1D; a failed allocation
// leaves the array empty (0 x 0, data null).

#include <cstdint>
#include <utility>

template <typename T> class Array2D
{
public:
    T* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    Array2D() = default;
    Array2D(int32_t w, int32_t h) { resize(w, h); }
    Array2D(const Array2D& other) { *this = other; }
    Array2D(Array2D&& other) noexcept { swap(other); }
    ~Array2D() { clear(); }

    Array2D& operator=(const Array2D& other)
    {
        if (this == &other)
            return *this;
        resize(other.width, other.height);
        const int64_t n = pixelCount();
        for (int64_t i = 0; i < n; ++i)
            data[i] = other.data[i];
        return *this;
    }
    Array2D& operator=(Array2D&& other) noexcept
    {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    void resize(int32_t w, int32_t h)
    {
        if (w == width && h == height)
            return;
        clear();
        const int64_t n = (w > 0 && h > 0) ? int64_t(w) * int64_t(h) : 0;
        if (n > 0)
            data = new T[n];
        // The dimensions are set only once the storage exists.
        width = w;
        height = h;
    }

    void clear()
    {
        delete[] data;
        data = nullptr;
        width = 0;
        height = 0;
    }

    void fill(const T& value)
    {
        const int64_t n = pixelCount();
        for (int64_t i = 0; i < n; ++i)
            data[i] = value;
    }

    void swap(Array2D& other) noexcept
    {
        std::swap(data, other.data);
        std::swap(width, other.width);
        std::swap(height, other.height);
    }

    // Width times height in 64 bits; 0 when either dimension is not positive.
    int64_t pixelCount() const { return (width > 0 && height > 0) ? int64_t(width) * int64_t(height) : 0; }

    bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    T& at(int32_t x, int32_t y) { return data[x + int64_t(y) * width]; }
    const T& at(int32_t x, int32_t y) const { return data[x + int64_t(y) * width]; }
    T& operator[](int64_t i) { return data[i]; }
    const T& operator[](int64_t i) const { return data[i]; }
};
