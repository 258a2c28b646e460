#pragma once
// The model's keys in the settings store (group "LuQt::MainModel") and the defaults
// of the keys that have one. Files written by earlier versions are read with these
// same names, so a name never changes.

#include <QLatin1String>

namespace SettingsKeys::Model {

inline constexpr QLatin1StringView group{"LuQt::MainModel"};

// The export modes.
inline constexpr QLatin1StringView cakeStackMode{"cake_stack_mode"};
inline constexpr int cakeStackModeDefault = 2;
inline constexpr QLatin1StringView epsCompatibilityMode{"eps_compatibility_mode"};
inline constexpr int epsCompatibilityModeDefault = 1;
inline constexpr QLatin1StringView shapeStrokingMode{"shape_stroking_mode"};
inline constexpr int shapeStrokingModeDefault = 1;
inline constexpr QLatin1StringView dxfMode{"dxf_mode"};
inline constexpr int dxfModeDefault = 2;

// The recent lists; the icon of recent file i is under fileIconPrefix + i.
inline constexpr QLatin1StringView recentDirectories{"mru_directories"};
inline constexpr QLatin1StringView recentFiles{"mru_files"};
inline constexpr QLatin1StringView recentFileDetails{"mru_file_details"};
inline constexpr QLatin1StringView recentFileIconPrefix{"mru_file_icon_"};
inline constexpr QLatin1StringView recentSaveDirectories{"mrs_directories"};

// How many recent basic and saved advanced settings follow in their own groups.
inline constexpr QLatin1StringView recentSettingsCount{"num_mcu_settings"};
inline constexpr QLatin1StringView savedAdvancedSettingsCount{"num_adv_settings"};

// Absent: the samples folder.
inline constexpr QLatin1StringView currentDirectory{"current_directory"};

} // namespace SettingsKeys::Model
