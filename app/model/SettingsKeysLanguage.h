#pragma once
// The interface language's key in the settings store (group "Language"). Files
// written by earlier versions are read with this same name, so it never changes.

#include <QLatin1String>

namespace SettingsKeys::Language {

// The language's code (0 to 4, see LuStartup); absent, the system locale's.
inline constexpr QLatin1StringView code{"Language/code"};
inline constexpr int noCode = -1;

} // namespace SettingsKeys::Language
