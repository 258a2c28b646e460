#pragma once
// The keys the side bar's boxes keep in the settings store. A collapsible box keeps
// whether it is open in its own group, toggleGroupPrefix + its name; the save boxes
// keep their choices in top-level keys, their prefix + the key. Each box's name or
// prefix is here too. Files written by earlier versions are read with these same
// names, so a name never changes.

#include <QLatin1String>

namespace SettingsKeys::Boxes {

// Collapsible boxes.
inline constexpr QLatin1StringView toggleGroupPrefix{"LuQt::MainModel::ToggleGroupBox:"};
inline constexpr QLatin1StringView expanded{"/expanded"};
inline constexpr bool expandedDefault = false;

inline constexpr QLatin1StringView recentDirectoriesBox{"most_recent_dirs_widget"};
inline constexpr QLatin1StringView recentImagesBox{"most_recent_files_widget"};
inline constexpr QLatin1StringView batchRecentDirectoriesBox{"batch_most_recent_dirs_widget"};
inline constexpr QLatin1StringView batchExportOptionsBox{"batch_export_options_widget"};
inline constexpr QLatin1StringView basicExportOptionsBox{"classic_export_options_widget"};
inline constexpr QLatin1StringView advancedExportOptionsBox{"adv_export_options_widget"};
inline constexpr QLatin1StringView recentBasicSettingsBox{"mru_settings_widget"};
inline constexpr QLatin1StringView savedSettingsBox{"adv_settings_toggle_widget"};
inline constexpr QLatin1StringView batchSavedSettingsBox{"batch_adv_settings_toggle_widget"};
inline constexpr QLatin1StringView saveSettingsBox{"adv_save_settings_container"};

// Quick Save and Bitmap Export boxes: the format and the folder (none stored: the
// first format, the working directory); the bitmap boxes add the scale.
inline constexpr QLatin1StringView basicQuickSavePrefix{"classic_quick_save_widget"};
inline constexpr QLatin1StringView advancedQuickSavePrefix{"adv_quick_save_widget"};
inline constexpr QLatin1StringView basicBitmapExportPrefix{"bitmap_size_widget"};
inline constexpr QLatin1StringView advancedBitmapExportPrefix{"adv_bitmap_size_widget"};
inline constexpr QLatin1StringView extension{"extension"};
inline constexpr QLatin1StringView directory{"directory"};
inline constexpr QLatin1StringView scale{"scale"};
inline constexpr double scaleDefault = 1.0;

// Drag and Drop boxes: the format (as above) and "Minimize on drag".
inline constexpr QLatin1StringView basicDragResultPrefix{"classic_drag_result"};
inline constexpr QLatin1StringView advancedDragResultPrefix{"adv_drag_result"};
inline constexpr QLatin1StringView minimizeOnDrag{"minimize_on_drag"};
inline constexpr bool minimizeOnDragDefault = true;

} // namespace SettingsKeys::Boxes
