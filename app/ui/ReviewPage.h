#pragma once
// The Review Result page's contents, below the page's title: the "Improve Result" box
// with the troubleshooting items (TroubleShootingList), whose remedies go to the model,
// then a stretch and the box that skips the page next time. The widgets are made as
// children of the page and added to its column. GUI thread only; the widgets are owned
// by the page.

#include <QObject>

class MainModel;
class QCheckBox;
class QVBoxLayout;
class TroubleShootingList;
class WizardPage;

class ReviewPage : public QObject
{
    Q_OBJECT
public:
    ReviewPage(WizardPage* page, QVBoxLayout* column, MainModel* model);

    // "Skip this page next time"; the window keeps its state with its settings.
    QCheckBox* skipBox() const { return skipBox_; }
    TroubleShootingList* troubleShootingList() const { return troubleShootingList_; }

private:
    TroubleShootingList* troubleShootingList_ = nullptr;
    QCheckBox* skipBox_ = nullptr;
};
