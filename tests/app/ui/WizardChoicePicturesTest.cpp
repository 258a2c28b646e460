// The choice buttons of the real window show their pictures: building the window
// and drawing every page warns of no picture that cannot be loaded, and every
// icon frame shows a drawing rather than an empty box. With LUAR_SHOT_DIR set,
// each page with choices is written there as choices_page_NN.png for a look.
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

#include "LuQt.h"
#include "LuQtDialogs.h"
#include "TemporarySettingsStore.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"

namespace {

// Distinct colours inside a grabbed icon frame, its border left out.
int coloursInside(const QPixmap& frame)
{
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    QSet<QRgb> colours;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class WizardChoicePicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void everyChoiceShowsItsPicture()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not create pixmap")));
        WindowFixture<LuQtDialogs> w;
        LuQt& window = w.window;
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString shotDir = qEnvironmentVariable("LUAR_SHOT_DIR");
        int frames = 0;
        for (WizardPage* page : w.pages()) {
            if (page->buttons().isEmpty())
                continue;
            w.find<QStackedWidget>("stack")->setCurrentIndex(int(page->pageId()));
            QCoreApplication::processEvents();
            for (WizardButton* button : page->buttons()) {
                QLabel* icon = button->iconLabel();
                QCOMPARE(icon->size(), QSize(104, 92));
                // An empty frame is one flat colour inside; a drawing has many.
                const int colours = coloursInside(icon->grab());
                QVERIFY2(colours >= 12, qPrintable(QStringLiteral("page %1 choice %2: %3 colours")
                                                       .arg(int(page->pageId()))
                                                       .arg(button->index())
                                                       .arg(colours)));
                ++frames;
            }
            if (!shotDir.isEmpty()) {
                QDir().mkpath(shotDir);
                const QString name = QStringLiteral("choices_page_%1.png").arg(int(page->pageId()), 2, 10, QChar('0'));
                QVERIFY(page->grab().save(QDir(shotDir).filePath(name)));
            }
        }
        // Pages 0, 1, 3 to 10 and 16 to 18 offer choices.
        QCOMPARE(frames, 3 + 1 + 1 + 3 * 7 + 1 + 1 + 1);
    }

private:
    std::unique_ptr<TemporarySettingsStore> store;
};

QTEST_MAIN(WizardChoicePicturesTest)
#include "WizardChoicePicturesTest.moc"
