#pragma once
// The program's settings store: an INI file under the user's configuration folder,
// placed by the organisation and application names of Product.h. Every class that keeps
// settings opens the store through here, so that tests can point it at a
// temporary folder with setStoreFolder and never touch the user's own file.
// Keys are case-sensitive; values read back from the INI file come back as
// strings, so readers convert with QVariant::toInt/toBool/toUInt.

#include <QSettings>
#include <QString>

#include <memory>

class AppSettings
{
public:
    // A new handle on the store; changes are written when it is destroyed or synced.
    static std::unique_ptr<QSettings> open();

    // Puts the store's INI file under folder (tests pass a temporary folder).
    static void setStoreFolder(const QString& folder);
};
