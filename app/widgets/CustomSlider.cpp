/*
 * Wraps a QSlider in a grid, with the value label centred under it and the end labels in the lower
 * corners when both are given. The slider's valueChanged drives both the label text and the
 * frame's own valueChanged.
 */
#include "CustomSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <algorithm>

#include "AcceptOnlyKeyHandler.h"

CustomSlider::CustomSlider(QWidget* parent, const QString& name, int minimum, int maximum, const QString& leftLabel,
                           const QString& rightLabel)
    : QFrame(parent)
    , name_(name)
{
    layout_ = new QGridLayout(this);
    valueLabel_ = new QLabel(this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setRange(minimum, maximum);
    // Starts at the midpoint, so 0..10 starts at 5. The page step is a sixth of the range but at
    // least 1, so a range of 0..4 gets 1.
    slider_->setValue((minimum + maximum) / 2);
    slider_->setPageStep(std::max(1, (maximum - minimum) / 6));
    slider_->setTickInterval(1);
    slider_->setTickPosition(QSlider::TicksBelow);

    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(3);
    layout_->addWidget(valueLabel_, 2, 1, Qt::AlignHCenter);
    layout_->addWidget(slider_, 1, 0, 1, 3);
    if (!leftLabel.isEmpty() && !rightLabel.isEmpty()) {
        layout_->addWidget(new QLabel(leftLabel, this), 2, 0);
        // The spacer shares cell (2,1) with the value label.
        layout_->addItem(new QSpacerItem(20, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
        layout_->addWidget(new QLabel(rightLabel, this), 2, 2);
    }

    // Called before the connections so the label shows the initial value at once.
    updateView();
    // Connected first, so the label already shows the new value when listeners of valueChanged
    // run.
    connect(slider_, &QSlider::valueChanged, this, &CustomSlider::updateView);
    connect(slider_, &QSlider::valueChanged, this, &CustomSlider::valueChanged);
}

int CustomSlider::value() const
{
    return slider_->value();
}

void CustomSlider::setValue(int value)
{
    slider_->setValue(value);
}

void CustomSlider::setValueNoSignal(int value)
{
    // Blocks the frame's own signal only: the inner slider still updates the value label.
    const QSignalBlocker quiet(this);
    slider_->setValue(value);
}

void CustomSlider::updateView()
{
    valueLabel_->setText(QStringLiteral("(") + QString::number(slider_->value()) + QStringLiteral(")"));
}

void CustomSlider::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
void CustomSlider::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
