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
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each arrow, recentre and fit button is a fixed 19 by 19 tool button that never takes the
// keyboard focus, so the keys stay with the view. Its arrow cursor overrides the hand cursor the
// viewport shows for its scroll-hand drag mode.
QToolButton* navigationButton(const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setFixedSize(19, 19);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

// The panels are children of the viewport, so they stay put while the scene scrolls under them.
// The arrow cursor keeps the drag hand from showing over them.
QFrame* floatingFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setLineWidth(1);
    frame->setCursor(Qt::ArrowCursor);
    return frame;
}

// The space kept between a panel and the picture beside it.
constexpr int kPanelGap = 5;
// The width of picture the view shows at least between its two columns of panels.
constexpr int kMinimumPictureStrip = 100;

} // namespace

// The constructor calls this before the scene is set, and after scrollBarExtent_ is known, since
// the grid's margins read it. buildEditToolbar must run before the grid is built and before
// updateMinimumWidth, since both use editToolbar_.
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
    // Holding an arrow keeps scrolling, one single step of the scroll bar every 20 ms.
    for (QToolButton* arrow : {up, down, left, right}) {
        arrow->setAutoRepeat(true);
        arrow->setAutoRepeatInterval(20);
    }
    // A three by three grid: the arrows around the recentre button in the middle, with fit in the
    // top-right corner.
    navigation->addWidget(up, 0, 1);
    navigation->addWidget(down, 2, 1);
    navigation->addWidget(left, 1, 0);
    navigation->addWidget(right, 1, 2);
    navigation->addWidget(center, 1, 1);
    navigation->addWidget(fit, 0, 2);
    // The recentre button also sets the scale back to 1 before centring the content.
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
    // Positions 0 to kSliderMaximum map logarithmically to scale 0.2 to 24, so each step
    // multiplies the scale by the same factor.
    zoomSlider_ = new SliderWithKeyCapture(Qt::Vertical, zoomPanel_);
    zoomSlider_->setObjectName(QStringLiteral("zoom_slider"));
    zoomSlider_->setRange(0, kSliderMaximum);
    zoomSlider_->setMaximumHeight(150);
    zoomSlider_->setFocusPolicy(Qt::NoFocus);
    zoomLayout->addWidget(zoomSlider_, 0, Qt::AlignHCenter);
    // No loop follows: setZoomSlider scales without moving the slider, and applyScale blocks the
    // slider's signals whenever it moves the slider itself.
    connect(zoomSlider_, &QSlider::valueChanged, this, &LuMainView::setZoomSlider);

    layerToolbar_ = floatingFrame(viewport(), QStringLiteral("floating_toolbar"));
    auto* layers = new QVBoxLayout(layerToolbar_);
    layers->setSpacing(1);
    layers->setContentsMargins(3, 3, 3, 3);
    bitmapButton_ = new QPushButton(tr("Bitmap (B)"), layerToolbar_);
    segmentsButton_ = new QPushButton(tr("Segments"), layerToolbar_);
    vectorButton_ = new QPushButton(tr("Vector (V)"), layerToolbar_);
    pathsBox_ = new QCheckBox(tr("Paths"), layerToolbar_);
    // Ids 0 to 2 follow the order of the loop below. updateLayerView later leaves only the base
    // layer's button checkable.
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
    // Qt emits clicked after released, so these visibility slots run once the current layer is
    // back at the base. Their argument is the button's checked state.
    connect(bitmapButton_, &QPushButton::clicked, model_, &MainModel::setBitmapVisible);
    connect(vectorButton_, &QPushButton::clicked, model_, &MainModel::setFillsVisible);
    connect(segmentsButton_, &QPushButton::clicked, model_, &MainModel::setSegmentationVisible);
    connect(pathsBox_, &QCheckBox::clicked, model_, &MainModel::setPathsVisible);
    // Connected after setPathsVisible, so the model has changed the overlay's visibility before
    // the render request checks the visible area.
    connect(pathsBox_, &QCheckBox::clicked, this, &LuMainView::issueRenderJob);
    // updateLayerView shows this button only while the primary layer is segmentation. It may then
    // widen the layer panel and so the view's minimum width.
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
    // The model receives the clicked button's id: 0 for Small, 1 for Large. The frame stays hidden
    // until setResizeFrameVisibility shows it.
    connect(resizeGroup_, &QButtonGroup::idClicked, model_, &MainModel::setShrinkImageAsNeeded);
    resize->addWidget(resizeLabel_);
    resize->addWidget(smallButton_);
    resize->addWidget(largeButton_);
    resizeFrame_->hide();

    panelGrid_ = new QGridLayout(viewport());
    panelGrid_->setSpacing(0);
    // 5 pixels on each side, plus the scroll bar's width on the right and bottom. panelStrips and
    // updateMinimumWidth read these same margins.
    panelGrid_->setContentsMargins(5, 5, 5 + scrollBarExtent_, 5 + scrollBarExtent_);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(10);
    leftColumn->addWidget(navigationPanel_, 0, Qt::AlignLeft);
    leftColumn->addWidget(zoomPanel_, 0, Qt::AlignLeft);
    leftColumn->addWidget(layerToolbar_, 0, Qt::AlignLeft);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(15);
    rightColumn->addWidget(editToolbar_);
    // The expanding spacers in row 0 and column 1 push the left column against the left edge and
    // the right column against the right edge.
    panelGrid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    panelGrid_->addLayout(leftColumn, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    panelGrid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    panelGrid_->addLayout(rightColumn, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    // The size offer stands at the bottom beside the left column, not under it: a low
    // view has no room for both one above the other, and the offer would cover the
    // layer buttons or lose lines of its own.
    panelGrid_->addWidget(resizeFrame_, 1, 1, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    // Equal stretch above and below row 1 keeps both columns centred vertically as the view's
    // height changes.
    panelGrid_->setRowStretch(0, 1);
    panelGrid_->setRowStretch(2, 1);
    updateMinimumWidth();
}

// For example, a left margin of 5 and a left column 80 wide give a left strip of 5 + 80 + 5 = 90.
// The right strip is 0 unless the editing tool bar shows.
QMargins LuMainView::panelStrips() const
{
    const QMargins margins = panelGrid_->contentsMargins();
    const int left = navigationPanel_->isHidden() ? 0 : margins.left() + leftColumnWidth() + kPanelGap;
    const int right = editToolbar_->isHidden() ? 0 : margins.right() + editToolbar_->sizeHint().width() + kPanelGap;
    return QMargins(left, 0, right, 0);
}

int LuMainView::leftColumnWidth() const
{
    // The widest of the three left panels decides the column's width. The layer panel's width
    // follows the translated button texts.
    return std::max(
        {navigationPanel_->sizeHint().width(), zoomPanel_->sizeHint().width(), layerToolbar_->sizeHint().width()});
}

void LuMainView::updateMinimumWidth()
{
    // While the panels show, room for the editing tool bar too (it comes and goes with
    // the page), whatever the texts' lengths in the language chosen.
    int wanted = kMinimumSide;
    // With the panels hidden, the minimum falls back to kMinimumSide. For example, margins 5 and
    // 20, a left column 80 wide and a tool bar 40 wide need 5 + 80 + 20 + 40 + 10 + 100 = 255,
    // plus a 15-pixel scroll bar, 270.
    if (!navigationPanel_->isHidden()) {
        const QMargins margins = panelGrid_->contentsMargins();
        const int panels = margins.left() + leftColumnWidth() + margins.right() + editToolbar_->sizeHint().width()
                           + 2 * kPanelGap + kMinimumPictureStrip;
        wanted = std::max(wanted, panels + verticalScrollBar()->sizeHint().width());
    }
    // The signal fires only on a real change, so listeners are not woken on every layer update.
    if (wanted != minimumWidth()) {
        setMinimumWidth(wanted);
        emit minimumWidthChanged();
    }
}
