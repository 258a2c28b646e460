#include "Palette.h"

#include "FatalError.h"

#include <sstream>

int32_t Palette::indexOf(uint32_t packed) const
{
    auto it = indexByColor.find(packed);
    return it == indexByColor.end() ? -1 : it->second;
}

int32_t Palette::indexForColor(uint32_t packed)
{
    auto it = indexByColor.find(packed);
    if (it != indexByColor.end() && it->second != -1)
        return it->second;
    const int32_t next = int32_t(indexByColor.size()) - (it != indexByColor.end() ? 1 : 0);
    indexByColor[packed] = next;
    return next;
}

void Palette::rebuildMap()
{
    indexByColor.clear();
    for (int32_t i = 0; i < colors.size; ++i)
        indexForColor(colors[i].toPacked(255.0f, 0.5f));
}

void Palette::setNewPaletteFromMap()
{
    const int32_t n = int32_t(indexByColor.size());
    colors.resize(n);
    for (const auto& [packed, index] : indexByColor) {
        if (index < 0 || index >= n) {
            std::ostringstream msg;
            msg << "Palette::setNewPaletteFromMap: " << index << " not within [0, " << n << "]";
            fatalInternalError(__FILE__, 366, msg.str());
        }
        colors[index] = Color4f::fromPacked(packed);
    }
}
