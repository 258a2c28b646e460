/*
 * Formats byte counts as localised size text, reads files whole, and tells whether two paths reach
 * one file through canonical or cleaned absolute paths.
 */
#include "FileUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString formatFileSize(int64_t bytes)
{
    // Whole texts per unit, so that a language writes its own units ("ko", "Mo").
    static const char* const units[] = {
        QT_TRANSLATE_NOOP("FileUtilities", "%1 B"), QT_TRANSLATE_NOOP("FileUtilities", "%1 kB"),
        QT_TRANSLATE_NOOP("FileUtilities", "%1 MB"), QT_TRANSLATE_NOOP("FileUtilities", "%1 GB")};
    double value = double(bytes);
    int step = 0;
    // The test is strictly greater: 1000 bytes stays "1000.0 B" while 1500 becomes "1.5 kB", and
    // negative counts never step up.
    while (value > 1000.0 && step < 3) {
        value *= 0.001;
        ++step;
    }
    return QCoreApplication::translate("FileUtilities", units[step]).arg(QLocale().toString(value, 'f', 1));
}

int readWholeFile(const QString& path, QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        // Cleared so that a failed read never leaves partial data for the caller.
        contents.clear();
        return 1;
    }
    return 0;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    const QString ca = fa.canonicalFilePath();
    const QString cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    // canonicalFilePath is empty for a missing file; this fallback does not resolve symbolic
    // links.
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
