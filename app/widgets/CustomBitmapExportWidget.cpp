#include "CustomBitmapExportWidget.h"

#include "AcceptOnlyKeyHandler.h"
#include "CustomHLine.h"
#include "CustomSpinner.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "FileNameAndFormatWidget.h"
#include "SettingsKeysBoxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A pixel side for a product computed in floating point: rounded half up; anything
// beyond the spinner's range becomes one past it, so that the spinner's clamp shows
// and no integer ever overflows.
int roundedSide(double product)
{
    const double side = std::trunc(product + 0.5);
    if (!(side >= 0.0))
        return 0;
    return side > CustomBitmapExportWidget::kMaximumSide ? CustomBitmapExportWidget::kMaximumSide + 1 : int(side);
}

QString sizeLabelText(int pixels)
{
    return QStringLiteral("<center>%1 px</center>").arg(pixels);
}

} // namespace

CustomBitmapExportWidget::CustomBitmapExportWidget(QWidget* parent, ZoomSource viewZoom,
                                                   MostRecentItemList* recentDirectories,
                                                   const QList<QPair<QString, QString>>& formats)
    : QuickSaveWidget(parent, recentDirectories, formats)
    , viewZoom_(std::move(viewZoom))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToggleTitle(tr("Bitmap &Export"));
    folderWidget()->setButtonLabel(tr("Br&owse"));
    saveButton()->setText(tr("Sa&ve"));

    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(1);
    panel->addSpacing(7);
    panel->addWidget(new CustomHLine(contentFrame_, 240), 0, Qt::AlignLeft | Qt::AlignVCenter);
    panel->addSpacing(7);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->setColumnStretch(1, 1);
    // The column headings wrap where a translation is longer than its column, so that
    // they do not widen the box, and the side bar with it.
    auto* exportSize = new QLabel(QStringLiteral("<u>") + tr("Export Size") + QStringLiteral("</u>"), contentFrame_);
    exportSize->setWordWrap(true);
    grid->addWidget(exportSize, 0, 1);
    auto* originalSize = new QLabel(
        QStringLiteral("<center><u>") + tr("Original Size") + QStringLiteral("</u></center>"), contentFrame_);
    originalSize->setWordWrap(true);
    grid->addWidget(originalSize, 0, 3);

    const auto makeSpinner = [this] {
        auto* spinner = new CustomSpinner(contentFrame_, QString(), 1, kMaximumSide, 1000, 25, tr("px"));
        spinner->configure(35, 46, true, 5);
        return spinner;
    };
    widthSpinner_ = makeSpinner();
    heightSpinner_ = makeSpinner();
    imageWidthLabel_ = new QLabel(sizeLabelText(100), contentFrame_);
    imageHeightLabel_ = new QLabel(sizeLabelText(100), contentFrame_);
    grid->addWidget(new QLabel(tr("Width:"), contentFrame_), 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(widthSpinner_, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(imageWidthLabel_, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Height:"), contentFrame_), 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(heightSpinner_, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(imageHeightLabel_, 2, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Scale: "), contentFrame_), 3, 0, Qt::AlignLeft);

    auto* scaleRow = new QHBoxLayout;
    scaleRow->setContentsMargins(0, 0, 0, 0);
    scaleRow->setSpacing(0);
    const Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    scaleField_ = new QLineEdit(QStringLiteral("100%"), contentFrame_);
    scaleField_->setFixedSize(50, 20);
    scaleField_->setObjectName(QStringLiteral("units_textfield"));
    scaleRow->addWidget(scaleField_, 0, leftCentred);
    auto* percent = new QLabel(QStringLiteral("%"), contentFrame_);
    percent->setFixedSize(15, 20);
    percent->setIndent(0);
    percent->setObjectName(QStringLiteral("units_textfield_label"));
    scaleRow->addWidget(percent, 0, leftCentred);
    scaleRow->addSpacing(2);
    fitToViewButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/scale_to_window.png")), contentFrame_);
    fitToViewButton_->setIconSize(QSize(18, 16));
    fitToViewButton_->setFixedSize(26, 20);
    fitToViewButton_->setToolTip(tr("Use the zoom of the image view"));
    scaleRow->addWidget(fitToViewButton_, 0, leftCentred);
    scaleRow->addSpacing(1);
    connect(fitToViewButton_, &QPushButton::clicked, this, &CustomBitmapExportWidget::updateFromViewScale);

    scaleButtonGroup_ = new QButtonGroup(this);
    addScaleButton(QStringLiteral("x1"), 1.0, scaleRow);
    addScaleButton(QStringLiteral("x2"), 2.0, scaleRow);
    addScaleButton(QStringLiteral("x4"), 4.0, scaleRow);
    connect(scaleButtonGroup_, &QButtonGroup::idClicked, this, &CustomBitmapExportWidget::updateFromScaleButton);

    moreMenu_ = new QMenu(tr("More"), this);
    for (const char* text : {"x5", "x6", "x8", "x10", "x12", "x16", "x20", "x24"})
        moreMenu_->addAction(QString::fromLatin1(text));
    connect(moreMenu_, &QMenu::triggered, this, &CustomBitmapExportWidget::updateFromScaleMenu);
    moreButton_ = new QToolButton(contentFrame_);
    moreButton_->setFocusPolicy(Qt::NoFocus);
    moreButton_->setText(tr("More"));
    moreButton_->setMenu(moreMenu_);
    moreButton_->setPopupMode(QToolButton::InstantPopup);
    moreButton_->setObjectName(QStringLiteral("menu_tool_button"));
    moreButton_->setFixedHeight(20);
    scaleRow->addWidget(moreButton_, 0, leftCentred);
    scaleRow->addStretch(1);
    grid->addLayout(scaleRow, 3, 1, 1, 3, Qt::AlignLeft);

    panel->addLayout(grid);
    panel->addSpacing(7);
    panel->addWidget(new CustomHLine(contentFrame_, 240), 0, Qt::AlignHCenter);
    panel->addSpacing(7);
    // After the file-name widget, before the spacing and the Save row.
    contentLayout_->insertLayout(3, panel);

    updateFromScale(1.0);
    fileNameWidget()->trySetExtension(QStringLiteral("png"));

    setTabOrder(fileNameWidget(), widthSpinner_->lineEdit());
    setTabOrder(widthSpinner_->lineEdit(), heightSpinner_->lineEdit());
    setTabOrder(heightSpinner_->lineEdit(), scaleField_);
    setTabOrder(scaleField_, saveButton());

    connect(widthSpinner_, &CustomSpinner::valueChanged, this, &CustomBitmapExportWidget::updateFromWidth);
    connect(heightSpinner_, &CustomSpinner::valueChanged, this, &CustomBitmapExportWidget::updateFromHeight);
    connect(scaleField_, &QLineEdit::editingFinished, this, &CustomBitmapExportWidget::updateFromScaleEdit);
}

void CustomBitmapExportWidget::addScaleButton(const QString& text, double scale, QBoxLayout* layout)
{
    auto* button = new CustomToolButton(text, layout, false, contentFrame_);
    layout->addSpacing(1);
    button->setFixedHeight(20);
    layout->setAlignment(button, Qt::AlignLeft | Qt::AlignVCenter);
    scaleButtonGroup_->addButton(button, int(scaleValues_.size()));
    scaleValues_.append(scale);
    scaleButtons_.append(button);
}

void CustomBitmapExportWidget::takeScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    emit scaleChanged(scale_, scale_ != userScale_);
}

void CustomBitmapExportWidget::takeUserScale(double scale)
{
    if (scale == userScale_ && scale == scale_)
        return;
    // Announced even when it is the scale written already (a fit the user then typed):
    // the other boxes take it as the user's scale.
    userScale_ = scale;
    scale_ = scale;
    emit scaleChanged(scale_, false);
}

void CustomBitmapExportWidget::showSizesForScale()
{
    const int width = roundedSide(imageWidth_ * scale_);
    widthSpinner_->setValue(width, false);
    if (widthSpinner_->value() != width) {
        fitToWidth(widthSpinner_->value());
        return;
    }
    const int height = roundedSide(imageHeight_ * scale_);
    heightSpinner_->setValue(height, false);
    if (heightSpinner_->value() != height) {
        fitToHeight(heightSpinner_->value());
        return;
    }
    updateScaleView();
}

void CustomBitmapExportWidget::updateFromScale(double new_scale)
{
    // NaN reads as no number (0); infinities and absurd scales stop at the largest one.
    takeUserScale(std::isnan(new_scale) ? 0.0 : std::clamp(new_scale, 0.0, kMaximumScale));
    showSizesForScale();
}

void CustomBitmapExportWidget::updateFromWidth(int width)
{
    takeUserScale(double(width) / imageWidth_);
    showHeightForScale();
}

void CustomBitmapExportWidget::updateFromHeight(int height)
{
    takeUserScale(double(height) / imageHeight_);
    showWidthForScale();
}

void CustomBitmapExportWidget::fitToWidth(int width)
{
    takeScale(double(width) / imageWidth_);
    showHeightForScale();
}

void CustomBitmapExportWidget::fitToHeight(int height)
{
    takeScale(double(height) / imageHeight_);
    showWidthForScale();
}

void CustomBitmapExportWidget::showHeightForScale()
{
    const int height = roundedSide(imageHeight_ * scale_);
    heightSpinner_->setValue(height, false);
    if (heightSpinner_->value() != height)
        fitToHeight(heightSpinner_->value());
    updateScaleView();
}

void CustomBitmapExportWidget::showWidthForScale()
{
    const int width = roundedSide(imageWidth_ * scale_);
    widthSpinner_->setValue(width, false);
    if (widthSpinner_->value() != width)
        fitToWidth(widthSpinner_->value());
    updateScaleView();
}

void CustomBitmapExportWidget::updateScaleView()
{
    // The language's decimal mark ("150,0" in French), without group separators: the
    // user edits the text and it is read back.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    scaleField_->setText(locale.toString(scale_ * 100.0, 'f', 1));
}

void CustomBitmapExportWidget::updateFromScaleEdit()
{
    // The field shows the scale rounded to a tenth of a percent: read back without an
    // edit, it would move the scale, and the sizes with it.
    if (!scaleField_->isModified())
        return;
    QString text = scaleField_->text().trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    text = text.trimmed();
    // A number as the language writes it, or with a decimal point; text that is no
    // number reads as 0.
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble();
    updateFromScale(value * 0.01);
}

void CustomBitmapExportWidget::updateFromScaleButton(int id)
{
    if (id >= 0 && id < scaleValues_.size())
        updateFromScale(scaleValues_.at(id));
}

void CustomBitmapExportWidget::updateFromScaleMenu(QAction* action)
{
    if (action)
        updateFromScale(action->text().mid(1).toDouble());
}

void CustomBitmapExportWidget::updateFromViewScale()
{
    if (viewZoom_)
        updateFromScale(viewZoom_());
}

void CustomBitmapExportWidget::setScale(double new_scale, bool fitted)
{
    // Another box's fit is made for the picture, which this box fits from the user's scale itself.
    if (std::isnan(new_scale) || fitted)
        return;
    const double scale = std::clamp(new_scale, 0.0, kMaximumScale);
    userScale_ = scale;
    if (scale == scale_)
        return;
    // What the model will write, shown at once (the model has it already, so it is not
    // sent back); a side the spinners cannot show sends the scale of the clamped side.
    scale_ = scale;
    showSizesForScale();
}

void CustomBitmapExportWidget::setImageSize(int width, int height)
{
    // No picture size to scale: the panel keeps what it had.
    if (width < 1 || height < 1)
        return;
    imageWidth_ = width;
    imageHeight_ = height;
    imageWidthLabel_->setText(sizeLabelText(width));
    imageHeightLabel_->setText(sizeLabelText(height));
    // A fit made for the last picture is not kept: the user's scale, fitted again only if this picture needs it.
    takeScale(userScale_);
    showSizesForScale();
}

void CustomBitmapExportWidget::saveSettings(QSettings& store, const QString& prefix) const
{
    QuickSaveWidget::saveSettings(store, prefix);
    store.setValue(prefix + SettingsKeys::Boxes::scale, userScale_);
}

void CustomBitmapExportWidget::loadSettings(QSettings& store, const QString& prefix)
{
    QuickSaveWidget::loadSettings(store, prefix);
    bool ok = false;
    const double scale =
        store.value(prefix + SettingsKeys::Boxes::scale, SettingsKeys::Boxes::scaleDefault).toDouble(&ok);
    updateFromScale(ok ? scale : SettingsKeys::Boxes::scaleDefault);
}

void CustomBitmapExportWidget::resetToDefaults()
{
    QuickSaveWidget::resetToDefaults();
    updateFromScale(SettingsKeys::Boxes::scaleDefault);
    fileNameWidget()->trySetExtension(QStringLiteral("png"));
}

void CustomBitmapExportWidget::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

void CustomBitmapExportWidget::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
