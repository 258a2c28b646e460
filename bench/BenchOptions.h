#pragma once
// The --category and --quality words the conversion and measuring tools share.

#include "LuTypes.h"

#include <string>

// auto, photo, logo-blended or logo-flat; false for any other word.
inline bool parseCategory(const std::string& s, int& category)
{
    if (s == "auto")
        category = LuImageCategoryAutoDetect;
    else if (s == "photo")
        category = LuImageCategoryPhoto;
    else if (s == "logo-blended")
        category = LuImageCategoryLogoBlended;
    else if (s == "logo-flat")
        category = LuImageCategoryLogoFlat;
    else
        return false;
    return true;
}

// high, medium or low; false for any other word.
inline bool parseQuality(const std::string& s, int& quality)
{
    if (s == "high")
        quality = LuQualityHigh;
    else if (s == "medium")
        quality = LuQualityMedium;
    else if (s == "low")
        quality = LuQualityLow;
    else
        return false;
    return true;
}
