#pragma once
// Points the program's settings store at a fresh temporary folder for the life of
// the object, so that a test never reads or writes the user's own settings.

#include <QString>
#include <QTemporaryDir>

class TemporarySettingsStore
{
public:
    TemporarySettingsStore();
    ~TemporarySettingsStore();

    QString folder() const { return dir_.path(); }
    // The INI file the store uses under the temporary folder.
    QString iniFilePath() const;

private:
    QTemporaryDir dir_;
};
