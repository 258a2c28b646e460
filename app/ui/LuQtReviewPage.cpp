// The review page ("Review Result"): the "Improve Result" box with the troubleshooting
// items, of which the window shows the ones that fit the current basic settings, above
// a stretch and the box that skips the page next time.
#include "LuQt.h"

#include "CustomGroupBox.h"
#include "MainModel.h"
#include "TroubleShootingItem.h"
#include "VectorizationSettings.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QIcon>
#include <QVBoxLayout>

namespace {

// The remedies' buttons: run again, pick the palette, edit the segmentation.
QIcon redoIcon() { return QIcon(QStringLiteral(":/Resources/redo_dark.png")); }
QIcon pickerIcon() { return QIcon(QStringLiteral(":/Resources/palette_picker.png")); }
QIcon pickerAltIcon() { return QIcon(QStringLiteral(":/Resources/palette_picker_alt.png")); }
QIcon pencilIcon() { return QIcon(QStringLiteral(":/Resources/pencil.png")); }

} // namespace

void LuQt::buildReviewPage()
{
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ReviewResult);
    area->addSpacing(6);
    auto* improve = new CustomGroupBox(tr("Improve Result"), page(WizardPageIdType::ReviewResult));
    improve->setObjectName(QStringLiteral("improve_result_box"));
    buildTroubleShootingItems(improve->contentLayout());
    area->addWidget(improve);
    area->addStretch(1);
    skipReviewBox_ = new QCheckBox(tr("Skip this page next time"), centralWidget_);
    skipReviewBox_->setObjectName(QStringLiteral("skipReviewBox"));
    skipReviewBox_->setToolTip(tr("You can always get back to it from the Export Result page"));
    area->addWidget(skipReviewBox_);
}

// Item ids equal their places in the list; "Small errors?" is the one always shown.
void LuQt::buildTroubleShootingItems(QVBoxLayout* layout)
{
    auto* spots = new TroubleShootingItem(
        0, tr("Spots between boundaries?"),
        tr("This can happen if your logo actually has blending along the boundaries."), true, this);
    spots->addButton(0, tr("With Blending"), redoIcon());
    addTroubleShootingItem(layout, spots);

    auto* jagged = new TroubleShootingItem(
        1, tr("Extremely jagged boundaries?"),
        tr("This can happen if your logo actually lacks blending along the boundaries."), true, this);
    jagged->addButton(0, tr("Without Blending"), redoIcon());
    addTroubleShootingItem(layout, jagged);

    auto* scan = new TroubleShootingItem(
        2, tr("Scan or drawing?"),
        tr("Try 'logo with blending' and 'fixed colors' if photo doesn't produce a good result."), true, this);
    scan->addButton(0, tr("With Blending and Palette"), redoIcon());
    addTroubleShootingItem(layout, scan);

    auto* lessJagged = new TroubleShootingItem(3, tr("Jagged boundaries?"),
                                               tr("Choose a lower quality setting to get smoother boundaries."),
                                               false, this);
    lessJagged->addButton(2, tr("Smoother Boundaries (Medium)"), redoIcon());
    lessJagged->addButton(3, tr("Smoothest Boundaries (Low)"), redoIcon());
    addTroubleShootingItem(layout, lessJagged);

    auto* noisy = new TroubleShootingItem(4, tr("Noisy result?"),
                                          tr("Is your result bumpy, irregular, or otherwise noisy?"), false, this);
    noisy->addButton(4, tr("Pick Colors"), pickerAltIcon());
    noisy->addButton(2, tr("Less Noise (Medium)"), redoIcon());
    noisy->addButton(3, tr("Least Noise (Low)"), redoIcon());
    addTroubleShootingItem(layout, noisy);

    auto* missing = new TroubleShootingItem(5, tr("Missing colors?"),
                                            tr("Pick more colors for the palette or use Flexible Colors."), false,
                                            this);
    missing->addButton(4, tr("Change Palette"), pickerAltIcon());
    missing->addButton(5, tr("Flexible Colors"), pickerIcon());
    addTroubleShootingItem(layout, missing);

    auto* lost = new TroubleShootingItem(6, tr("Details lost?"),
                                         tr("Choose a higher quality setting to get more details."), false, this);
    lost->addButton(1, tr("Most Detail (High)"), redoIcon());
    lost->addButton(2, tr("More Detail (Medium)"), redoIcon());
    addTroubleShootingItem(layout, lost);

    auto* tooMuch = new TroubleShootingItem(
        7, tr("Too much detail?"), tr("Choose a lower level-of-detail setting to get fewer details."), false, this);
    tooMuch->addButton(2, tr("Less Detail (Medium)"), redoIcon());
    tooMuch->addButton(3, tr("Least Detail (Low)"), redoIcon());
    addTroubleShootingItem(layout, tooMuch);

    auto* smallErrors = new TroubleShootingItem(
        8, tr("Small errors?"),
        tr("You can easily touch up small defects much faster here than editing the saved vector result."), true,
        this);
    smallErrors->addButton(6, tr("&Edit Result"), pencilIcon());
    addTroubleShootingItem(layout, smallErrors);
    smallErrors->show();
}

// The model knows the items by id only (it lies below the widgets), so the click goes
// out with the item's tag.
void LuQt::addTroubleShootingItem(QVBoxLayout* layout, TroubleShootingItem* item)
{
    item->hide();
    item->setObjectName(QStringLiteral("troubleShootingItem%1").arg(troubleShootingItems_.size()));
    layout->addWidget(item);
    troubleShootingItems_.append(item);
    connect(item, &TroubleShootingItem::buttonClicked, model_.get(),
            [this](TroubleShootingItem* sender, int buttonId) { model_->troubleShoot(sender->tag(), buttonId); });
}

// The remedies that fit the basic settings: a logo kind that differs from the one
// recommended, a quality that can go up or down, a palette with too few or too many
// colours. Advanced settings leave the items as they are.
void LuQt::updateTroubleShootingHints()
{
    const VectorizationSettings* s = model_->currentSettings();
    if (s->useAdvancedMode())
        return;
    const int c = s->imageCategory();
    const int q = s->imageQuality();
    const int m = s->paletteMode();
    const int r = s->recommendedImageCategory();
    const QList<TroubleShootingItem*>& items = troubleShootingItems_;

    items[0]->setVisible(r == LuImageCategoryLogoBlended && c == LuImageCategoryLogoFlat);
    items[1]->setVisible(r == LuImageCategoryLogoFlat && c == LuImageCategoryLogoBlended);

    items[6]->setVisible(q != LuQualityHigh);
    if (q != LuQualityHigh) {
        items[6]->setButtonVisible(1, true);
        items[6]->setButtonVisible(2, q == LuQualityLow);
    }

    if (c != LuImageCategoryPhoto) {
        const bool few = m == LuPaletteModeTwoColors || m == LuPaletteModeFixed;
        const bool lower = q != LuQualityLow;
        if (few)
            items[4]->setToolTipText(lower ? tr("Pick fewer colors for the palette or choose a lower quality setting "
                                                "to suppress noise more.")
                                           : tr("Pick fewer colors for the palette to suppress noise more."));
        else
            items[4]->setToolTipText(lower ? tr("Pick the colors to use or choose a lower quality setting to suppress "
                                                "noise more.")
                                           : tr("Pick the colors to use to suppress noise more."));
        items[4]->setVisible(true);
        items[4]->setButtonVisible(3, q != LuQualityLow);
        items[4]->setButtonVisible(2, q == LuQualityHigh);
        items[3]->setVisible(q != LuQualityLow);
        if (q != LuQualityLow) {
            items[3]->setButtonVisible(3, true);
            items[3]->setButtonVisible(2, q == LuQualityHigh);
        }
        items[5]->setVisible(few);
        items[2]->setVisible(false);
        items[7]->setVisible(false);
    } else {
        items[3]->setVisible(false);
        items[4]->setVisible(false);
        items[5]->setVisible(false);
        items[2]->setVisible(true);
        items[7]->setVisible(q != LuQualityLow);
        if (q != LuQualityLow) {
            items[7]->setButtonVisible(3, true);
            items[7]->setButtonVisible(2, q == LuQualityHigh);
        }
    }
}

bool LuQt::isSkipReviewChecked() const
{
    return skipReviewBox_->isChecked();
}
