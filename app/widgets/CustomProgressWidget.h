// The task bar under the side bar: a Cancel button and a progress bar. The
// button reads "Cancel" while a task runs and "Cancelling" (disabled) once a
// cancel was asked for; it is sized for the longer text when first shown, so
// it never changes width between the two.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QProgressBar;
class CustomToolButton;

class CustomProgressWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CustomProgressWidget(QWidget* parent);

    QProgressBar* progressBar() const { return bar_; }
    CustomToolButton* cancelButton() const { return cancelButton_; }

signals:
    void cancel();

public slots:
    void setProgress(int percentComplete);
    void taskStarted(const QString& taskName);
    void cancelling();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* layout_;
    QProgressBar* bar_;
    CustomToolButton* cancelButton_;
};
