// The resource collection: every picture the model uses resolves under ":/Resources/"
// and decodes to a picture of the size the tiles are laid out for.
#include <QtTest>

#include <QImage>

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesResolve_data();
    void picturesResolve();
};

void ResourcesTest::picturesResolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxSide");
    // The batch tiles: placeholder and broken thumbnail fit the 100 x 100 box,
    // the delete button sits in the tile's corner.
    QTest::newRow("placeholder") << ":/Resources/image_icon.png" << 100;
    QTest::newRow("broken") << ":/Resources/image_icon_broken.png" << 100;
    QTest::newRow("delete normal") << ":/Resources/destroy_base.png" << 32;
    QTest::newRow("delete hover") << ":/Resources/destroy_hover.png" << 32;
    QTest::newRow("delete pressed") << ":/Resources/destroy_click.png" << 32;
}

void ResourcesTest::picturesResolve()
{
    QFETCH(QString, path);
    QFETCH(int, maxSide);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() > 0 && image.width() <= maxSide);
    QVERIFY(image.height() > 0 && image.height() <= maxSide);
    QVERIFY(image.hasAlphaChannel());
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
