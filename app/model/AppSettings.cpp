/*
 * Opens the user-scope INI settings store under Product.h's organisation and application names;
 * setStoreFolder moves where stores opened afterwards are kept.
 */
#include "AppSettings.h"

#include "Product.h"

std::unique_ptr<QSettings> AppSettings::open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationName));
}

void AppSettings::setStoreFolder(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
