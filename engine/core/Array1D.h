#pragma once
// The engine's own one-dimensional array: {data, size}. Resizing to a new size
// discards the contents; resizing to the current size keeps them, so stages that
// size their work arrays on every run reuse the storage. When an allocation fails
// (std::bad_alloc) the array is left empty (size 0, data null), never with a size
// that has no storage behind it, so a later resize allocates again.

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T> class Array1D
{
public:
    T* data = nullptr;
    int32_t size = 0;

    Array1D() = default;
    explicit Array1D(int32_t n) { resize(n); }
    Array1D(const Array1D& other) { *this = other; }
    Array1D(Array1D&& other) noexcept { swap(other); }
    ~Array1D() { clear(); }

    Array1D& operator=(const Array1D& other)
    {
        if (this == &other)
            return *this;
        resize(other.size);
        for (int32_t i = 0; i < size; ++i)
            data[i] = other.data[i];
        return *this;
    }
    Array1D& operator=(Array1D&& other) noexcept
    {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    void resize(int32_t n)
    {
        resize(n, 0, [] {});
    }

    // resize(), calling look() before every `every` elements it constructs (every > 0):
    // for arrays of records so long that constructing them takes a while. A look that
    // throws leaves the array empty.
    template <typename Look> void resize(int32_t n, int32_t every, Look look)
    {
        if (n == size)
            return;
        clear();
        if (n <= 0)
            return;
        // Plain types stay uninitialised, types with constructors are default-constructed.
        // The storage comes from the array operator new, as an array new expression's
        // would; the size is set only once the storage and its elements exist.
        T* storage = allocate(n);
        if constexpr (!std::is_trivially_default_constructible_v<T>) {
            int32_t i = 0;
            try {
                for (; i < n; ++i) {
                    if (every > 0 && i > 0 && i % every == 0)
                        look();
                    ::new (static_cast<void*>(storage + i)) T();
                }
            } catch (...) {
                std::destroy_n(storage, i);
                release(storage);
                throw;
            }
        }
        data = storage;
        size = n;
    }

    void clear()
    {
        if (data) {
            if constexpr (!std::is_trivially_destructible_v<T>)
                std::destroy_n(data, size);
            release(data);
        }
        data = nullptr;
        size = 0;
    }

    void fill(const T& value)
    {
        for (int32_t i = 0; i < size; ++i)
            data[i] = value;
    }

    void swap(Array1D& other) noexcept
    {
        std::swap(data, other.data);
        std::swap(size, other.size);
    }

    T& operator[](int32_t i) { return data[i]; }
    const T& operator[](int32_t i) const { return data[i]; }
    T* begin() { return data; }
    T* end() { return data + size; }
    const T* begin() const { return data; }
    const T* end() const { return data + size; }

private:
    static constexpr bool kOverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static T* allocate(int32_t n)
    {
        const size_t bytes = sizeof(T) * size_t(n);
        if constexpr (kOverAligned)
            return static_cast<T*>(::operator new[](bytes, std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(::operator new[](bytes));
    }
    static void release(T* storage)
    {
        if constexpr (kOverAligned)
            ::operator delete[](storage, std::align_val_t(alignof(T)));
        else
            ::operator delete[](storage);
    }
};
