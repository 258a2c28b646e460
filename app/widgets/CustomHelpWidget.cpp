/*
 * Puts a row of Back, Next, Contents and Close buttons above a text browser that reads help pages
 * from the resources. Back and Next follow the browser's history, and Contents returns to the
 * table of contents. Close only emits closeRequested, so the owner decides what closing means.
 * showPage loads a named page when some search path holds that file and otherwise shows a
 * translated notice in its place.
 */
#include "CustomHelpWidget.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "CustomTextBrowser.h"
#include "CustomToolButton.h"

CustomHelpWidget::CustomHelpWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 3, 3, 3);
    column->setSpacing(3);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    back_ = new CustomToolButton(QStringLiteral(":/Resources/arrow-left.png"), tr("Back") + QStringLiteral(" "), row,
                                 false, this);
    next_ = new CustomToolButton(QStringLiteral(":/Resources/arrow-right.png"), tr("Next") + QStringLiteral(" "), row,
                                 false, this);
    contents_ = new CustomToolButton(QStringLiteral(":/Resources/view_text.png"), tr("Contents") + QStringLiteral(" "),
                                     row, false, this);
    row->addStretch(1);
    close_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/kill.png")), this);
    close_->setToolTip(tr("Close"));
    row->addWidget(close_);
    // Gives the three text buttons a common minimum width; Close stays at its icon's size.
    for (CustomToolButton* b : {back_, next_, contents_})
        b->setMinimumWidth(80);
    column->addLayout(row);

    browser_ = new CustomTextBrowser(this);
    // Plain file names such as the contents page resolve against the resource folder; hasPage
    // checks the same list.
    browser_->setSearchPaths({QStringLiteral(":/Resources")});
    browser_->setWordWrapMode(QTextOption::WordWrap);
    column->addWidget(browser_);

    // Connected before the first page loads, so Back and Next start disabled
    // and follow the history from then on.
    back_->setEnabled(false);
    next_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, next_, &QWidget::setEnabled);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(next_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, &CustomHelpWidget::goHome);
    connect(close_, &QPushButton::clicked, this, &CustomHelpWidget::closeRequested);

    // The contents URL goes through tr, so a translation can point to its own contents page.
    browser_->setSource(QUrl(tr("qrc:/Resources/table_of_contents.html")));
}

void CustomHelpWidget::goHome()
{
    showPage(tr("table_of_contents.html"));
}

void CustomHelpWidget::showPage(const QString& fileName)
{
    // The file is looked up first, and a missing page shows the notice instead of being handed to
    // the browser; the notice text is HTML-escaped, so markup characters in a translation show as
    // plain text.
    if (hasPage(fileName))
        browser_->setSource(QUrl(fileName));
    else
        browser_->setHtml(QStringLiteral("<p>") + tr("No help for this page yet").toHtmlEscaped()
                          + QStringLiteral("</p>"));
}

bool CustomHelpWidget::hasPage(const QString& fileName) const
{
    // Returns true at the first search folder that holds the file, and false when no folder does.
    for (const QString& folder : browser_->searchPaths()) {
        if (QFile::exists(QDir(folder).filePath(fileName)))
            return true;
    }
    return false;
}
