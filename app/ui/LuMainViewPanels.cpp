// The image view's floating panels: the navigation buttons, the zoom slider and the
// layer buttons, laid over the viewport's top-left corner.
#include "LuMainView.h"

#include "MainModel.h"
#include "SliderWithKeyCapture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* navigationButton(const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setFixedSize(19, 19);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

QFrame* floatingFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setLineWidth(1);
    frame->setCursor(Qt::ArrowCursor);
    return frame;
}

} // namespace

void LuMainView::buildFloatingWidgets()
{
    navigationPanel_ = floatingFrame(viewport(), QStringLiteral("navigation_panel"));
    auto* navigation = new QGridLayout(navigationPanel_);
    navigation->setSpacing(1);
    navigation->setContentsMargins(3, 3, 3, 3);
    QToolButton* up = navigationButton(QStringLiteral(":/Resources/up.png"), navigationPanel_);
    QToolButton* down = navigationButton(QStringLiteral(":/Resources/down.png"), navigationPanel_);
    QToolButton* left = navigationButton(QStringLiteral(":/Resources/left.png"), navigationPanel_);
    QToolButton* right = navigationButton(QStringLiteral(":/Resources/right.png"), navigationPanel_);
    QToolButton* center = navigationButton(QStringLiteral(":/Resources/recenter.png"), navigationPanel_);
    QToolButton* fit = navigationButton(QStringLiteral(":/Resources/fitzoom.png"), navigationPanel_);
    up->setObjectName(QStringLiteral("up_button"));
    down->setObjectName(QStringLiteral("down_button"));
    left->setObjectName(QStringLiteral("left_button"));
    right->setObjectName(QStringLiteral("right_button"));
    center->setObjectName(QStringLiteral("recenter_button"));
    fit->setObjectName(QStringLiteral("fit_button"));
    for (QToolButton* arrow : {up, down, left, right}) {
        arrow->setAutoRepeat(true);
        arrow->setAutoRepeatInterval(20);
    }
    navigation->addWidget(up, 0, 1);
    navigation->addWidget(down, 2, 1);
    navigation->addWidget(left, 1, 0);
    navigation->addWidget(right, 1, 2);
    navigation->addWidget(center, 1, 1);
    navigation->addWidget(fit, 0, 2);
    connect(center, &QToolButton::clicked, this, &LuMainView::setScaleToOne);
    connect(fit, &QToolButton::clicked, this, &LuMainView::setScaleToFitAndRecenter);
    // The step slots move the scroll bars; the up button scrolls towards the top.
    connect(up, &QToolButton::clicked, this, &LuMainView::stepDown);
    connect(down, &QToolButton::clicked, this, &LuMainView::stepUp);
    connect(left, &QToolButton::clicked, this, &LuMainView::stepLeft);
    connect(right, &QToolButton::clicked, this, &LuMainView::stepRight);

    zoomPanel_ = floatingFrame(viewport(), QStringLiteral("floating_toolbar"));
    auto* zoomLayout = new QVBoxLayout(zoomPanel_);
    zoomLayout->setContentsMargins(2, 4, 2, 4);
    zoomSlider_ = new SliderWithKeyCapture(Qt::Vertical, zoomPanel_);
    zoomSlider_->setObjectName(QStringLiteral("zoom_slider"));
    zoomSlider_->setRange(0, kSliderMaximum);
    zoomSlider_->setMaximumHeight(150);
    zoomSlider_->setFocusPolicy(Qt::NoFocus);
    zoomLayout->addWidget(zoomSlider_, 0, Qt::AlignHCenter);
    connect(zoomSlider_, &QSlider::valueChanged, this, &LuMainView::setZoomSlider);

    layerToolbar_ = floatingFrame(viewport(), QStringLiteral("floating_toolbar"));
    auto* layers = new QVBoxLayout(layerToolbar_);
    layers->setSpacing(1);
    layers->setContentsMargins(3, 3, 3, 3);
    bitmapButton_ = new QPushButton(tr("Bitmap (B)"), layerToolbar_);
    segmentsButton_ = new QPushButton(tr("Segments"), layerToolbar_);
    vectorButton_ = new QPushButton(tr("Vector (V)"), layerToolbar_);
    pathsBox_ = new QCheckBox(tr("Paths"), layerToolbar_);
    layerGroup_ = new QButtonGroup(this);
    layerGroup_->setExclusive(true);
    int id = 0;
    for (QPushButton* button : {bitmapButton_, segmentsButton_, vectorButton_}) {
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        layerGroup_->addButton(button, id++);
        layers->addWidget(button);
    }
    bitmapButton_->setChecked(true);
    // Holding a layer button shows that layer; releasing it goes back to the base layer.
    connect(bitmapButton_, &QPushButton::pressed, model_, &MainModel::setCurrentLayerToBitmap);
    connect(segmentsButton_, &QPushButton::pressed, model_, &MainModel::setCurrentLayerToSegmentation);
    connect(vectorButton_, &QPushButton::pressed, model_, &MainModel::setCurrentLayerToFills);
    for (QPushButton* button : {bitmapButton_, segmentsButton_, vectorButton_})
        connect(button, &QPushButton::released, model_, &MainModel::setCurrentLayerToBase);
    connect(bitmapButton_, &QPushButton::clicked, model_, &MainModel::setBitmapVisible);
    connect(vectorButton_, &QPushButton::clicked, model_, &MainModel::setFillsVisible);
    connect(segmentsButton_, &QPushButton::clicked, model_, &MainModel::setSegmentationVisible);
    connect(pathsBox_, &QCheckBox::clicked, model_, &MainModel::setPathsVisible);
    connect(pathsBox_, &QCheckBox::clicked, this, &LuMainView::issueRenderJob);
    segmentsButton_->hide();
    pathsBox_->setChecked(false);
    pathsBox_->setFocusPolicy(Qt::NoFocus);
    layers->addWidget(pathsBox_);

    buildEditToolbar();

    resizeFrame_ = floatingFrame(viewport(), QStringLiteral("floating_toolbar"));
    auto* resize = new QVBoxLayout(resizeFrame_);
    resizeLabel_ = new QLabel(tr("Very large images result in long processing times.  To avoid this, we highly "
                                 "recommend that large images be shrunk to a reasonable size."),
                              resizeFrame_);
    resizeLabel_->setWordWrap(true);
    resizeLabel_->setMaximumWidth(300);
    smallButton_ = new QRadioButton(tr("Small"), resizeFrame_);
    largeButton_ = new QRadioButton(tr("Large"), resizeFrame_);
    resizeGroup_ = new QButtonGroup(this);
    resizeGroup_->addButton(smallButton_, 0);
    resizeGroup_->addButton(largeButton_, 1);
    smallButton_->setChecked(true);
    connect(resizeGroup_, &QButtonGroup::idClicked, model_, &MainModel::setShrinkImageAsNeeded);
    resize->addWidget(resizeLabel_);
    resize->addWidget(smallButton_);
    resize->addWidget(largeButton_);
    resizeFrame_->hide();

    auto* grid = new QGridLayout(viewport());
    grid->setSpacing(0);
    grid->setContentsMargins(5, 5, 5 + scrollBarExtent_, 5 + scrollBarExtent_);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(10);
    leftColumn->addWidget(navigationPanel_, 0, Qt::AlignLeft);
    leftColumn->addWidget(zoomPanel_, 0, Qt::AlignLeft);
    leftColumn->addWidget(layerToolbar_, 0, Qt::AlignLeft);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(15);
    rightColumn->addWidget(editToolbar_);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    grid->addLayout(leftColumn, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    grid->addLayout(rightColumn, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(resizeFrame_, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
}
