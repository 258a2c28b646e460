#pragma once
// Small file helpers shared by the batch list, the image loading task and the
// recent-files list: the size text of a byte count, reading a whole file and telling
// whether two names reach the same file.

#include <QByteArray>
#include <QString>

#include <cstdint>

// "999.0 B", "1.5 kB", "2.5 MB", "3.1 GB": one decimal, steps of 1000, at most three steps.
QString formatFileSize(int64_t bytes);

// Reads the whole file into contents; answers 0, or 1 when it cannot be opened or read.
int readWholeFile(const QString& path, QByteArray& contents);

// True when both names reach one file: symbolic links and relative spellings resolve
// to the same canonical path; names of files that do not exist yet compare cleaned.
bool sameFile(const QString& a, const QString& b);
