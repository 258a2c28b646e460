/*
 * Redirects the settings store to a temporary folder while the object lives, then to a fixed
 * folder under the system temp location.
 */
#include "TemporarySettingsStore.h"

#include "AppSettings.h"

#include <QStandardPaths>

TemporarySettingsStore::TemporarySettingsStore()
{
    // QStandardPaths test mode keeps standard locations away from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    AppSettings::setStoreFolder(dir_.path());
}

TemporarySettingsStore::~TemporarySettingsStore()
{
    // Leave the store somewhere harmless, never the user's folder.
    AppSettings::setStoreFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                + QStringLiteral("/luar-test-settings-released"));
}

QString TemporarySettingsStore::iniFilePath() const
{
    return AppSettings::open()->fileName();
}
