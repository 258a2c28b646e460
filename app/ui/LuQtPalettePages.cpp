// The pages where the user picks colours: the Transparency page (TransparencyPage) and
// the fixed Palette Selection page with the palette editor and the proposed palettes;
// the advanced palette page is AdvancedPalettePanel. The palette editors of both
// palette pages sample colours through the image view's eye-dropper, wired here: the
// widgets know the model only.
#include "LuQt.h"
#include "LuQt_p.h"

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
    d->transparencyPage_ = new TransparencyPage(
        page(WizardPageIdType::Transparency), pageWidgetArea(WizardPageIdType::Transparency), d->model_.get(), d->view_,
        [this](QDialog* dialog) { return d->dialogs_->runDialog(dialog); });

    // Page 11: the palette editor above the proposed palettes.
    d->fixedPaletteWidget_ =
        linkToModel(new CustomPaletteWidget(page(WizardPageIdType::PaletteSelection), d->model_->currentSettings()),
                    d->model_.get());
    d->fixedPaletteWidget_->setObjectName(QStringLiteral("fixed_palette_widget"));
    connectPaletteEditor(d->fixedPaletteWidget_);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::PaletteSelection);
    area->addWidget(d->fixedPaletteWidget_);
    area->addStretch(1);
    d->paletteListWidget_ =
        linkToModel(new CustomPaletteListWidget(page(WizardPageIdType::PaletteSelection), d->model_->currentSettings(),
                                                taskIdleOf(d->model_.get())),
                    d->model_.get());
    d->paletteListWidget_->setObjectName(QStringLiteral("palette_list_widget"));
    area->addWidget(d->paletteListWidget_);
    area->addStretch(1);
    connect(d->model_->currentSettings(), &VectorizationSettings::paletteListChanged, d->paletteListWidget_,
            &CustomPaletteListWidget::addedEntryToPaletteList);
}

// A palette editor (the fixed Palette Selection page's, the advanced palette page's):
// its colour dialog run by the window and its eye-dropper the image view's palette
// eye-dropper.
void LuQt::connectPaletteEditor(CustomPaletteWidget* editor)
{
    editor->setDialogRunner([this](QDialog* dialog) { return d->dialogs_->runDialog(dialog); });
    connect(editor, &CustomPaletteWidget::colorSelected, d->view_, &LuMainView::enterPalEyeDropperMode);
    connect(editor, &CustomPaletteWidget::colorDeselected, d->view_, &LuMainView::leavePalEyeDropperMode);
    connect(d->view_, &LuMainView::palEyeDropperHover, editor->picker(), &ColorPickerView::setSampleColor);
    connect(d->view_, &LuMainView::palEyeDropperPress, editor->picker(), &ColorPickerView::setSampleColor);
    connect(d->view_, &LuMainView::palEyeDropperHover, editor,
            qOverload<QColor, bool>(&CustomPaletteWidget::setSelectedColorTo));
    connect(d->view_, &LuMainView::palEyeDropperPress, editor, &CustomPaletteWidget::setPressed);
    connect(d->view_, &LuMainView::palEyeDropperRelease, editor, &CustomPaletteWidget::clearPressed);
}

void LuQt::setFlattenImageCustomColor(QColor color)
{
    d->transparencyPage_->setCustomColor(color);
}
