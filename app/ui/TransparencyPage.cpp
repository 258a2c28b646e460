/*
 * Adds the custom flatten colour box to the Transparency page and wires its chooser between the
 * model and the image view. A chosen colour reaches both the model's custom colour and
 * setCustomColor. setCustomColor tints the custom choice's icon and flattens the image only in
 * custom mode. The view's eye-dropper hover and press set only the sample colour, while release
 * sets reference and sample. follow() must be called on each page change.
 */
#include "TransparencyPage.h"

#include "CustomFlattenColorWidget.h"
#include "CustomGroupBox.h"
#include "CustomToolButton.h"
#include "LuMainView.h"
#include "LuQt.h"
#include "MainModel.h"
#include "VectorizationSettings.h"
#include "WizardButton.h"
#include "WizardPage.h"

#include <QVBoxLayout>

TransparencyPage::TransparencyPage(WizardPage* page, QVBoxLayout* column, MainModel* model, LuMainView* view,
                                   ColorDialogRunner runDialog)
    : QObject(page)
    , page_(page)
    , model_(model)
{
    column->addSpacing(6);
    auto* colorBox = new CustomGroupBox(tr("Change Custom Color"), page);
    colorBox->setObjectName(QStringLiteral("custom_color_box"));
    flattenColorWidget_ = new CustomFlattenColorWidget(page);
    connect(flattenColorWidget_, &CustomFlattenColorWidget::flattenColorChanged, model,
            &MainModel::setCustomFlattenImageColor);
    flattenColorWidget_->setObjectName(QStringLiteral("flatten_color_widget"));
    flattenColorWidget_->setDialogRunner(std::move(runDialog));
    colorBox->contentLayout()->addWidget(flattenColorWidget_, 0, Qt::AlignHCenter);
    column->addWidget(colorBox);
    // The size check skips the tint when the page holds fewer choices than the enum expects.
    if (page->buttons().size() > int(TransparencyChoice::FlattenToWhite))
        page->buttons().at(int(TransparencyChoice::FlattenToWhite))->setIconBackgroundColor(QStringLiteral("white"));
    flattenColorWidget_->setReferenceAndSampleColor(QColor(Qt::black), false);

    connect(view, &LuMainView::flattenEyeDropperHover, flattenColorWidget_, &CustomFlattenColorWidget::setSampleColor);
    connect(view, &LuMainView::flattenEyeDropperPress, flattenColorWidget_, &CustomFlattenColorWidget::setSampleColor);
    connect(view, &LuMainView::flattenEyeDropperRelease, flattenColorWidget_,
            qOverload<QColor>(&CustomFlattenColorWidget::setReferenceAndSampleColor));
    connect(flattenColorWidget_, &CustomFlattenColorWidget::eyeDropperModeChanged, view,
            &LuMainView::setFlattenEyeDropperMode);
    connect(flattenColorWidget_, &CustomFlattenColorWidget::flattenColorChanged, this,
            &TransparencyPage::setCustomColor);
    connect(page, &WizardPage::choiceHovered, this, &TransparencyPage::previewChoice);
}

void TransparencyPage::follow(WizardPageIdType p)
{
    // On entering the page the chooser takes the model's flatten colour as both reference and
    // sample.
    if (p == WizardPageIdType::Transparency)
        flattenColorWidget_->setReferenceAndSampleColor(model_->flattenColor(), true);
    else if (flattenColorWidget_->eyeDropperButton()->isChecked())
        // The flatten eye-dropper belongs to the Transparency page.
        flattenColorWidget_->setEyeDropperMode(false, true);
}

void TransparencyPage::setCustomColor(QColor color)
{
    if (page_->buttons().size() > int(TransparencyChoice::FlattenToCustom))
        page_->buttons()
            .at(int(TransparencyChoice::FlattenToCustom))
            ->setIconBackgroundColor(LuQt::colorToRgbaText(color));
    // In any other mode a new custom colour only changes the icon, and the image keeps its flatten
    // state.
    if (model_->currentSettings()->flattenImageMode() == FlattenImageModeCustom)
        model_->setFlattenImage(FlattenImageCommandType::FlattenToCustom, color);
}

void TransparencyPage::previewChoice(int choice, bool entered)
{
    if (!entered) {
        // Leaving a choice returns the image to its current flatten state; the colour passed with
        // it is transparent white.
        model_->setFlattenImage(FlattenImageCommandType::ShowCurrentColor, QColor(255, 255, 255, 0));
        return;
    }
    QColor color = model_->flattenColor();
    // Preserve previews transparent white and Flatten To White opaque white. Any other choice,
    // such as the custom one, previews the model's flatten colour.
    if (choice == int(TransparencyChoice::Preserve))
        color = QColor(255, 255, 255, 0);
    else if (choice == int(TransparencyChoice::FlattenToWhite))
        color = QColor(255, 255, 255, 255);
    model_->setFlattenImage(FlattenImageCommandType::PreviewColor, color);
}
