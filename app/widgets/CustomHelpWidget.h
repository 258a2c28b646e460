// The help panel: Back, Next and Contents buttons and a close button above a
// browser over the help pages embedded under ":/Resources". It opens on the
// table of contents; Back and Next follow the browser's history and start
// disabled. The close button asks the owner to close the panel through
// closeRequested(); the main window connects it to the model.
#pragma once

#include <QFrame>

class CustomTextBrowser;
class CustomToolButton;

class CustomHelpWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CustomHelpWidget(QWidget* parent);

    CustomTextBrowser* browser() const { return browser_; }
    CustomToolButton* backButton() const { return back_; }
    CustomToolButton* nextButton() const { return next_; }
    CustomToolButton* contentsButton() const { return contents_; }
    CustomToolButton* closeButton() const { return close_; }

    // Shows a help page given by file name, resolved through the search path; a page
    // that is not there yet shows a line saying so instead of an empty panel.
    void showPage(const QString& fileName);

signals:
    void closeRequested();

public slots:
    void goHome();

private:
    bool hasPage(const QString& fileName) const;

    CustomTextBrowser* browser_;
    CustomToolButton* back_;
    CustomToolButton* next_;
    CustomToolButton* contents_;
    CustomToolButton* close_;
};
