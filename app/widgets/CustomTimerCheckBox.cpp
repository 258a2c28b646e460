/*
 * A single-shot QTimer, restarted by each trigger(), merges a burst into one timeout(). pending_
 * marks a trigger that has not yet produced timeout(), and every click or widget state change
 * retries it through resumeIfPending().
 */
#include "CustomTimerCheckBox.h"

#include <QTimer>

CustomTimerCheckBox::CustomTimerCheckBox(const QString& text, QWidget* parent, int delayMs)
    : QCheckBox(text, parent)
{
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(delayMs);
    setChecked(true);
    setEnabled(false);
    connect(timer_, &QTimer::timeout, this, &CustomTimerCheckBox::internalTimeout);
    connect(this, &QCheckBox::clicked, this, &CustomTimerCheckBox::internalClicked);
}

int CustomTimerCheckBox::delayMs() const
{
    return timer_->interval();
}

bool CustomTimerCheckBox::isWaiting() const
{
    return timer_->isActive();
}

void CustomTimerCheckBox::trigger()
{
    if (!isEnabled())
        return;
    pending_ = true;
    if (isChecked())
        timer_->start();
}

void CustomTimerCheckBox::internalTimeout()
{
    // A timeout that lands after the box was unchecked or disabled is dropped but leaves pending_
    // set, so checking or enabling the box again restarts the wait.
    if (!isChecked() || !isEnabled())
        return;
    pending_ = false;
    emit timeout();
}

void CustomTimerCheckBox::resumeIfPending()
{
    if (isChecked() && isEnabled() && pending_)
        trigger();
}

void CustomTimerCheckBox::internalClicked()
{
    resumeIfPending();
}

void CustomTimerCheckBox::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    resumeIfPending();
}
