/*
 * Builds the Improve Result box from one static table and shows the items and remedy buttons that
 * fit given basic settings. Each table row becomes a hidden TroubleShootingItem tagged with its
 * id, with one button per remedy tagged with the remedy's value. A click comes back as the item
 * and the button tag and is re-emitted as remedyChosen, with both turned back into enums. An
 * item's index in items_ equals its id, which item() relies on. showRemediesFor chooses from image
 * category, quality, palette mode and recommended category.
 */
#include "TroubleShootingList.h"

#include "TroubleShootingItem.h"
#include "VectorizationSettings.h"

#include <QIcon>
#include <QVBoxLayout>

namespace {

using Item = TroubleShootingItemId;
using Remedy = TroubleShootingRemedy;

// The remedies' buttons: run again, pick the palette (two pictures), edit the result.
enum class RemedyIcon { Redo, Picker, PickerAlt, Pencil };

// Every RemedyIcon has a case; the empty icon is returned only for a value outside the enum.
QIcon icon(RemedyIcon kind)
{
    switch (kind) {
    case RemedyIcon::Redo: return QIcon(QStringLiteral(":/Resources/redo_dark.png"));
    case RemedyIcon::Picker: return QIcon(QStringLiteral(":/Resources/palette_picker.png"));
    case RemedyIcon::PickerAlt: return QIcon(QStringLiteral(":/Resources/palette_picker_alt.png"));
    case RemedyIcon::Pencil: return QIcon(QStringLiteral(":/Resources/pencil.png"));
    }
    return QIcon();
}

// One remedy button: its remedy value becomes the button's tag.
struct RemedyRow
{
    Remedy remedy;
    const char* text;
    RemedyIcon icon;
};

// An alert item is framed and always counts; the others end with a separator line.
struct ItemRow
{
    Item id;
    const char* title;
    const char* advice;
    bool alert;
    QList<RemedyRow> remedies;
};

} // namespace

TroubleShootingList::TroubleShootingList(QWidget* parent)
    : CustomGroupBox(tr("Improve Result"), parent)
{
    setObjectName(QStringLiteral("improve_result_box"));
    // In id order.
    static const QList<ItemRow> rows{
        {Item::SpotsBetweenBoundaries,
         QT_TR_NOOP("Spots between boundaries?"),
         QT_TR_NOOP("This can happen if your logo actually has blending along the boundaries."),
         true,
         {{Remedy::ItemCategory, QT_TR_NOOP("With Blending"), RemedyIcon::Redo}}},
        {Item::ExtremelyJaggedBoundaries,
         QT_TR_NOOP("Extremely jagged boundaries?"),
         QT_TR_NOOP("This can happen if your logo actually lacks blending along the boundaries."),
         true,
         {{Remedy::ItemCategory, QT_TR_NOOP("Without Blending"), RemedyIcon::Redo}}},
        {Item::ScanOrDrawing,
         QT_TR_NOOP("Scan or drawing?"),
         QT_TR_NOOP("Try 'logo with blending' and 'fixed colors' if photo doesn't produce a good result."),
         true,
         {{Remedy::ItemCategory, QT_TR_NOOP("With Blending and Palette"), RemedyIcon::Redo}}},
        {Item::JaggedBoundaries,
         QT_TR_NOOP("Jagged boundaries?"),
         QT_TR_NOOP("Choose a lower quality setting to get smoother boundaries."),
         false,
         {{Remedy::MediumQuality, QT_TR_NOOP("Smoother Boundaries (Medium)"), RemedyIcon::Redo},
          {Remedy::LowQuality, QT_TR_NOOP("Smoothest Boundaries (Low)"), RemedyIcon::Redo}}},
        {Item::NoisyResult,
         QT_TR_NOOP("Noisy result?"),
         QT_TR_NOOP("Is your result bumpy, irregular, or otherwise noisy?"),
         false,
         {{Remedy::PickColors, QT_TR_NOOP("Pick Colors"), RemedyIcon::PickerAlt},
          {Remedy::MediumQuality, QT_TR_NOOP("Less Noise (Medium)"), RemedyIcon::Redo},
          {Remedy::LowQuality, QT_TR_NOOP("Least Noise (Low)"), RemedyIcon::Redo}}},
        {Item::MissingColors,
         QT_TR_NOOP("Missing colors?"),
         QT_TR_NOOP("Pick more colors for the palette or use Flexible Colors."),
         false,
         {{Remedy::PickColors, QT_TR_NOOP("Change Palette"), RemedyIcon::PickerAlt},
          {Remedy::FlexibleColors, QT_TR_NOOP("Flexible Colors"), RemedyIcon::Picker}}},
        {Item::DetailsLost,
         QT_TR_NOOP("Details lost?"),
         QT_TR_NOOP("Choose a higher quality setting to get more details."),
         false,
         {{Remedy::HighQuality, QT_TR_NOOP("Most Detail (High)"), RemedyIcon::Redo},
          {Remedy::MediumQuality, QT_TR_NOOP("More Detail (Medium)"), RemedyIcon::Redo}}},
        {Item::TooMuchDetail,
         QT_TR_NOOP("Too much detail?"),
         QT_TR_NOOP("Choose a lower level-of-detail setting to get fewer details."),
         false,
         {{Remedy::MediumQuality, QT_TR_NOOP("Less Detail (Medium)"), RemedyIcon::Redo},
          {Remedy::LowQuality, QT_TR_NOOP("Least Detail (Low)"), RemedyIcon::Redo}}},
        {Item::SmallErrors,
         QT_TR_NOOP("Small errors?"),
         QT_TR_NOOP("You can easily touch up small defects much faster here than editing the saved vector result."),
         true,
         {{Remedy::EditResult, QT_TR_NOOP("&Edit Result"), RemedyIcon::Pencil}}},
    };
    // The table is static and built on the first construction. Its texts are only marked by
    // QT_TR_NOOP and are translated here by tr(), so each list shows the language current when it
    // is built.
    for (const ItemRow& row : rows) {
        // Row n must carry id n so that item(id) finds it: the first row must be id 0, the second
        // id 1.
        Q_ASSERT(int(row.id) == items_.size());
        auto* item = new TroubleShootingItem(int(row.id), tr(row.title), tr(row.advice), row.alert, this);
        for (const RemedyRow& remedy : row.remedies)
            item->addButton(int(remedy.remedy), tr(remedy.text), icon(remedy.icon));
        // Every item starts hidden. Only Small errors? is shown below, and showRemediesFor never
        // hides it.
        item->hide();
        item->setObjectName(QStringLiteral("troubleShootingItem%1").arg(items_.size()));
        contentLayout()->addWidget(item);
        items_.append(item);
        // The lambda turns the item's tag and the button's int tag back into the enums.
        connect(item, &TroubleShootingItem::buttonClicked, this, [this](TroubleShootingItem* sender, int button) {
            emit remedyChosen(Item(sender->tag()), Remedy(button));
        });
    }
    item(Item::SmallErrors)->show();
}

void TroubleShootingList::setRemedyVisible(TroubleShootingItemId id, TroubleShootingRemedy remedy, bool visible)
{
    item(id)->setButtonVisible(int(remedy), visible);
}

void TroubleShootingList::showRemediesFor(const VectorizationSettings& s)
{
    // Advanced mode leaves all items and buttons as they are.
    if (s.useAdvancedMode())
        return;
    const int c = s.imageCategory();
    const int q = s.imageQuality();
    const int m = s.paletteMode();
    const int r = s.recommendedImageCategory();

    // Only a mismatch shows these two. Recommended blended with flat chosen shows Spots, and the
    // reverse shows Extremely jagged. A matching or other category hides both.
    item(Item::SpotsBetweenBoundaries)->setVisible(r == LuImageCategoryLogoBlended && c == LuImageCategoryLogoFlat);
    item(Item::ExtremelyJaggedBoundaries)->setVisible(r == LuImageCategoryLogoFlat && c == LuImageCategoryLogoBlended);

    item(Item::DetailsLost)->setVisible(q != LuQualityHigh);
    // Buttons are set only for shown items, so a hidden item's buttons keep their last state. Low
    // quality offers High and Medium, Medium offers only High, and High hides the item.
    if (q != LuQualityHigh) {
        setRemedyVisible(Item::DetailsLost, Remedy::HighQuality, true);
        setRemedyVisible(Item::DetailsLost, Remedy::MediumQuality, q == LuQualityLow);
    }

    if (c != LuImageCategoryPhoto) {
        // Two colours or a fixed palette count as few colours. The advice then says to pick fewer,
        // and Missing colors? is shown.
        const bool few = m == LuPaletteModeTwoColors || m == LuPaletteModeFixed;
        const bool lower = q != LuQualityLow;
        TroubleShootingItem* noisy = item(Item::NoisyResult);
        if (few)
            noisy->setToolTipText(lower ? tr("Pick fewer colors for the palette or choose a lower quality setting "
                                             "to suppress noise more.")
                                        : tr("Pick fewer colors for the palette to suppress noise more."));
        else
            noisy->setToolTipText(lower ? tr("Pick the colors to use or choose a lower quality setting to suppress "
                                             "noise more.")
                                        : tr("Pick the colors to use to suppress noise more."));
        noisy->setVisible(true);
        // At Low quality no quality button is shown, Medium shows Low, and High shows Low and
        // Medium.
        setRemedyVisible(Item::NoisyResult, Remedy::LowQuality, q != LuQualityLow);
        setRemedyVisible(Item::NoisyResult, Remedy::MediumQuality, q == LuQualityHigh);
        item(Item::JaggedBoundaries)->setVisible(q != LuQualityLow);
        // Jagged boundaries? follows the same rule and is hidden at Low.
        if (q != LuQualityLow) {
            setRemedyVisible(Item::JaggedBoundaries, Remedy::LowQuality, true);
            setRemedyVisible(Item::JaggedBoundaries, Remedy::MediumQuality, q == LuQualityHigh);
        }
        item(Item::MissingColors)->setVisible(few);
        item(Item::ScanOrDrawing)->setVisible(false);
        item(Item::TooMuchDetail)->setVisible(false);
    } else {
        item(Item::JaggedBoundaries)->setVisible(false);
        item(Item::NoisyResult)->setVisible(false);
        item(Item::MissingColors)->setVisible(false);
        item(Item::ScanOrDrawing)->setVisible(true);
        item(Item::TooMuchDetail)->setVisible(q != LuQualityLow);
        if (q != LuQualityLow) {
            setRemedyVisible(Item::TooMuchDetail, Remedy::LowQuality, true);
            setRemedyVisible(Item::TooMuchDetail, Remedy::MediumQuality, q == LuQualityHigh);
        }
    }
}
