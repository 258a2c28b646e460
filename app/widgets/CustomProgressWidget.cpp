/*
 * Lays a Cancel button and a progress bar side by side with no margins. Clicking the button only
 * re-emits cancel(); the owner then reports back through taskStarted() and cancelling(), which
 * swap the button's text and enabled state.
 */
#include "CustomProgressWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QProgressBar>

#include "CustomToolButton.h"

CustomProgressWidget::CustomProgressWidget(QWidget* parent)
    : QFrame(parent)
{
    bar_ = new QProgressBar(this);
    bar_->setFixedHeight(22);
    cancelButton_ = new CustomToolButton(tr("Cancel"), QIcon(QStringLiteral(":/Resources/kill.png")), this);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(cancelButton_);
    layout_->addWidget(bar_);
    connect(cancelButton_, &QPushButton::clicked, this, &CustomProgressWidget::cancel);
}

void CustomProgressWidget::showEvent(QShowEvent* event)
{
    // Room for the longer text plus the icon and padding.
    cancelButton_->setFixedWidth(cancelButton_->fontMetrics().horizontalAdvance(tr("Cancelling")) + 32);
    QFrame::showEvent(event);
}

void CustomProgressWidget::setProgress(int percentComplete)
{
    // The value is passed straight to the bar; a value outside the bar's range (0..100 unless
    // changed) leaves it as it was.
    bar_->setValue(percentComplete);
}

// The task name is ignored; a new task re-enables the button that cancelling() disabled.
void CustomProgressWidget::taskStarted(const QString&)
{
    cancelButton_->setEnabled(true);
    cancelButton_->setText(tr("Cancel"));
}

void CustomProgressWidget::cancelling()
{
    cancelButton_->setEnabled(false);
    cancelButton_->setText(tr("Cancelling"));
}
