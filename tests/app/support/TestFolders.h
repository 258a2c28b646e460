#pragma once
// A window test's folders for one test function: the program's settings store in a
// fresh temporary folder, and a second temporary folder for the test's own files.

#include "TemporarySettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

struct TestFolders
{
    TemporarySettingsStore store;
    QTemporaryDir files;
    // The path of name in the files folder.
    QString path(const QString& name) const { return QDir(files.path()).filePath(name); }
};
