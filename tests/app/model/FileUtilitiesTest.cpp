// formatFileSize (in the program's languages) and readWholeFile.
#include <QtTest>

#include "FileUtilities.h"
#include "ProgramLanguage.h"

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
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << "en" << qint64(0) << "0.0 B";
    QTest::newRow("999") << "en" << qint64(999) << "999.0 B";
    QTest::newRow("1000 stays bytes") << "en" << qint64(1000) << "1000.0 B";
    QTest::newRow("1536") << "en" << qint64(1536) << "1.5 kB";
    QTest::newRow("2.5 MB") << "en" << qint64(2500000) << "2.5 MB";
    QTest::newRow("1000 kB stays kB") << "en" << qint64(1000000) << "1000.0 kB";
    QTest::newRow("3 steps") << "en" << qint64(3100000000LL) << "3.1 GB";
    QTest::newRow("no fourth step") << "en" << qint64(5000000000000LL) << "5000.0 GB";
    // The French row expects a comma as the decimal mark, a no-break space before the unit, and
    // "ko" as the unit, so both number and unit follow the language.
    QTest::newRow("French") << "fr" << qint64(3400) << "3,4\u00a0ko";
    QTest::newRow("German") << "de" << qint64(2500000) << "2,5 MB";
    QTest::newRow("Italian") << "it" << qint64(1536) << "1,5 kB";
    QTest::newRow("Spanish") << "es" << qint64(999) << "999,0 B";
}

void FileUtilitiesTest::sizeTexts()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // The object lives until the end of the row, so its language is in force while formatFileSize
    // builds the text.
    const ProgramLanguage program(language);
    QCOMPARE(formatFileSize(bytes), text);
}

void FileUtilitiesTest::readsWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/data.bin");
    // 70000 bytes filled with a repeating, mostly non-zero pattern, so a read that stops early or
    // mangles bytes fails the later comparison.
    QByteArray written(70000, '\0');
    for (int i = 0; i < written.size(); ++i)
        written[i] = char(i * 7);
    {
        // The inner scope destroys the QFile, which closes it and flushes the bytes, before
        // readWholeFile opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    QByteArray read;
    // A return of 0 means success, and the output array then holds the whole file.
    QCOMPARE(readWholeFile(path, read), 0);
    QCOMPARE(read, written);
    // A path that does not exist gives 1.
    QCOMPARE(readWholeFile(dir.path() + QStringLiteral("/missing"), read), 1);
}

QTEST_MAIN(FileUtilitiesTest)
#include "FileUtilitiesTest.moc"
