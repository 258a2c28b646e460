/*
 * Keeps the colour list and its packed-colour map in step: rebuildMap fills the map from the
 * colours, setNewPaletteFromMap fills the colours from the map, and indexForColor hands out
 * indices in insertion order.
 */
#include "Palette.h"

#include "FatalError.h"

#include <sstream>

int32_t Palette::indexOf(uint32_t packed) const
{
    const int32_t* found = indexByColor.find(packed);
    return found ? *found : -1;
}

int32_t Palette::indexForColor(uint32_t packed)
{
    const int32_t* found = indexByColor.find(packed);
    if (found && *found != -1)
        return *found;
    // A key stored with -1 already counts in size(), so it takes size() - 1; with two mapped
    // colours plus that key it gets 2.
    const int32_t next = indexByColor.size() - (found ? 1 : 0);
    indexByColor.insertOrAssign(packed, next);
    return next;
}

void Palette::rebuildMap()
{
    indexByColor.clear();
    indexByColor.reserve(colors.size);
    for (int32_t i = 0; i < colors.size; ++i)
        indexForColor(colors[i].toPacked(255.0f, 0.5f));
}

void Palette::setNewPaletteFromMap()
{
    const int32_t n = indexByColor.size();
    colors.resize(n);
    indexByColor.forEach([&](uint32_t packed, int32_t index) {
        if (index < 0 || index >= n) {
            std::ostringstream msg;
            msg << "Palette::setNewPaletteFromMap: " << index << " not within [0, " << n << "]";
            fatalInternalError(__FILE__, 366, msg.str());
        }
        colors[index] = Color4f::fromPacked(packed);
    });
}
