#pragma once
// The main window's keys in the settings store (group "LuQt") with their defaults.
// Files written by earlier versions are read with these same names, so a name never
// changes.

#include <QLatin1String>
#include <QPoint>
#include <QSize>

namespace SettingsKeys::Window {

inline constexpr QLatin1StringView group{"LuQt"};
inline constexpr QLatin1StringView size{"size"};
inline constexpr QSize sizeDefault{890, 685};
inline constexpr QLatin1StringView position{"pos"};
inline constexpr QPoint positionDefault{100, 10};
inline constexpr QLatin1StringView maximized{"is_maximized"};
inline constexpr bool maximizedDefault = false;

// The auto-update check boxes (checked by default) and the review page's skip box.
inline constexpr QLatin1StringView autoUpdatePalette{"auto_palette"};
inline constexpr QLatin1StringView autoUpdateSegmentation{"auto_segment"};
inline constexpr QLatin1StringView autoUpdateContours{"auto_contour"};
inline constexpr bool autoUpdateDefault = true;
inline constexpr QLatin1StringView skipReview{"skip_trouble_shooting"};
inline constexpr bool skipReviewDefault = false;

} // namespace SettingsKeys::Window
