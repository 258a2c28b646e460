#pragma once
// The values of the (at most 100) entries with the largest keys, largest key first.

#include "Array1D.h"

#include <algorithm>
#include <map>

template <typename Key> void largestEntries(const std::map<Key, int>& entries, Array1D<int>& out)
{
    const int n = int(std::min<size_t>(entries.size(), 100));
    out.resize(n);
    int i = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && i < n; ++it)
        out[i++] = it->second;
}
