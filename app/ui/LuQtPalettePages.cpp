// The pages where the user picks colours: the Transparency page (TransparencyPage) and
// the fixed Palette Selection page with the palette editor and the proposed palettes;
// the advanced palette page is AdvancedPalettePanel. The palette editors of both
// palette pages sample colours through the image view's eye-dropper, wired here: the
// widgets know the model only.
#include "LuQt.h"

#include "ColorPickerView.h"
#include "CustomPaletteListWidget.h"
#include "CustomPaletteWidget.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "TransparencyPage.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"
#include "WizardPage.h"

#include <QVBoxLayout>

void LuQt::buildPalettePages()
{
    transparencyPage_ =
        new TransparencyPage(page(WizardPageIdType::Transparency), pageWidgetArea(WizardPageIdType::Transparency),
                             model_.get(), view_, [this](QDialog* dialog) { return dialogs_->runDialog(dialog); });

    // Page 11: the palette editor above the proposed palettes.
    fixedPaletteWidget_ = linkToModel(
        new CustomPaletteWidget(page(WizardPageIdType::PaletteSelection), model_->currentSettings()), model_.get());
    fixedPaletteWidget_->setObjectName(QStringLiteral("fixed_palette_widget"));
    connectPaletteEditor(fixedPaletteWidget_);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::PaletteSelection);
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

// A palette editor (the fixed Palette Selection page's, the advanced palette page's):
// its colour dialog run by the window and its eye-dropper the image view's palette
// eye-dropper.
void LuQt::connectPaletteEditor(CustomPaletteWidget* editor)
{
    editor->setDialogRunner([this](QDialog* dialog) { return dialogs_->runDialog(dialog); });
    connect(editor, &CustomPaletteWidget::colorSelected, view_, &LuMainView::enterPalEyeDropperMode);
    connect(editor, &CustomPaletteWidget::colorDeselected, view_, &LuMainView::leavePalEyeDropperMode);
    connect(view_, &LuMainView::palEyeDropperHover, editor->picker(), &ColorPickerView::setSampleColor);
    connect(view_, &LuMainView::palEyeDropperPress, editor->picker(), &ColorPickerView::setSampleColor);
    connect(view_, &LuMainView::palEyeDropperHover, editor,
            qOverload<QColor, bool>(&CustomPaletteWidget::setSelectedColorTo));
    connect(view_, &LuMainView::palEyeDropperPress, editor, &CustomPaletteWidget::setPressed);
    connect(view_, &LuMainView::palEyeDropperRelease, editor, &CustomPaletteWidget::clearPressed);
}

void LuQt::setFlattenImageCustomColor(QColor color)
{
    transparencyPage_->setCustomColor(color);
}
