// A check box that turns a burst of change notifications into one delayed
// timeout(): each trigger() while the box is checked and enabled restarts a
// single-shot wait of the box's delay (500 ms unless its maker gives another).
// Triggers while unchecked are remembered (pending) and the wait starts when
// the box is checked again; triggers while disabled are forgotten. The box
// starts checked and disabled.
#pragma once

#include <QCheckBox>

class QTimer;

class CustomTimerCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 500;

    CustomTimerCheckBox(const QString& text, QWidget* parent, int delayMs = kDelayMs);

    int delayMs() const;
    bool isPending() const { return pending_; }
    bool isWaiting() const;

signals:
    void timeout();

public slots:
    void trigger();

private slots:
    void internalTimeout();
    void internalClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Restarts the wait when a change is pending and the box can act on it.
    void resumeIfPending();

    QTimer* timer_;
    bool pending_ = false;
};
