/*
 * Builds the colour picker, a row with two buttons, the colour text and a grid of quick-colour
 * swatches. Every way of choosing a colour (the dialog, a quick colour, or a release in the image
 * view fed back by the owner) ends in setReferenceAndSampleColor, which makes the colour opaque,
 * leaves eye-dropper mode and emits both signals. setSampleColor only updates the sample swatch
 * and the text, so hovering with the eye-dropper never emits flattenColorChanged. Leaving
 * eye-dropper mode resets the picker and shows the reference colour's values again.
 */
#include "CustomFlattenColorWidget.h"

#include "ColorPickerView.h"
#include "CustomToolButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

CustomFlattenColorWidget::CustomFlattenColorWidget(QWidget* parent)
    : QFrame(parent)
    , quickNames_(quickColorNames())
{
    // Grid cells: picker at row 1 column 1, quick colours at row 1 column 2, buttons at row 2
    // spanning three columns, colour text at row 3 spanning four.
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);

    // The picker beside the quick colours, the two buttons below them in a row of their
    // own, so that each button is as wide as its text needs in every language.
    picker_ = new ColorPickerView(this, true);
    grid->addWidget(picker_, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(3);

    eyeDropperButton_ =
        new CustomToolButton(QStringLiteral(":/Resources/colorpicker.png"), tr("Eye Dropper"), nullptr, true, this);
    eyeDropperButton_->setObjectName(QStringLiteral("wide_button_99"));
    // At least the design's width; wider where a language's text needs it.
    eyeDropperButton_->setMinimumWidth(kButtonWidth);
    buttonRow->addWidget(eyeDropperButton_);

    selectColorButton_ = new CustomToolButton(QStringLiteral(":/Resources/palette_picker.png"), tr("Select Color"),
                                              nullptr, false, this);
    selectColorButton_->setObjectName(QStringLiteral("wide_button_99"));
    selectColorButton_->setMinimumWidth(kButtonWidth);
    buttonRow->addWidget(selectColorButton_);
    buttonRow->addStretch(1);
    grid->addLayout(buttonRow, 2, 1, 1, 3);

    colorLabel_ = new QLabel(QStringLiteral("#ffffff"), this);
    QFont courier = colorLabel_->font();
    courier.setFamily(QStringLiteral("courier"));
    courier.setStyleHint(QFont::Monospace);
    colorLabel_->setFont(courier);
    grid->addWidget(colorLabel_, 3, 1, 1, 4, Qt::AlignLeft | Qt::AlignTop);

    auto* quickGrid = new QGridLayout;
    quickGrid->setContentsMargins(0, 0, 0, 0);
    quickGrid->setSpacing(1);
    quickGroup_ = new QButtonGroup(this);
    for (int i = 0; i < quickNames_.size(); ++i) {
        QPixmap swatch(16, 18);
        swatch.fill(QColor(quickNames_[i]));
        auto* button = new CustomToolButton(QIcon(swatch), this);
        button->setFixedSize(24, 22);
        quickGroup_->addButton(button, i);
        // Four swatches per row, so the eight quick colours fill two rows: index 5 goes to row 1,
        // column 1.
        quickGrid->addWidget(button, i / 4, i % 4);
    }
    grid->addLayout(quickGrid, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    // The stretching empty column takes the spare width, which keeps the picker and swatches
    // packed at the left.
    grid->setColumnStretch(3, 1);

    // qOverload picks the one-argument overload, which receives the button's checked state from
    // clicked(bool).
    connect(eyeDropperButton_, &QPushButton::clicked, this,
            qOverload<bool>(&CustomFlattenColorWidget::setEyeDropperMode));
    connect(selectColorButton_, &QPushButton::clicked, this, &CustomFlattenColorWidget::pickColor);
    // idClicked passes the id given in addButton, which is the index into quickNames_.
    connect(quickGroup_, &QButtonGroup::idClicked, this, &CustomFlattenColorWidget::setFromQuickColor);
}

QStringList CustomFlattenColorWidget::quickColorNames()
{
    return QStringLiteral("#000000,#ff0000,#00ff00,#0000ff,#808080,#ff00ff,#ffff00,#00ffff").split(QLatin1Char(','));
}

QString CustomFlattenColorWidget::colorText(const QColor& color)
{
    // Masking with 0xffffff drops the alpha byte and the zero padding keeps six digits, so pure
    // red gives "ff0000".
    const QString hex = QStringLiteral("%1").arg(color.rgb() & 0xffffff, 6, 16, QLatin1Char('0'));
    // Each component is padded with spaces to three places, so green 0 shows as "  0" and the
    // columns line up.
    return QStringLiteral("hex: #") + hex + QStringLiteral(",  ")
           + QStringLiteral("r: %1, g: %2, b: %3").arg(color.red(), 3).arg(color.green(), 3).arg(color.blue(), 3);
}

QColor CustomFlattenColorWidget::referenceColor() const
{
    return picker_->referenceColor();
}

void CustomFlattenColorWidget::setSampleColor(QColor newColor)
{
    picker_->setSampleColor(newColor);
    colorLabel_->setText(colorText(newColor));
}

void CustomFlattenColorWidget::setReferenceAndSampleColor(QColor newColor, bool emitSignals)
{
    // An invalid colour changes nothing and emits nothing.
    if (!newColor.isValid())
        return;
    // The colour is made opaque before it reaches the picker, the text or the signal.
    newColor.setAlpha(255);
    picker_->setReferenceAndSampleColor(newColor);
    colorLabel_->setText(colorText(newColor));
    // Picking a colour always leaves eye-dropper mode, even when no signals are emitted.
    eyeDropperButton_->setChecked(false);
    picker_->resetColors(false);
    if (emitSignals) {
        emit eyeDropperModeChanged(false);
        emit flattenColorChanged(newColor);
    }
}

// The one-argument overload lets connections without an emit flag announce the change.
void CustomFlattenColorWidget::setReferenceAndSampleColor(QColor newColor)
{
    setReferenceAndSampleColor(newColor, true);
}

void CustomFlattenColorWidget::setEyeDropperMode(bool isInEyeDropperMode, bool emitSignals)
{
    eyeDropperButton_->setChecked(isInEyeDropperMode);
    if (!isInEyeDropperMode) {
        picker_->resetColors(false);
        // The text follows the sample while the eye-dropper moves; it shows the chosen colour again.
        colorLabel_->setText(colorText(picker_->referenceColor()));
    }
    if (emitSignals)
        emit eyeDropperModeChanged(isInEyeDropperMode);
}

void CustomFlattenColorWidget::setEyeDropperMode(bool isInEyeDropperMode)
{
    setEyeDropperMode(isInEyeDropperMode, true);
}

void CustomFlattenColorWidget::pickColor()
{
    // Leaves eye-dropper mode and announces it before the dialog opens.
    setEyeDropperMode(false, true);
    const QColor chosen = askColorWithAlpha(this, picker_->referenceColor(), runner_);
    // An invalid result from the dialog leaves the current colour as it was.
    if (chosen.isValid())
        setReferenceAndSampleColor(chosen, true);
}

void CustomFlattenColorWidget::setFromQuickColor(int i)
{
    // Ids outside the quick-colour list are ignored.
    if (i >= 0 && i < quickNames_.size())
        setReferenceAndSampleColor(QColor(quickNames_[i]), true);
}
