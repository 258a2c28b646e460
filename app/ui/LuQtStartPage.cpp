// The start page ("Load Image"): its contents (StartPage) wired to the window's
// recent-item loaders, the update check and the "More Options" entries (About box,
// restoring every default, the language choice).
#include "LuQt.h"

#include "LanguageDialog.h"
#include "PlatformServices.h"
#include "StartPage.h"

void LuQt::buildStartPage()
{
    startPage_ = new StartPage(page(WizardPageIdType::LoadImage), pageWidgetArea(WizardPageIdType::LoadImage),
                               model_.get());
    connect(startPage_, &StartPage::browseRecentFolder, this, &LuQt::tryBrowsingMruDirectory);
    connect(startPage_, &StartPage::loadRecentImage, this, &LuQt::tryLoadingMruFile);
    connect(startPage_, &StartPage::updateCheckRequested, this, &LuQt::checkForUpdate);
    connect(startPage_, &StartPage::aboutRequested, this, &LuQt::showAboutBox);
    connect(startPage_, &StartPage::resetRequested, this, &LuQt::resetEverything);
    connect(startPage_, &StartPage::languageChoiceRequested, this, &LuQt::showLanguageDialog);
    languageDialog_ = new LanguageDialog(this);
    languageDialog_->setObjectName(QStringLiteral("languageDialog"));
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
