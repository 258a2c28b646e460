// Every picture and help page the side-bar widgets name is compiled in.
#include <QFile>
#include <QImage>
#include <QtTest>

class WidgetResourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        // Each name becomes its own data row with the path :/Resources/NAME.png.
        for (const char* name : {"1uparrow", "1downarrow", "2uparrow", "2downarrow", "1rightarrow_small",
                                 "1downarrow_small", "kill", "arrow-left", "arrow-right", "view_text", "question_mark",
                                 "open-folder", "play_green", "player_end_green", "editclear"})
            QTest::newRow(name) << QString(":/Resources/%1.png").arg(name);
    }
    void picturesLoad()
    {
        QFETCH(QString, name);
        // The QImage is null when the resource is missing or cannot be decoded.
        QImage image(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        // Each picture must be at least 12 by 12 pixels.
        QVERIFY(image.width() >= 12 && image.height() >= 12);
    }

    void helpPagesExist()
    {
        // Each help page must open from the compiled resources and contain an h2 heading.
        for (const char* page : {"table_of_contents.html", "wizard_overview.html"}) {
            QFile file(QString(":/Resources/") + page);
            QVERIFY2(file.open(QIODevice::ReadOnly), page);
            QVERIFY(file.readAll().contains("<h2>"));
        }
    }
};

QTEST_MAIN(WidgetResourcesTest)
#include "WidgetResourcesTest.moc"
