// The pages where the user picks colours: the Transparency page's chooser of the custom
// flatten colour, the fixed Palette Selection page with the palette editor and the
// proposed palettes, and the advanced palette page's "Palette Selection" box (the
// editor with Compare and Revert). The editors and the flatten chooser sample colours
// through the image view's eye-droppers, wired here: the widgets know the model only.
#include "LuQt.h"

#include "ColorPickerView.h"
#include "CustomFlattenColorWidget.h"
#include "CustomGroupBox.h"
#include "CustomPaletteListWidget.h"
#include "CustomPaletteWidget.h"
#include "CustomToolButton.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"
#include "WizardButton.h"
#include "WizardPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void LuQt::buildPalettePages()
{
    const auto runDialog = [this](QDialog* dialog) { return dialogs_->runDialog(dialog); };

    // Page 6: the custom flatten colour.
    WizardPage* transparency = page(WizardPageIdType::Transparency);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::Transparency);
    area->addSpacing(6);
    auto* colorBox = new CustomGroupBox(tr("Change Custom Color"), transparency);
    colorBox->setObjectName(QStringLiteral("custom_color_box"));
    flattenColorWidget_ = new CustomFlattenColorWidget(transparency);
    connect(flattenColorWidget_, &CustomFlattenColorWidget::flattenColorChanged, model_.get(),
            &MainModel::setCustomFlattenImageColor);
    flattenColorWidget_->setObjectName(QStringLiteral("flatten_color_widget"));
    flattenColorWidget_->setDialogRunner(runDialog);
    colorBox->contentLayout()->addWidget(flattenColorWidget_, 0, Qt::AlignHCenter);
    area->addWidget(colorBox);
    if (transparency->buttons().size() > int(TransparencyChoice::FlattenToWhite))
        transparency->buttons().at(int(TransparencyChoice::FlattenToWhite))
            ->setIconBackgroundColor(QStringLiteral("white"));
    flattenColorWidget_->setReferenceAndSampleColor(QColor(Qt::black), false);

    connect(view_, &LuMainView::flattenEyeDropperHover, flattenColorWidget_, &CustomFlattenColorWidget::setSampleColor);
    connect(view_, &LuMainView::flattenEyeDropperPress, flattenColorWidget_, &CustomFlattenColorWidget::setSampleColor);
    connect(view_, &LuMainView::flattenEyeDropperRelease, flattenColorWidget_,
            qOverload<QColor>(&CustomFlattenColorWidget::setReferenceAndSampleColor));
    connect(flattenColorWidget_, &CustomFlattenColorWidget::eyeDropperModeChanged, view_,
            &LuMainView::setFlattenEyeDropperMode);
    connect(flattenColorWidget_, &CustomFlattenColorWidget::flattenColorChanged, this,
            &LuQt::setFlattenImageCustomColor);

    // Page 11: the palette editor above the proposed palettes.
    fixedPaletteWidget_ = addPaletteWidget(WizardPageIdType::PaletteSelection, QStringLiteral("fixed_palette_widget"));
    area = pageWidgetArea(WizardPageIdType::PaletteSelection);
    area->addWidget(fixedPaletteWidget_);
    area->addStretch(1);
    paletteListWidget_ = linkToModel(new CustomPaletteListWidget(page(WizardPageIdType::PaletteSelection),
                                                                 model_->currentSettings(), taskIdleOf(model_.get())),
                                     model_.get());
    paletteListWidget_->setObjectName(QStringLiteral("palette_list_widget"));
    area->addWidget(paletteListWidget_);
    area->addStretch(1);
    connect(model_->currentSettings(), &VectorizationSettings::paletteListChanged, paletteListWidget_,
            &CustomPaletteListWidget::addedEntryToPaletteList);
}

// A palette editor on a page, its colour dialog run by the window and its eye-dropper
// the image view's palette eye-dropper.
CustomPaletteWidget* LuQt::addPaletteWidget(WizardPageIdType pageId, const QString& name)
{
    auto* editor = linkToModel(new CustomPaletteWidget(page(pageId), model_->currentSettings()), model_.get());
    editor->setObjectName(name);
    editor->setDialogRunner([this](QDialog* dialog) { return dialogs_->runDialog(dialog); });
    connect(editor, &CustomPaletteWidget::colorSelected, view_, &LuMainView::enterPalEyeDropperMode);
    connect(editor, &CustomPaletteWidget::colorDeselected, view_, &LuMainView::leavePalEyeDropperMode);
    connect(view_, &LuMainView::palEyeDropperHover, editor->picker(), &ColorPickerView::setSampleColor);
    connect(view_, &LuMainView::palEyeDropperPress, editor->picker(), &ColorPickerView::setSampleColor);
    connect(view_, &LuMainView::palEyeDropperHover, editor,
            qOverload<QColor, bool>(&CustomPaletteWidget::setSelectedColorTo));
    connect(view_, &LuMainView::palEyeDropperPress, editor, &CustomPaletteWidget::setPressed);
    connect(view_, &LuMainView::palEyeDropperRelease, editor, &CustomPaletteWidget::clearPressed);
    return editor;
}

// The advanced palette page's "Palette Selection" box: the palette editor, then
// Compare (the palette image shows while it is held) and Revert (back to the palette
// as taken from the search, offered once it was edited).
CustomGroupBox* LuQt::buildPaletteSelectionBox()
{
    const WizardPageIdType pageId = WizardPageIdType::PaletteSelectionAdvanced;
    paletteSelectionBox_ = new CustomGroupBox(tr("Palette Selection"), page(pageId));
    paletteSelectionBox_->setObjectName(QStringLiteral("palette_selection_box"));
    paletteSelectionBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    advancedPaletteWidget_ = addPaletteWidget(pageId, QStringLiteral("advanced_palette_widget"));
    paletteSelectionBox_->contentLayout()->addWidget(advancedPaletteWidget_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    comparePaletteButton_ = new CustomToolButton(tr("Compare"), row, false, page(pageId));
    comparePaletteButton_->setObjectName(QStringLiteral("compare_palette_button"));
    comparePaletteButton_->setToolTip(tr("Compare the chosen palette to the image"));
    row->addStretch();
    revertPaletteButton_ = new CustomToolButton(page(pageId));
    revertPaletteButton_->setObjectName(QStringLiteral("revert_palette_button"));
    revertPaletteButton_->setText(tr("Revert"));
    revertPaletteButton_->setToolTip(tr("Revert all manual edits to the palette"));
    revertPaletteButton_->setEnabled(false);
    row->addWidget(revertPaletteButton_);
    row->addStretch();
    paletteSelectionBox_->contentLayout()->addLayout(row);

    VectorizationSettings* s = model_->currentSettings();
    connect(comparePaletteButton_, &QPushButton::pressed, model_.get(), &MainModel::showPaletteImage);
    connect(comparePaletteButton_, &QPushButton::released, model_.get(), &MainModel::hidePaletteImage);
    connect(s, &VectorizationSettings::paletteChanged, this, &LuQt::updateComparePaletteButtonState);
    connect(revertPaletteButton_, &QPushButton::clicked, s, &VectorizationSettings::revertPaletteEdits);
    connect(s, &VectorizationSettings::paletteCustomized, revertPaletteButton_, &QWidget::setEnabled);
    connect(s, &VectorizationSettings::paletteSetFromList, revertPaletteButton_, &QWidget::setEnabled);
    updateComparePaletteButtonState();
    return paletteSelectionBox_;
}

void LuQt::updateComparePaletteButtonState()
{
    if (comparePaletteButton_)
        comparePaletteButton_->setEnabled(model_->currentSettings()->paletteSize() >= 1);
}

void LuQt::setFlattenImageCustomColor(QColor color)
{
    WizardPage* transparency = page(WizardPageIdType::Transparency);
    if (transparency->buttons().size() > int(TransparencyChoice::FlattenToCustom))
        transparency->buttons().at(int(TransparencyChoice::FlattenToCustom))
            ->setIconBackgroundColor(colorToRgbaText(color));
    if (model_->currentSettings()->flattenImageMode() == FlattenImageModeCustom)
        model_->setFlattenImage(FlattenImageCommandType::FlattenToCustom, color);
}
