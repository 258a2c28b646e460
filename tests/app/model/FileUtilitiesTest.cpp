// formatFileSize and readWholeFile.
#include <QtTest>

#include "FileUtilities.h"

#include <QTemporaryDir>

class FileUtilitiesTest : public QObject
{
    Q_OBJECT
private slots:
    void sizeTexts_data();
    void sizeTexts();
    void readsWholeFiles();
};

void FileUtilitiesTest::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0.0 B";
    QTest::newRow("999") << qint64(999) << "999.0 B";
    QTest::newRow("1000 stays bytes") << qint64(1000) << "1000.0 B";
    QTest::newRow("1536") << qint64(1536) << "1.5 kB";
    QTest::newRow("2.5 MB") << qint64(2500000) << "2.5 MB";
    QTest::newRow("1000 kB stays kB") << qint64(1000000) << "1000.0 kB";
    QTest::newRow("3 steps") << qint64(3100000000LL) << "3.1 GB";
    QTest::newRow("no fourth step") << qint64(5000000000000LL) << "5000.0 GB";
}

void FileUtilitiesTest::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatFileSize(bytes), text);
}

void FileUtilitiesTest::readsWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/data.bin");
    QByteArray written(70000, '\0');
    for (int i = 0; i < written.size(); ++i)
        written[i] = char(i * 7);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    QByteArray read;
    QCOMPARE(readWholeFile(path, read), 0);
    QCOMPARE(read, written);
    QCOMPARE(readWholeFile(dir.path() + QStringLiteral("/missing"), read), 1);
}

QTEST_MAIN(FileUtilitiesTest)
#include "FileUtilitiesTest.moc"
