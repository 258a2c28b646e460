#pragma once
// The Batch Summary page's contents, below the page's title: the outcome of the last run
// in bold, the images that failed with their reasons (shown only when some failed), and
// the collapsible "Batch Processing Log" box with the whole log of the run. The page
// follows the model's log and summary notifications. The widgets are made as children
// of the page and added to its column. GUI thread only; the widgets are owned by the page.

#include <QObject>

class MainModel;
class QLabel;
class QPlainTextEdit;
class QTextEdit;
class QVBoxLayout;
class ToggleGroupBox;
class WizardPage;

class BatchSummaryPage : public QObject
{
    Q_OBJECT
public:
    BatchSummaryPage(WizardPage* page, QVBoxLayout* column, MainModel* model);

public slots:
    // The model's outcome text and failures as they are now.
    void showSummary();

private:
    MainModel* model_ = nullptr;
    QLabel* outcomeLabel_ = nullptr;
    QPlainTextEdit* failuresView_ = nullptr;
    ToggleGroupBox* logBox_ = nullptr;
    QTextEdit* log_ = nullptr;
};
