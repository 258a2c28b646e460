// The start page ("Load Image"): its contents (StartPage) wired to the window's
// recent-item loaders, the update check and the "More Options" entries (About box,
// restoring every default, the language choice).
#include "LuQt.h"
#include "LuQt_p.h"

#include "LanguageDialog.h"
#include "PlatformServices.h"
#include "StartPage.h"

void LuQt::buildStartPage()
{
    d->startPage_ =
        new StartPage(page(WizardPageIdType::LoadImage), pageWidgetArea(WizardPageIdType::LoadImage), d->model_.get());
    connect(d->startPage_, &StartPage::browseRecentFolder, this, &LuQt::tryBrowsingMruDirectory);
    connect(d->startPage_, &StartPage::loadRecentImage, this, &LuQt::tryLoadingMruFile);
    connect(d->startPage_, &StartPage::updateCheckRequested, this, &LuQt::checkForUpdate);
    connect(d->startPage_, &StartPage::aboutRequested, this, &LuQt::showAboutBox);
    connect(d->startPage_, &StartPage::resetRequested, this, &LuQt::resetEverything);
    connect(d->startPage_, &StartPage::languageChoiceRequested, this, &LuQt::showLanguageDialog);
    d->languageDialog_ = new LanguageDialog(this);
    d->languageDialog_->setObjectName(QStringLiteral("languageDialog"));
}

QString LuQt::updatePageAddress()
{
    // The update page learns the running version and platform from its query.
    return QStringLiteral("https://%1/desktop/update_check?version=%2&platform=pc").arg(makerHost(), versionText());
}

void LuQt::checkForUpdate()
{
    openWithShell(updatePageAddress());
}
