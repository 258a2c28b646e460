#pragma once
// The Working page's progress display, below the page's title: the gears picture, in a
// batch run the image count with its bar, then the running task's name with its bar.
// The page follows the model: the task's name (also the page's title) and percentage,
// the batch run's image count, and whether a batch runs (the count and its bar show
// only then). The widgets are made as children of the page and added to its column.
// GUI thread only; the widgets are owned by the page.

#include <QObject>

class MainModel;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class WizardPage;

class WorkingPage : public QObject
{
    Q_OBJECT
public:
    WorkingPage(WizardPage* page, QVBoxLayout* column, MainModel* model);

public slots:
    // Image current (from 0) of count; no images show an empty bar.
    void setBatchProgress(int current, int count);
    void setBatchMode(bool on);
    void setTaskProgressRange(int minimum, int maximum);

private:
    QLabel* taskLabel_ = nullptr;
    QProgressBar* taskProgressBar_ = nullptr;
    QLabel* batchLabel_ = nullptr;
    QProgressBar* batchProgressBar_ = nullptr;
};
