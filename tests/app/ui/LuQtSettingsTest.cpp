// The model's settings across a restart of the main window: what the user gathered in
// the recent lists and the saved settings is there again in the next window, and the
// entry with the built-in advanced defaults is always offered, once, in front.
#include <QtTest>

#include "BatchModel.h"
#include "MainModel.h"
#include "MostRecentItemList.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"

#include <memory>

namespace {

std::unique_ptr<WindowFixture<>> makeWindow()
{
    return std::make_unique<WindowFixture<>>();
}

QString describeLists(MainModel& model)
{
    QStringList icons;
    for (const QPixmap& icon : model.recentFileIcons())
        icons << QStringLiteral("%1x%2").arg(icon.width()).arg(icon.height());
    // Every folder widget of the window puts its folder in front of the save folders when
    // it starts, so that list keeps its folders but not their order across a restart.
    QStringList saveFolders = model.recentSaveDirectories().items;
    saveFolders.sort();
    return QStringList{model.recentImageDirectories().items.join(','),
                       saveFolders.join(','),
                       model.recentFileNames().join(','),
                       model.recentFileDetails().join(','),
                       icons.join(','),
                       model.recentSettingsTexts().items.join(',')}
        .join('|');
}

} // namespace

class LuQtSettingsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void aFirstStartOffersOnlyTheDefaultAdvancedSettings()
    {
        const auto window = makeWindow();
        MainModel* model = &window->model();
        QCOMPARE(model->savedAdvancedSettingsNames().items, QStringList{MainModel::defaultAdvancedSettingsName()});
        QVERIFY(model->savedAdvancedSettings(0)->useAdvancedMode());
        QVERIFY(model->areSettingsLoaded());
    }

    void theRecentListsSurviveARestartOfTheWindow()
    {
        QString before;
        {
            const auto window = makeWindow();
            MainModel* model = &window->model();
            model->recentImageDirectories().addMruItem(QStringLiteral("/images"));
            model->batchModel()->setBatchExportDirectory(QStringLiteral("/results"));
            QPixmap picture(40, 20);
            picture.fill(Qt::red);
            model->addMruFile(QStringLiteral("/images/logo.png"), picture);
            model->currentSettings()->setImageCategory(LuImageCategoryPhoto);
            model->addMruSettings();
            model->currentSettings()->setAdvCurveComplexity(2);
            model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"));
            model->setCakeStackMode(0);
            before = describeLists(*model);
            QVERIFY(!model->recentFileNames().isEmpty());
            QCOMPARE(model->recentSaveDirectories().items.first(), QStringLiteral("/results"));
        }

        const auto window = makeWindow();
        MainModel* model = &window->model();
        QCOMPARE(describeLists(*model), before);
        QCOMPARE(model->cakeStackMode(), 0);
        // The window stores the default entry again at start-up: it comes first, once.
        QCOMPARE(model->savedAdvancedSettingsNames().items,
                 (QStringList{MainModel::defaultAdvancedSettingsName(), QStringLiteral("Mine")}));
        QCOMPARE(model->savedAdvancedSettings(1)->advCurveComplexity(), 2);
        QCOMPARE(model->savedAdvancedSettings(0)->advCurveComplexity(),
                 model->advancedCopySettings()->advCurveComplexity());
    }
};

QTEST_MAIN(LuQtSettingsTest)
#include "LuQtSettingsTest.moc"
