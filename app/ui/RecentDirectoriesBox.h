#pragma once
// The "Recent Directories" box of the start and Batch Processing pages: the model's
// recent image folders, added after a gap at the top of a page's own column.

#include <QCoreApplication>

class MainModel;
class MostRecentDirectoriesWidget;
class QVBoxLayout;
class WizardPage;

class RecentDirectoriesBox
{
    Q_DECLARE_TR_FUNCTIONS(RecentDirectoriesBox)
public:
    // The box, made as a child of the page and filled; its Browse buttons are the caller's to connect.
    static MostRecentDirectoriesWidget* add(WizardPage* page, QVBoxLayout* column, MainModel* model);
};
