// The resource collection: every picture the application's sources name resolves
// under ":/Resources/" and draws something; the collection holds exactly the
// program's list of pictures, each drawing something; the batch tiles' pictures
// fit their tiles; the choice pictures fill the choice button's icon frame without
// being cut by its rounded corners or repeated across it, and their switched-off
// looks are grey versions of the same drawing; the tool cursors have their tip on
// the hot spot the image view gives them.
#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "ContentManager.h"

namespace {

// The choice button's icon label is 104 x 92 with a one-pixel border; its
// background picture is laid over the 102 x 90 inside, from the top-left corner,
// and repeats across whatever it leaves uncovered. The corners are rounded.
constexpr int kFrameWidth = 104;
constexpr int kFrameHeight = 92;
constexpr int kInsideWidth = 102;
constexpr int kInsideHeight = 90;
constexpr int kCornerRadius = 10;

// Every picture the program's resource collection holds, by name.
const char* const kPictures[] = {
    "1downarrow.png",
    "1downarrow_small.png",
    "1leftarrow.png",
    "1rightarrow.png",
    "1rightarrow_small.png",
    "1uparrow.png",
    "2downarrow.png",
    "2rightarrow.png",
    "2uparrow.png",
    "about_button.png",
    "add_color.png",
    "add_palette_button.png",
    "adv_anti_aliasing_mode.png",
    "adv_color_clustering.png",
    "adv_complexity.png",
    "adv_contour_anti_aliasing.png",
    "adv_contour_auto_update.png",
    "adv_contour_detect_sharp_corners.png",
    "adv_curve_complexity.png",
    "adv_fast_forward.png",
    "adv_min_num_pixels.png",
    "adv_play.png",
    "adv_save_settings.png",
    "adv_save_settings_delete.png",
    "adv_save_settings_open.png",
    "adv_save_settings_rename.png",
    "adv_smoothness_slider.png",
    "adv_use_color_clustering.png",
    "arrow-left.png",
    "arrow-right.png",
    "back_button.png",
    "basic_interface.png",
    "basic_interface_icon.png",
    "bitmap_save.png",
    "bitmap_save_open.png",
    "browse_mru.png",
    "browse_msr_button.png",
    "bullet.png",
    "cancel_button.png",
    "cancelling_button.png",
    "check_for_update.png",
    "checker.png",
    "checkmark.png",
    "clipboard_no_image.png",
    "clipboard_too_large.png",
    "clock.png",
    "colorpicker.png",
    "control_panel.png",
    "control_panel_icon.png",
    "corner.png",
    "custom_palette.png",
    "delete_color.png",
    "destroy_base.png",
    "destroy_click.png",
    "destroy_hover.png",
    "dice.png",
    "divide_and_conquer.png",
    "down.png",
    "download.png",
    "drag_and_drop_help_icon.png",
    "drag_and_drop_icon.png",
    "drag_and_drop_target.png",
    "drag_result.png",
    "editclear.png",
    "editpaste.png",
    "editpaste_disabled.png",
    "editpaste_icon.png",
    "editpaste_with_image.png",
    "editpaste_with_large_image.png",
    "fileopen.png",
    "filesave-2.0.png",
    "filesave-2.0_disabled.png",
    "filesaveas.png",
    "fill.png",
    "fitzoom.png",
    "fixed_palette_alt.png",
    "fixed_palette_icon.png",
    "flag_un.png",
    "flag_us.png",
    "flatten_color_widget_eye_dropper_button.png",
    "flatten_color_widget_select_color_button.png",
    "flatten_custom_color.png",
    "flatten_to_color.png",
    "flatten_to_custom_icon.png",
    "flatten_to_transparent.png",
    "flatten_to_white_icon.png",
    "flexible_palette_alt.png",
    "flexible_palette_icon.png",
    "flip_down.png",
    "flip_up.png",
    "flip_up_double.png",
    "flip_up_single.png",
    "folder_open.png",
    "folder_open_icon.png",
    "formats_button.png",
    "gears.png",
    "go_button.png",
    "go_button_icon.png",
    "hand.png",
    "hand_gripping.png",
    "hotsync.png",
    "image_icon.png",
    "image_icon_broken.png",
    "kill.png",
    "layers_bitmap_checkbox.png",
    "layers_fills_checkbox.png",
    "layers_frame.png",
    "layers_frame_with_segments.png",
    "layers_segmentation_checkbox.png",
    "leave_transparent_icon.png",
    "left.png",
    "logo_aa_complexity_low.png",
    "logo_aa_complexity_medium.png",
    "logo_aa_high_icon.png",
    "logo_aa_icon.png",
    "logo_aa_low_icon.png",
    "logo_aa_medium_icon.png",
    "logo_complexity_low.png",
    "logo_complexity_medium.png",
    "logo_high_icon.png",
    "logo_icon.png",
    "logo_low_icon.png",
    "logo_medium_icon.png",
    "luar.png",
    "lumetra.png",
    "mac_check_checked_disabled.png",
    "mac_check_checked_nopress.png",
    "mac_check_checked_press.png",
    "mac_check_unchecked_disabled.png",
    "mac_check_unchecked_nopress.png",
    "mac_check_unchecked_press.png",
    "mac_radio_checked_disabled.png",
    "mac_radio_checked_nopress.png",
    "mac_radio_checked_press.png",
    "mac_radio_unchecked_disabled.png",
    "mac_radio_unchecked_nopress.png",
    "mac_radio_unchecked_press.png",
    "mac_scroll_down_nopress.png",
    "mac_scroll_down_press.png",
    "mac_scroll_groove_bottom.png",
    "mac_scroll_groove_middle.png",
    "mac_scroll_groove_top.png",
    "mac_scroll_handle.png",
    "mac_scroll_up_nopress.png",
    "mac_scroll_up_press.png",
    "mac_slider_handle_nopress.png",
    "mac_slider_handle_press.png",
    "navigation_frame.png",
    "next_button.png",
    "open-folder.png",
    "open_in_explorer.png",
    "palette_add_button.png",
    "palette_del_button.png",
    "palette_generation.png",
    "palette_list_widget.png",
    "palette_picker.png",
    "palette_picker_alt.png",
    "palette_sel_button.png",
    "palette_selection_mode.png",
    "palette_widget.png",
    "pencil.png",
    "photo_complexity_high.png",
    "photo_complexity_low.png",
    "photo_complexity_medium.png",
    "photo_high_icon.png",
    "photo_low_icon.png",
    "photo_medium_icon.png",
    "photograph_icon.png",
    "pinched.png",
    "play.png",
    "play_green.png",
    "player_end_green.png",
    "player_start.png",
    "question_mark.png",
    "quick_save.png",
    "quick_save_open.png",
    "quick_save_save_button.png",
    "recent_basic_settings.png",
    "recent_basic_settings_open.png",
    "recent_directories.png",
    "recent_directories_open.png",
    "recent_images.png",
    "recent_images_open.png",
    "recenter.png",
    "recommended_button.png",
    "redo-small.png",
    "redo_dark.png",
    "reset.png",
    "reset_button.png",
    "reset_everything.png",
    "revert_button.png",
    "review_icon.png",
    "right.png",
    "save_as_icon.png",
    "saved_advanced_settings.png",
    "saved_advanced_settings_open.png",
    "scale_to_window.png",
    "segedit_color_picker_view.png",
    "segedit_fill_button.png",
    "segedit_frame.png",
    "segedit_pan_button.png",
    "segedit_pencil_button.png",
    "segedit_picker_button.png",
    "segedit_redo_button.png",
    "segedit_reset_button.png",
    "segedit_undo_button.png",
    "segedit_zap_button.png",
    "selected_and_recommended_button.png",
    "selected_button.png",
    "slider_frame.png",
    "splash.png",
    "start_page_button.png",
    "transparency_anti_aliasing.png",
    "trouble_shooting_button.png",
    "tsi_details_lost.png",
    "tsi_missing_colors.png",
    "tsi_noisy.png",
    "tsi_not_logo.png",
    "tsi_not_logo_aa.png",
    "tsi_not_smooth.png",
    "tsi_scan_or_drawing.png",
    "tsi_small_errors.png",
    "tsi_too_much_details.png",
    "two_color_icon.png",
    "two_color_image.png",
    "type_logo.png",
    "type_logo_aa.png",
    "type_photo.png",
    "undo-small.png",
    "undo_dark.png",
    "up.png",
    "update_button.png",
    "vector_flip_down.png",
    "vector_flip_up.png",
    "vectorgfx.png",
    "vectorgfx_disabled.png",
    "vectorgfx_icon.png",
    "view_double.png",
    "view_single.png",
    "view_text.png",
    "wpi_batch.png",
    "wpi_folder_open_plus.png",
    "wpi_open_in_explorer.png",
    "wpi_single_image.png",
    "zap_demo.png",
    "zoom_button_to_fit.png",
    "zoom_button_to_home.png",
};

// The pictures drawn for the choice button's icon frame: the choices of the
// wizard's pages, their switched-off looks and their second looks.
const char* const kChoicePictures[] = {
    "folder_open.png",
    "editpaste.png",
    "editpaste_disabled.png",
    "wpi_batch.png",
    "wpi_folder_open_plus.png",
    "wpi_open_in_explorer.png",
    "go_button.png",
    "basic_interface.png",
    "control_panel.png",
    "type_photo.png",
    "type_logo_aa.png",
    "type_logo.png",
    "flatten_to_transparent.png",
    "flatten_to_color.png",
    "photo_complexity_high.png",
    "photo_complexity_medium.png",
    "photo_complexity_low.png",
    "logo_aa_complexity_medium.png",
    "logo_aa_complexity_low.png",
    "logo_complexity_medium.png",
    "logo_complexity_low.png",
    "two_color_image.png",
    "fixed_palette_alt.png",
    "flexible_palette_alt.png",
    "filesave-2.0.png",
    "filesave-2.0_disabled.png",
    "checkmark.png",
    "photograph_icon.png",
    "photo_high_icon.png",
    "photo_medium_icon.png",
    "photo_low_icon.png",
    "logo_icon.png",
    "logo_aa_icon.png",
    "logo_high_icon.png",
    "logo_medium_icon.png",
    "logo_low_icon.png",
    "logo_aa_high_icon.png",
    "logo_aa_medium_icon.png",
    "logo_aa_low_icon.png",
    "two_color_icon.png",
    "fixed_palette_icon.png",
    "flexible_palette_icon.png",
    "basic_interface_icon.png",
    "control_panel_icon.png",
    "go_button_icon.png",
    "folder_open_icon.png",
    "editpaste_icon.png",
    "editpaste_with_image.png",
    "editpaste_with_large_image.png",
    "wpi_single_image.png",
    "leave_transparent_icon.png",
    "flatten_to_white_icon.png",
    "flatten_to_custom_icon.png",
    "transparency_anti_aliasing.png",
    "review_icon.png",
    "save_as_icon.png",
    "drag_and_drop_icon.png",
    "custom_palette.png",
    "palette_selection_mode.png",
    "palette_generation.png",
};

// The image view's tool cursors and the pixel each one acts on (its hot spot).
struct ToolCursor
{
    const char* name;
    QPoint hotSpot;
};
const ToolCursor kToolCursors[] = {
    {"colorpicker.png", {0, 21}},
    {"fill.png", {3, 20}},
    {"pencil.png", {2, 20}},
    {"divide_and_conquer.png", {3, 19}},
};
constexpr int kCursorSize = 32;

// Every PNG file in the collection, found by walking its folder.
QSet<QString> picturesInTheCollection()
{
    QSet<QString> found;
    QDirIterator it(QStringLiteral(":/Resources"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(QDir(QStringLiteral(":/Resources")).relativeFilePath(it.next()));
    return found;
}

// Every ":/Resources/NAME.png" written in the application's sources.
QStringList picturesNamedInSources()
{
    static const QRegularExpression name(QStringLiteral(R"(:/Resources/([A-Za-z0-9_.\-]+\.png))"));
    QSet<QString> names;
    QDirIterator it(QStringLiteral(LUAR_APP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : name.globalMatch(text))
            names.insert(m.captured(1));
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Share of the picture's pixels that are more than half opaque.
double opaqueShare(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) > 127;
    return double(opaque) / (argb.width() * argb.height());
}

// The first pixel of `rect` (clipped to the picture) that is not fully transparent.
std::optional<QPoint> firstVisiblePixel(const QImage& argb, const QRect& rect)
{
    const QRect r = rect & argb.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return QPoint(x, y);
    return std::nullopt;
}

// Whether (x, y) of the frame's inside falls outside its rounded corners.
bool cutByCorner(int x, int y)
{
    const int r = kCornerRadius - 1; // the border takes one pixel of the radius
    const int cx = x < r ? r : (x >= kInsideWidth - r ? kInsideWidth - 1 - r : x);
    const int cy = y < r ? r : (y >= kInsideHeight - r ? kInsideHeight - 1 - r : y);
    const double dx = x + 0.5 - (cx + 0.5), dy = y + 0.5 - (cy + 0.5);
    return dx * dx + dy * dy > double(r) * r;
}

// Channel spread of a pixel: 0 for a grey, large for a vivid colour.
int chroma(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesResolve_data();
    void picturesResolve();
    void everyPictureTheSourcesNameDrawsSomething();
    void theCollectionHoldsEveryListedPictureAndNoOther();
    void choicePicturesTakeTheWholeFrame();
    void toolCursorsHaveTheirTipOnTheHotSpot_data();
    void toolCursorsHaveTheirTipOnTheHotSpot();
    void choicePicturesFitTheIconFrame_data();
    void choicePicturesFitTheIconFrame();
    void differentChoicesShowDifferentPictures();
    void switchedOffLooksAreGreyCopies_data();
    void switchedOffLooksAreGreyCopies();
};

void ResourcesTest::picturesResolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxSide");
    // The batch tiles: placeholder and broken thumbnail fit the 100 x 100 box,
    // the delete button sits in the tile's corner.
    QTest::newRow("placeholder") << ":/Resources/image_icon.png" << 100;
    QTest::newRow("broken") << ":/Resources/image_icon_broken.png" << 100;
    QTest::newRow("delete normal") << ":/Resources/destroy_base.png" << 32;
    QTest::newRow("delete hover") << ":/Resources/destroy_hover.png" << 32;
    QTest::newRow("delete pressed") << ":/Resources/destroy_click.png" << 32;
}

void ResourcesTest::picturesResolve()
{
    QFETCH(QString, path);
    QFETCH(int, maxSide);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() > 0 && image.width() <= maxSide);
    QVERIFY(image.height() > 0 && image.height() <= maxSide);
    QVERIFY(image.hasAlphaChannel());
}

void ResourcesTest::everyPictureTheSourcesNameDrawsSomething()
{
    const QStringList names = picturesNamedInSources();
    // The scan itself must have found the sources: the window icon is always named.
    QVERIFY2(names.contains(QStringLiteral("luar.png")), qPrintable(names.join(' ')));

    QStringList missing, blank;
    for (const QString& name : names) {
        const QImage image(QStringLiteral(":/Resources/") + name);
        if (image.isNull())
            missing << name;
        else if (opaqueShare(image) < 0.01)
            blank << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources: ") + missing.join(' ')));
    QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("nothing drawn: ") + blank.join(' ')));
}

void ResourcesTest::theCollectionHoldsEveryListedPictureAndNoOther()
{
    const QSet<QString> found = picturesInTheCollection();
    QSet<QString> listed;
    QStringList missing, blank;
    for (const char* name : kPictures) {
        listed.insert(QString::fromLatin1(name));
        if (!found.contains(QString::fromLatin1(name))) {
            missing << name;
            continue;
        }
        // Loads as a picture and draws something: not empty, not all see-through.
        const QImage image(QStringLiteral(":/Resources/") + name);
        if (image.isNull() || opaqueShare(image) < 0.01)
            blank << name;
    }
    QCOMPARE(listed.size(), int(std::size(kPictures))); // the list names no picture twice
    QStringList extra(found.begin(), found.end());
    extra.removeIf([&](const QString& name) { return listed.contains(name); });
    extra.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources: ") + missing.join(' ')));
    QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("nothing drawn: ") + blank.join(' ')));
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not on the list: ") + extra.join(' ')));
}

void ResourcesTest::choicePicturesTakeTheWholeFrame()
{
    // A choice picture covers the frame's inside exactly: smaller, it would repeat;
    // larger, the frame would cut it off.
    QStringList wrong;
    for (const char* name : kChoicePictures) {
        const QImage image(QStringLiteral(":/Resources/") + name);
        if (image.size() != QSize(kInsideWidth, kInsideHeight))
            wrong << QStringLiteral("%1 %2x%3").arg(name).arg(image.width()).arg(image.height());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void ResourcesTest::toolCursorsHaveTheirTipOnTheHotSpot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("hotSpot");
    for (const ToolCursor& cursor : kToolCursors)
        QTest::newRow(cursor.name) << QStringLiteral(":/Resources/") + cursor.name << cursor.hotSpot;
}

void ResourcesTest::toolCursorsHaveTheirTipOnTheHotSpot()
{
    QFETCH(QString, path);
    QFETCH(QPoint, hotSpot);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(kCursorSize, kCursorSize));

    // The hot spot lies on the drawing or right beside it ...
    bool touches = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = hotSpot + QPoint(dx, dy);
            touches |= image.rect().contains(p) && qAlpha(image.pixel(p)) > 127;
        }
    QVERIFY2(touches, "nothing drawn at the hot spot");

    // ... at the tool's tip: every tool points down to the left, so of all the
    // drawing's pixels the one nearest the lower left corner is the tip.
    QPoint tip(-1, -1);
    int best = std::numeric_limits<int>::max();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int d = x * x + (image.height() - 1 - y) * (image.height() - 1 - y);
            if (qAlpha(image.pixel(x, y)) > 127 && d < best) {
                best = d;
                tip = QPoint(x, y);
            }
        }
    QVERIFY2(std::abs(tip.x() - hotSpot.x()) <= 2 && std::abs(tip.y() - hotSpot.y()) <= 2,
             qPrintable(QStringLiteral("tip at %1,%2").arg(tip.x()).arg(tip.y())));
}

void ResourcesTest::choicePicturesFitTheIconFrame_data()
{
    QTest::addColumn<QString>("path");
    ContentManager content;
    QSet<QString> seen;
    for (int id = 0; id < content.pageCount(); ++id)
        for (const WizardChoice& choice : content.page(WizardPageIdType(id))->choices)
            if (!seen.contains(choice.icon)) {
                seen.insert(choice.icon);
                QTest::newRow(qPrintable(choice.icon)) << choice.icon;
            }
    for (const char* name : kChoicePictures) {
        const QString path = QStringLiteral(":/Resources/") + name;
        if (!seen.contains(path)) {
            seen.insert(path);
            QTest::newRow(qPrintable(path)) << path;
        }
    }
}

void ResourcesTest::choicePicturesFitTheIconFrame()
{
    QFETCH(QString, path);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY2(image.width() <= kFrameWidth && image.height() <= kFrameHeight,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    // A real picture, not a few stray marks.
    QVERIFY2(opaqueShare(image) > 0.15, qPrintable(QString::number(opaqueShare(image))));

    // A picture narrower or lower than the inside repeats its left columns or top
    // rows in the strip it leaves; that strip must be see-through.
    if (const int strip = kInsideWidth - image.width(); strip > 0) {
        if (const auto p = firstVisiblePixel(image, QRect(0, 0, strip, image.height())))
            QFAIL(qPrintable(QStringLiteral("repeats at the right: pixel %1,%2").arg(p->x()).arg(p->y())));
    }
    if (const int strip = kInsideHeight - image.height(); strip > 0) {
        if (const auto p = firstVisiblePixel(image, QRect(0, 0, image.width(), strip)))
            QFAIL(qPrintable(QStringLiteral("repeats at the bottom: pixel %1,%2").arg(p->x()).arg(p->y())));
    }

    // Nothing but the faint edge of a soft shadow where the rounded corners cut
    // the picture off.
    for (int y = 0; y < std::min(image.height(), kInsideHeight); ++y)
        for (int x = 0; x < std::min(image.width(), kInsideWidth); ++x)
            if (cutByCorner(x, y) && qAlpha(image.pixel(x, y)) > 40)
                QFAIL(qPrintable(QStringLiteral("cut by a corner: pixel %1,%2 (alpha %3)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(qAlpha(image.pixel(x, y)))));
}

void ResourcesTest::differentChoicesShowDifferentPictures()
{
    // Two choices may share a picture only by naming the same file; two names
    // that draw the same image are a copy left in place of a drawing.
    ContentManager content;
    QMap<QString, QImage> images;
    for (int id = 0; id < content.pageCount(); ++id)
        for (const WizardChoice& choice : content.page(WizardPageIdType(id))->choices)
            images.insert(choice.icon, QImage(choice.icon).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(images.size() >= 20);
    const QStringList names = images.keys();
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(images[names[i]] != images[names[j]], qPrintable(names[i] + " == " + names[j]));
}

void ResourcesTest::switchedOffLooksAreGreyCopies_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("switchedOff");
    QTest::newRow("paste") << ":/Resources/editpaste.png"
                           << ":/Resources/editpaste_disabled.png";
    QTest::newRow("save") << ":/Resources/filesave-2.0.png"
                          << ":/Resources/filesave-2.0_disabled.png";
    QTest::newRow("drag me") << ":/Resources/vectorgfx.png"
                             << ":/Resources/vectorgfx_disabled.png";
}

void ResourcesTest::switchedOffLooksAreGreyCopies()
{
    QFETCH(QString, normal);
    QFETCH(QString, switchedOff);
    const QImage on = QImage(normal).convertToFormat(QImage::Format_ARGB32);
    const QImage off = QImage(switchedOff).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!on.isNull() && !off.isNull());
    // The same drawing: same size, and nearly every pixel covered in one is covered in the other.
    QCOMPARE(off.size(), on.size());
    qint64 differentCover = 0, vivid = 0, covered = 0;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            const QRgb a = on.pixel(x, y), b = off.pixel(x, y);
            differentCover += std::abs(qAlpha(a) - qAlpha(b)) > 64;
            if (qAlpha(a) > 127) {
                ++covered;
                vivid += chroma(a) > 60;
            }
            // The switched-off look has no colour left in it.
            if (qAlpha(b) > 0)
                QVERIFY2(chroma(b) <= 12, qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY2(differentCover < on.width() * on.height() / 100, qPrintable(QString::number(differentCover)));
    // ... while the normal look is in colour, so the two can be told apart.
    QVERIFY2(vivid > covered / 10, qPrintable(QStringLiteral("%1 of %2").arg(vivid).arg(covered)));
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
