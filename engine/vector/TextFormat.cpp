/*
 * Formats printf-style into a std::string with the calling thread switched to the C locale, so
 * decimals use a dot. Output is tried in a 256-byte stack buffer, and longer output is formatted
 * again into a heap buffer sized from the first result.
 */
#include "TextFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

locale_t classicLocale()
{
    // Created once on the first call and shared by every later call.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

} // namespace

std::string formatC(const char* format, ...)
{
    // uselocale changes the locale of this thread only, for the duration of the call.
    locale_t previous = uselocale(classicLocale());
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf consumes args, so the second pass needs its own copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string result;
    // n is the full length wanted: 300 characters fail this test and get a second pass with 301
    // bytes; a negative n leaves the result empty.
    if (n >= 0 && size_t(n) < sizeof buffer) {
        result.assign(buffer, size_t(n));
    } else if (n >= 0) {
        std::vector<char> big(size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        result.assign(big.data(), size_t(n));
    }
    va_end(copy);
    // Restores the thread's previous locale.
    uselocale(previous);
    return result;
}
