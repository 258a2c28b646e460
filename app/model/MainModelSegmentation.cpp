// MainModel: segmentation editing. The view sends each pencil stroke segment, fill and
// zap as a ToolActionRecord; the edit is applied at once to the segmentation image (the
// controller's label colour buffer, which the view shows) and kept in the current
// settings' edit list for undo, redo, revert and replay. Undo does not store pictures:
// it copies the backup (the segmentation as the engine delivered it) back and replays
// the remaining edits. When the user moves on from the editing page the edited buffer
// is carried back into the engine's label map.
//
// Pixels are written in the buffer's own form, premultiplied ARGB. An edit's colour is
// the record's premultiplied floats, each turned into its byte as the engine does, so
// that a colour picked from the layer (shown straight) and painted back is the same
// value and joins the picked region. Edits wait for no task: while one runs (it may
// read or replace the buffer) they are refused.

#include "MainModel.h"

#include "EngineColor.h"
#include "LuController.h"
#include "ThreadManager.h"
#include "VectorizationSettings.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

double MainModel::colorDistance(QRgb a, QRgb b)
{
    const auto term = [](int from, int to) {
        const double d = (to - from) / 255.0;
        return d * d;
    };
    return term(qRed(a), qRed(b)) + term(qGreen(a), qGreen(b)) + term(qBlue(a), qBlue(b)) + term(qAlpha(a), qAlpha(b));
}

bool MainModel::insideSegmentation(int x, int y) const
{
    return segmentationPixels && x >= 0 && y >= 0 && x < segmentationWidth && y < segmentationHeight;
}

QRgb MainModel::segPixel(int x, int y) const
{
    QRgb value;
    std::memcpy(&value, segmentationPixels + 4 * (size_t(x) + size_t(segmentationWidth) * size_t(y)), 4);
    return value;
}

void MainModel::writeSegPixel(int x, int y, QRgb value)
{
    // Callers test the bounds first; a stray write would corrupt the engine's buffer.
    if (!insideSegmentation(x, y)) {
        qWarning("MainModel::setSegPixel: Indices out of bounds!");
        return;
    }
    std::memcpy(segmentationPixels + 4 * (size_t(x) + size_t(segmentationWidth) * size_t(y)), &value, 4);
}

void MainModel::setSegPixel(int x, int y, const QColor& color)
{
    writeSegPixel(x, y, EngineColor::toPixel(color));
}

bool MainModel::paintSegPixel(int x, int y, QRgb value, bool refresh)
{
    if (!insideSegmentation(x, y))
        return false;
    if (segPixel(x, y) == value)
        return false;
    writeSegPixel(x, y, value);
    if (refresh)
        refreshSegmentationPixmap();
    return true;
}

bool MainModel::drawSegLine(double startX, double startY, double endX, double endY, QRgb value)
{
    const auto inside = [this](double x, double y) {
        return x >= 0 && y >= 0 && x < segmentationWidth && y < segmentationHeight;
    };
    if (!segmentationPixels || !inside(startX, startY) || !inside(endX, endY))
        return false;
    const int x0 = int(startX);
    const int y0 = int(startY);
    if (x0 == int(endX) && y0 == int(endY))
        return paintSegPixel(x0, y0, value, true);

    // Four samples per pixel of length, from the start to the end inclusive.
    const int n = int(4.0 * std::hypot(endX - startX, endY - startY));
    bool changed = false;
    int lastX = -1;
    int lastY = -1;
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.0 : double(i) / double(n - 1);
        const int x = int(startX + t * (endX - startX));
        const int y = int(startY + t * (endY - startY));
        if (i > 0 && x == lastX && y == lastY)
            continue;
        lastX = x;
        lastY = y;
        changed = paintSegPixel(x, y, value, false) || changed;
    }
    refreshSegmentationPixmap();
    return changed;
}

bool MainModel::fillSegRegion(int x, int y, QRgb value, bool collect)
{
    if (!insideSegmentation(x, y))
        return false;
    const QRgb old = segPixel(x, y);
    if (old == value)
        return false;
    floodQueue.clear();
    neighbourColors.clear();
    floodQueue.append(x + y * segmentationWidth);
    writeSegPixel(x, y, value);
    // Four-neighbourhood: a fill never crosses a diagonal contact. With collect the queue
    // keeps every filled pixel and the colours bordering the region are gathered.
    for (qsizetype next = 0; next < floodQueue.size();) {
        const int index = floodQueue[next];
        const int px = index % segmentationWidth;
        const int py = index / segmentationWidth;
        const int neighbours[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (!insideSegmentation(nx, ny))
                continue;
            const QRgb seen = segPixel(nx, ny);
            if (seen == old) {
                writeSegPixel(nx, ny, value);
                floodQueue.append(nx + ny * segmentationWidth);
            } else if (collect && seen != value) {
                neighbourColors.insert(seen);
            }
        }
        if (collect)
            ++next;
        else
            floodQueue.removeFirst();
    }
    if (!collect)
        refreshSegmentationPixmap();
    return true;
}

// The zap paints its region in a marker first, so the marker must differ from every
// value of the layer: a region or neighbour of the marker's value would be skipped.
// Fully transparent pixels are 0, and premultiplied pixels never have a colour channel
// above alpha, so an alpha of 0 with white is free; the layer is searched to be sure.
QRgb MainModel::unusedSegValue() const
{
    const QRgb* begin = reinterpret_cast<const QRgb*>(segmentationPixels);
    const QRgb* end = begin + size_t(segmentationWidth) * size_t(segmentationHeight);
    QRgb marker = qRgba(255, 255, 255, 0);
    while (std::find(begin, end, marker) != end)
        --marker;
    return marker;
}

bool MainModel::zapSegRegion(int x, int y)
{
    if (!insideSegmentation(x, y))
        return false;
    const QRgb original = segPixel(x, y);
    if (!fillSegRegion(x, y, unusedSegValue(), true))
        return false;
    if (neighbourColors.empty()) {
        // A region that touches no other colour has nothing to merge into: it keeps
        // its colour, and the zap changes nothing.
        for (const int index : std::as_const(floodQueue))
            writeSegPixel(index % segmentationWidth, index / segmentationWidth, original);
        return false;
    }
    // Each pixel takes the bordering colour nearest to the image's own (flattened) pixel;
    // on a tie the smaller value, since the set is in ascending order.
    for (const int index : std::as_const(floodQueue)) {
        const int px = index % segmentationWidth;
        const int py = index / segmentationWidth;
        const QRgb seen = flattenedPixel(px, py);
        QRgb choice = *neighbourColors.begin();
        double best = colorDistance(choice, seen);
        for (const QRgb candidate : neighbourColors) {
            const double d = colorDistance(candidate, seen);
            if (d < best) {
                best = d;
                choice = candidate;
            }
        }
        writeSegPixel(px, py, choice);
    }
    refreshSegmentationPixmap();
    return true;
}

void MainModel::refreshSegmentationPixmap()
{
    segmentationPixmap = QPixmap::fromImage(segmentationImage, Qt::ColorOnly | Qt::ThresholdDither);
    segmentationItem.setPixmap(segmentationPixmap);
}

void MainModel::pushSegEdit(const ToolActionRecord& record)
{
    LuVectorizationSettings& s = currentSettings_->engineSettings();
    s.redoActions.clear();
    s.toolActions.push_back(record);
    emit undoStackChanged();
}

void MainModel::takeAction(ToolActionRecord record)
{
    takeAction(record, true);
}

void MainModel::takeAction(ToolActionRecord record, bool add)
{
    // The buffer belongs to a running task: an edit now could be overwritten or read half done.
    if (!threadManager_->isIdle())
        return;
    const QRgb value =
        EngineColor::toPixel(ArgbColor{record.color[0], record.color[1], record.color[2], record.color[3]});
    bool changed = false;
    switch (InputModeType(record.tool)) {
    case InputModeType::Pencil:
        // From the previous cursor position to the current one.
        changed = drawSegLine(record.x1, record.y1, record.x0, record.y0, value);
        break;
    case InputModeType::Fill: changed = fillSegRegion(record.x, record.y, value, false); break;
    case InputModeType::Zap: changed = zapSegRegion(record.x, record.y); break;
    default: break;
    }
    if (add && changed) {
        pushSegEdit(record);
        updateButtonStatus();
    }
}

void MainModel::undoSegEdit()
{
    LuVectorizationSettings& s = currentSettings_->engineSettings();
    if (!s.toolActions.empty() && threadManager_->isIdle()) {
        s.redoActions.insert(s.redoActions.begin(), s.toolActions.back());
        s.toolActions.pop_back();
        revertSegmentationShallow();
        replaySegEdits();
    }
    refreshSegmentationPixmap();
    updateButtonStatus();
    emit undoStackChanged();
}

void MainModel::redoSegEdit()
{
    LuVectorizationSettings& s = currentSettings_->engineSettings();
    if (!s.redoActions.empty() && threadManager_->isIdle()) {
        const ToolActionRecord record = s.redoActions.front();
        s.redoActions.erase(s.redoActions.begin());
        s.toolActions.push_back(record);
        takeAction(record, false);
    }
    refreshSegmentationPixmap();
    updateButtonStatus();
    emit undoStackChanged();
}

void MainModel::revertSegmentation()
{
    if (!threadManager_->isIdle())
        return;
    revertSegmentationShallow();
    // Every edit can be redone again, in the order in which it was first made.
    LuVectorizationSettings& s = currentSettings_->engineSettings();
    s.toolActions.insert(s.toolActions.end(), s.redoActions.begin(), s.redoActions.end());
    s.redoActions = s.toolActions;
    s.toolActions.clear();
    refreshSegmentationPixmap();
    updateButtonStatus();
    emit undoStackChanged();
}

void MainModel::applySegEdits()
{
    if (threadManager_->isIdle()) {
        controller_->applySegmentationEdits(currentSettings_->engineSettings());
        refreshControllerState();
    }
}

void MainModel::revertSegmentationShallow()
{
    if (segmentationPixels && segmentationBackup.sizeInBytes() == qsizetype(segmentationWidth) * segmentationHeight * 4)
        std::memcpy(segmentationPixels, segmentationBackup.constBits(), size_t(segmentationBackup.sizeInBytes()));
}

void MainModel::replaySegEdits()
{
    // A copy: replaying reads the list that takeAction would otherwise change.
    const std::vector<ToolActionRecord> edits = currentSettings_->engineSettings().toolActions;
    for (const ToolActionRecord& record : edits)
        takeAction(record, false);
}
