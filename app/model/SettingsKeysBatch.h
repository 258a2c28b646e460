#pragma once
// The batch list's keys in the settings store (group "LuQt::BatchModel"). The export
// folder's default is BatchModel::defaultExportDirectory(). Files written by earlier
// versions are read with these same names, so a name never changes.

#include <QLatin1String>

namespace SettingsKeys::Batch {

inline constexpr QLatin1StringView group{"LuQt::BatchModel"};
inline constexpr QLatin1StringView exportDirectory{"export_directory"};
inline constexpr QLatin1StringView exportFormat{"export_format"};
inline constexpr QLatin1StringView exportFormatDefault{"ai"};

} // namespace SettingsKeys::Batch
