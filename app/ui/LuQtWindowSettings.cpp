// The window's settings in group "LuQt" (geometry, maximized state, the auto-update
// and skip-review check boxes), the model's settings, and the save boxes' and
// collapsible boxes' own keys.
#include "LuQt.h"
#include "LuQt_p.h"

#include "AppSettings.h"
#include "BatchProcessingPage.h"
#include "BatchSettingsForm.h"
#include "CustomBitmapExportWidget.h"
#include "DragResultWidget.h"
#include "ExportOptionsWidget.h"
#include "LinkListWidget.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "QuickSaveWidget.h"
#include "ReviewPage.h"
#include "SettingsKeysBoxes.h"
#include "SettingsKeysWindow.h"
#include "StartPage.h"
#include "ToggleGroupBox.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

namespace Keys = SettingsKeys::Window;
namespace Boxes = SettingsKeys::Boxes;
// The part of the title strip that must lie on a screen for the user to grab the window.
constexpr int kGrabbableStrip = 40;

} // namespace

// Keeps the stored rectangle when a 40-pixel strip across its top overlaps an available area by at
// least min(80, width) pixels wide. Otherwise it moves the rectangle, at its own size, onto the
// area whose centre is nearest. Example: a rectangle 800x600 at (3000,100) with one area
// (0,0,1920x1040) overlaps nothing, so it moves to (1120,100).
QRect LuQt::placeOnScreen(const QRect& wanted, const QList<QRect>& availableAreas)
{
    // With no areas to test against, the stored rectangle cannot be judged and is returned as it
    // is.
    if (availableAreas.isEmpty())
        return wanted;
    const QRect strip(wanted.left(), wanted.top(), wanted.width(), kGrabbableStrip);
    for (const QRect& area : availableAreas) {
        const QRect seen = area.intersected(strip);
        // The required overlap falls to the window's full width when it is narrower than 80
        // pixels. A strip that only touches an area's edge has no height and does not count.
        if (seen.width() >= std::min(kGrabbableStrip * 2, wanted.width()) && seen.height() > 0)
            return wanted;
    }
    // Move it onto the area nearest to where it was stored, keeping its size.
    const QRect* best = &availableAreas.first();
    // A distance of -1 means no area has been measured yet, so the first area is always taken
    // before any comparison.
    qint64 bestDistance = -1;
    for (const QRect& area : availableAreas) {
        const QPoint d = area.center() - wanted.center();
        // Squared distances are compared without a square root. The products are taken in 64 bits
        // so that large coordinate differences cannot overflow an int.
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = &area;
        }
    }
    QRect placed = wanted;
    // QRect::right() is left + width - 1, so right() + 1 - width is the last left edge that keeps
    // the window inside. std::max keeps the upper bound at or above the lower one, which
    // std::clamp needs. A window wider than the area is therefore pinned to the area's left edge;
    // the same holds for y.
    const int x = std::clamp(wanted.left(), best->left(), std::max(best->left(), best->right() + 1 - wanted.width()));
    const int y = std::clamp(wanted.top(), best->top(), std::max(best->top(), best->bottom() + 1 - wanted.height()));
    placed.moveTopLeft(QPoint(x, y));
    return placed;
}

// Reads the window keys inside the group first, then hands the same store to the model and to each
// kind of box. The geometry is applied last, once all screens are known.
void LuQt::loadSettings()
{
    const std::unique_ptr<QSettings> opened = AppSettings::open();
    QSettings& store = *opened;
    store.beginGroup(Keys::group);
    QSize size = store.value(Keys::size, Keys::sizeDefault).toSize();
    // A stored size below the window's minimum is grown to it in each dimension.
    size = size.expandedTo(QSize(kMinimumWidth, kMinimumHeight));
    QPoint position = store.value(Keys::position, Keys::positionDefault).toPoint();
    // Negative coordinates are raised to 0 before placement; the screens are checked only
    // afterwards.
    position.setX(std::max(0, position.x()));
    position.setY(std::max(0, position.y()));
    const bool maximized = store.value(Keys::maximized, Keys::maximizedDefault).toBool();
    for (const CheckBoxSetting& setting : checkBoxSettings()) {
        const bool checked = store.value(setting.key, setting.byDefault).toBool();
        // The value is recorded even when the box does not exist, so saveSettings can write back
        // what was read.
        d->storedCheckBoxValues_.insert(setting.key, checked);
        if (setting.box)
            setting.box->setChecked(checked);
    }
    // The group is closed first, so the model and the boxes read from the store's top level.
    store.endGroup();
    d->model_->loadSettings(store);
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->loadSettings(store, prefix);
    for (const auto& [box, prefix] : bitmapExportBoxes())
        box->loadSettings(store, prefix);
    loadBoxStates(store);
    for (const auto& [box, prefix] : dragResultBoxes())
        box->loadSettings(store, prefix);

    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    // Only the screens' available geometry is tested, so a window hidden entirely behind the task
    // bar also counts as off screen.
    setGeometry(placeOnScreen(QRect(position, size), areas));
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void LuQt::saveSettings() const
{
    const std::unique_ptr<QSettings> opened = AppSettings::open();
    QSettings& store = *opened;
    store.beginGroup(Keys::group);
    // While the window is maximized, geometry() is the maximized frame; normalGeometry() keeps the
    // size and place to restore on the next start.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    store.setValue(Keys::size, normal.size());
    store.setValue(Keys::position, normal.topLeft());
    store.setValue(Keys::maximized, isMaximized());
    for (const CheckBoxSetting& setting : checkBoxSettings()) {
        // For a box that does not exist, the value read at load is written back, or the default if
        // nothing was read.
        const bool checked =
            setting.box ? setting.box->isChecked() : d->storedCheckBoxValues_.value(setting.key, setting.byDefault);
        store.setValue(setting.key, checked);
    }
    store.endGroup();
    // Saving follows the same order and the same group rules as loadSettings, so each part writes
    // where it later reads.
    d->model_->saveSettings(store);
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->saveSettings(store, prefix);
    for (const auto& [box, prefix] : bitmapExportBoxes())
        box->saveSettings(store, prefix);
    saveBoxStates(store);
    for (const auto& [box, prefix] : dragResultBoxes())
        box->saveSettings(store, prefix);
}

namespace {

// The basic and advanced result pages' boxes of one kind that exist, with their prefixes.
template <typename Box>
QList<std::pair<Box*, QString>> resultBoxes(Box* basic, const QString& basicPrefix, Box* advanced,
                                            const QString& advancedPrefix)
{
    // Missing boxes are left out, so the load and save loops can call every entry without checking
    // for null.
    QList<std::pair<Box*, QString>> boxes;
    if (basic)
        boxes.append({basic, basicPrefix});
    if (advanced)
        boxes.append({advanced, advancedPrefix});
    return boxes;
}

} // namespace

// The Quick Save boxes keep their state, format and folder under these prefixes.
QList<std::pair<QuickSaveWidget*, QString>> LuQt::quickSaveBoxes() const
{
    return resultBoxes(d->basicResultBoxes_->quickSave(), QString(Boxes::basicQuickSavePrefix),
                       d->advancedResultBoxes_->quickSave(), QString(Boxes::advancedQuickSavePrefix));
}

// The Bitmap Export boxes keep their state, format, folder and scale under these prefixes.
QList<std::pair<CustomBitmapExportWidget*, QString>> LuQt::bitmapExportBoxes() const
{
    return resultBoxes(d->basicResultBoxes_->bitmapExport(), QString(Boxes::basicBitmapExportPrefix),
                       d->advancedResultBoxes_->bitmapExport(), QString(Boxes::advancedBitmapExportPrefix));
}

// The Drag and Drop boxes keep their format and "Minimize on drag" under these prefixes.
QList<std::pair<DragResultWidget*, QString>> LuQt::dragResultBoxes() const
{
    return resultBoxes(d->basicResultBoxes_->dragResult(), QString(Boxes::basicDragResultPrefix),
                       d->advancedResultBoxes_->dragResult(), QString(Boxes::advancedDragResultPrefix));
}

QList<LuQt::CheckBoxSetting> LuQt::checkBoxSettings() const
{
    // The three auto-update boxes share one default. Any box here may be null; loadSettings and
    // saveSettings handle that case.
    return {{Keys::autoUpdatePalette, d->paletteAutoUpdateBox_, Keys::autoUpdateDefault},
            {Keys::autoUpdateSegmentation, d->segmentationAutoUpdateBox_, Keys::autoUpdateDefault},
            {Keys::autoUpdateContours, d->contoursAutoUpdateBox_, Keys::autoUpdateDefault},
            {Keys::skipReview, d->reviewPage_->skipBox(), Keys::skipReviewDefault}};
}

// Whether each collapsible box is open, under the box's own name in the window's store.
QList<std::pair<ToggleGroupBox*, QString>> LuQt::collapsibleBoxes() const
{
    // Boxes that do not exist appear here as null; loadBoxStates and saveBoxStates skip them.
    return {{d->startPage_->recentDirectories(), Boxes::recentDirectoriesBox},
            {d->startPage_->recentImages(), Boxes::recentImagesBox},
            {d->batchProcessingPage_->recentDirectories(), Boxes::batchRecentDirectoriesBox},
            {d->batchSettingsForm_->exportOptions(), Boxes::batchExportOptionsBox},
            {d->basicResultBoxes_->exportOptions(), Boxes::basicExportOptionsBox},
            {d->advancedResultBoxes_->exportOptions(), Boxes::advancedExportOptionsBox},
            {d->recentBasicSettingsWidget_, Boxes::recentBasicSettingsBox},
            {d->savedSettingsBox_, Boxes::savedSettingsBox},
            {d->batchSavedSettingsBox_, Boxes::batchSavedSettingsBox},
            {d->advancedResultBoxes_->saveSettingsBox(), Boxes::saveSettingsBox}};
}

void LuQt::loadBoxStates(QSettings& store)
{
    for (const auto& [box, name] : collapsibleBoxes()) {
        if (box)
            box->loadSettings(store, name);
    }
}

void LuQt::saveBoxStates(QSettings& store) const
{
    for (const auto& [box, name] : collapsibleBoxes()) {
        if (box)
            box->saveSettings(store, name);
    }
}
