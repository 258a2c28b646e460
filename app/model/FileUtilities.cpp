#include "FileUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString formatFileSize(int64_t bytes)
{
    static const char* const units[] = {"B", "kB", "MB", "GB"};
    double value = double(bytes);
    int step = 0;
    while (value > 1000.0 && step < 3) {
        value *= 0.001;
        ++step;
    }
    return QString::asprintf("%.1f ", value) + QLatin1String(units[step]);
}

int readWholeFile(const QString& path, QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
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
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
