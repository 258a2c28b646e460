// The review page's remedies: for each combination of basic settings exactly the items
// that fit, with exactly their fitting buttons and the noise item's advice (a table);
// advanced settings leave the items alone; and each remedy, clicked on a real result,
// changes the settings it names and lands on its page.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QtTest>

#include "MainModel.h"
#include "TemporarySettingsStore.h"
#include "TroubleShootingItem.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>

using Page = WizardPageIdType;

namespace {

// Gives each test the settings object the model currently holds, so changes made through it are
// the ones the page reads when it refreshes.
struct Window : WindowFixture<>
{
    VectorizationSettings& settings() const { return *window.model()->currentSettings(); }
};

// What the page offers: each shown item's id with the ids of its shown buttons.
using Offer = std::map<int, std::set<int>>;

// Builds the offer from the live widgets, keyed by each item's tag, with button ids taken from the
// button group rather than button order. For example, if only item 8 is visible with button 6, the
// result is {8:{6}}.
Offer shownItems(const WindowWidgets& window)
{
    Offer offer;
    for (TroubleShootingItem* item : window.troubleShootingItems()) {
        if (item->isHidden())
            continue;
        // operator[] creates the entry before any button is looked at. A visible item whose
        // buttons are all hidden still appears with an empty set, so "shown with no buttons" stays
        // distinct from "hidden".
        std::set<int>& buttons = offer[item->tag()];
        for (QAbstractButton* b : item->buttonGroup()->buttons()) {
            if (!b->isHidden())
                buttons.insert(item->buttonGroup()->id(b));
        }
    }
    return offer;
}

// Formats an offer for a failure message. For example, {{2,{0}},{8,{6}}} becomes "2:{0} 8:{6}".
// The map and set iterate in ascending order, so equal offers always print the same text.
QString offerText(const Offer& offer)
{
    QStringList items;
    for (const auto& [id, buttons] : offer) {
        QStringList ids;
        for (int b : buttons)
            ids << QString::number(b);
        items << QStringLiteral("%1:{%2}").arg(id).arg(ids.join(QLatin1Char(',')));
    }
    return items.join(QLatin1Char(' '));
}

// One table row: the basic settings handed to applyBasic, and the exact offer the review page must
// show for them.
struct HintCase
{
    const char* name;
    int category;
    int quality;
    int paletteMode;
    int recommended;
    Offer offer;
    const char* noiseAdvice; // the noise item's tool tip, when the item is shown
};

// Item ids: 0 spots, 1 extremely jagged, 2 scan, 3 jagged, 4 noisy, 5 missing colours,
// 6 details lost, 7 too much detail, 8 small errors.
const HintCase kHints[] = {
    {.name = "photo high",
     .category = 0,
     .quality = 0,
     .paletteMode = 2,
     .recommended = 0,
     .offer = {{2, {0}}, {7, {2, 3}}, {8, {6}}},
     .noiseAdvice = nullptr},
    {.name = "photo medium",
     .category = 0,
     .quality = 1,
     .paletteMode = 2,
     .recommended = 0,
     .offer = {{2, {0}}, {6, {1}}, {7, {3}}, {8, {6}}},
     .noiseAdvice = nullptr},
    {.name = "photo low",
     .category = 0,
     .quality = 2,
     .paletteMode = 2,
     .recommended = 0,
     .offer = {{2, {0}}, {6, {1, 2}}, {8, {6}}},
     .noiseAdvice = nullptr},
    {.name = "blended logo, flexible, high",
     .category = 1,
     .quality = 0,
     .paletteMode = 2,
     .recommended = 1,
     .offer = {{3, {2, 3}}, {4, {4, 2, 3}}, {8, {6}}},
     .noiseAdvice = "pick lower"},
    {.name = "blended logo, flexible, high, looks flat",
     .category = 1,
     .quality = 0,
     .paletteMode = 2,
     .recommended = 2,
     .offer = {{1, {0}}, {3, {2, 3}}, {4, {4, 2, 3}}, {8, {6}}},
     .noiseAdvice = "pick lower"},
    {.name = "flat logo, fixed, low",
     .category = 2,
     .quality = 2,
     .paletteMode = 1,
     .recommended = 2,
     .offer = {{4, {4}}, {5, {4, 5}}, {6, {1, 2}}, {8, {6}}},
     .noiseAdvice = "fewer"},
    {.name = "flat logo, two colours, medium, looks blended",
     .category = 2,
     .quality = 1,
     .paletteMode = 0,
     .recommended = 1,
     .offer = {{0, {0}}, {3, {3}}, {4, {4, 3}}, {5, {4, 5}}, {6, {1}}, {8, {6}}},
     .noiseAdvice = "fewer lower"},
};

// Maps a short table key to the full tool tip text. Only "pick lower" and "fewer" are matched;
// every other key, such as "fewer lower", falls through to the combined sentence.
QString noiseAdvice(const char* key)
{
    const QString k = QString::fromLatin1(key);
    if (k == QLatin1String("pick lower"))
        return QStringLiteral("Pick the colors to use or choose a lower quality setting to suppress noise more.");
    if (k == QLatin1String("fewer"))
        return QStringLiteral("Pick fewer colors for the palette to suppress noise more.");
    return QStringLiteral(
        "Pick fewer colors for the palette or choose a lower quality setting to suppress noise more.");
}

// Advanced mode is switched off first, so the category, quality and palette values are the ones
// the basic view works from. The recommended category is cast because its setter takes the enum
// type.
void applyBasic(VectorizationSettings& s, int category, int quality, int paletteMode, int recommended)
{
    s.setUseAdvancedMode(false);
    s.setImageCategory(category);
    s.setImageQuality(quality);
    s.setPaletteMode(paletteMode);
    s.setRecommendedImageCategory(LuImageCategoryType(recommended));
}

// A small anti-aliased logo: a blue disc on a pale ground.
QString writeLogo(const QTemporaryDir& folder)
{
    // The file lives inside the temporary folder, so the returned path is only usable while the
    // caller's QTemporaryDir exists.
    const QString name = folder.filePath(QStringLiteral("disc.png"));
    VectorResultFixture::discPicture(72, 54, QColor(245, 240, 230), QColor(30, 60, 190)).save(name);
    return name;
}

} // namespace

// QtTest calls init and cleanup around every test function, so each one runs with its own
// TemporarySettingsStore, created before it and destroyed after it.
class LuQtReviewPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    // Runs once before any test, ahead of every window and model the tests create.
    void initTestCase() { MainModel::registerMetaTypes(); }
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    // Nine items in id order; only "Small errors?" shows before the page is first seen.
    void itemsAreBuiltInIdOrder()
    {
        Window w;
        const QList<TroubleShootingItem*>& items = w.troubleShootingItems();
        QCOMPARE(items.size(), 9);
        // Tag equals position. The other tests rely on this when they reach an item by id with
        // at().
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->tag(), i);
        // Before the review page is visited, the offer holds only item 8 with button 6.
        QCOMPARE(shownItems(w), (Offer{{8, {6}}}));
        QCOMPARE(items[8]->title(), QStringLiteral("Small errors?"));
        QCOMPARE(items[4]->buttonGroup()->button(4)->text(), QStringLiteral("Pick Colors"));
    }

    void eachBasicSettingShowsItsRemedies_data()
    {
        // One data row per table entry, named by the case name and carrying only the index into
        // kHints.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kHints)); ++i)
            QTest::newRow(kHints[i].name) << i;
    }
    void eachBasicSettingShowsItsRemedies()
    {
        QFETCH(int, row);
        const HintCase& c = kHints[row];
        Window w;
        // Every item shown first, so that hiding is checked as well as showing.
        for (TroubleShootingItem* item : w.troubleShootingItems()) {
            item->show();
            for (QAbstractButton* b : item->buttonGroup()->buttons())
                b->show();
        }
        // The settings are applied before the page switch, so the page is laid out from them when
        // it becomes current.
        applyBasic(w.settings(), c.category, c.quality, c.paletteMode, c.recommended);
        w.model().setWizardPage(Page::ReviewResult);
        // Guards against the page change being refused. Otherwise the offer below would describe
        // whatever the previous view left.
        QCOMPARE(w.model().wizardPage(), Page::ReviewResult);
        const Offer offer = shownItems(w);
        // QVERIFY2 prints both offers on failure, for example "2:{0} 8:{6} expected 2:{0} 7:{3}
        // 8:{6}".
        QVERIFY2(offer == c.offer, qPrintable(offerText(offer) + QStringLiteral(" expected ") + offerText(c.offer)));
        // A null advice marks rows where item 4 is not offered. In the table, these are exactly
        // the photo rows.
        if (c.noiseAdvice) {
            TroubleShootingItem* noisy = w.troubleShootingItems().at(4);
            QCOMPARE(noisy->titleLabel()->toolTip(), noiseAdvice(c.noiseAdvice));
            QCOMPARE(noisy->buttonGroup()->button(4)->toolTip(), noiseAdvice(c.noiseAdvice));
        }
    }

    // Advanced settings: whatever the page showed stays as it was.
    void advancedSettingsLeaveTheItemsAlone()
    {
        Window w;
        // Starts from the "photo low" basic settings, so there is a known offer to compare against
        // afterwards.
        applyBasic(w.settings(), 0, 2, 2, 0);
        w.model().setWizardPage(Page::ReviewResult);
        const Offer before = shownItems(w);
        w.settings().setUseAdvancedMode(true);
        // Category 2 and quality 0 would change the offer if basic-mode rules still applied, so an
        // unchanged offer shows that advanced mode ignored them.
        w.settings().setImageCategory(2);
        w.settings().setImageQuality(0);
        QVERIFY(w.settings().useAdvancedMode());
        // Forces a refresh explicitly, so the comparison is made after the view has reacted to the
        // new settings.
        w.window.updateWizardView();
        QCOMPARE(shownItems(w), before);
    }

    // Each remedy on a real result: the settings it names change, and the wizard ends
    // on its page (a palette search ends on the palette page, a new segmentation on
    // the review page again, editing on the editing page).
    void eachRemedyLeadsToItsPage_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("paletteMode");
        QTest::addColumn<int>("recommended");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("wantCategory");
        QTest::addColumn<int>("wantQuality");
        QTest::addColumn<int>("wantPaletteMode");
        QTest::addColumn<Page>("wantPage");
        // Traced: start at category 2, quality 1, palette 2, recommended 1; click item 0, button
        // 0. Only the category must change, to 1, and the wizard stays on the review page.
        QTest::newRow("spots: with blending") << 2 << 1 << 2 << 1 << 0 << 0 << 1 << 1 << 2 << Page::ReviewResult;
        QTest::newRow("extremely jagged: without blending")
            << 1 << 1 << 2 << 2 << 1 << 0 << 2 << 1 << 2 << Page::ReviewResult;
        QTest::newRow("scan: blending and palette")
            << 0 << 1 << 2 << 0 << 2 << 0 << 1 << 1 << 1 << Page::PaletteSelection;
        QTest::newRow("jagged: low") << 1 << 0 << 2 << 1 << 3 << 3 << 1 << 2 << 2 << Page::ReviewResult;
        QTest::newRow("noisy: medium") << 1 << 0 << 2 << 1 << 4 << 2 << 1 << 1 << 2 << Page::ReviewResult;
        QTest::newRow("noisy: pick colours") << 1 << 0 << 2 << 1 << 4 << 4 << 1 << 0 << 1 << Page::PaletteSelection;
        QTest::newRow("missing colours: flexible") << 2 << 1 << 1 << 2 << 5 << 5 << 2 << 1 << 2 << Page::ReviewResult;
        QTest::newRow("details lost: high") << 0 << 2 << 2 << 0 << 6 << 1 << 0 << 0 << 2 << Page::ReviewResult;
        QTest::newRow("too much detail: low") << 0 << 0 << 2 << 0 << 7 << 3 << 0 << 2 << 2 << Page::ReviewResult;
        QTest::newRow("small errors: edit") << 0 << 1 << 2 << 0 << 8 << 6 << 0 << 1 << 2 << Page::EditSegmentation;
    }
    void eachRemedyLeadsToItsPage()
    {
        QFETCH(int, category);
        QFETCH(int, quality);
        QFETCH(int, paletteMode);
        QFETCH(int, recommended);
        QFETCH(int, item);
        QFETCH(int, button);
        QFETCH(int, wantCategory);
        QFETCH(int, wantQuality);
        QFETCH(int, wantPaletteMode);
        QFETCH(Page, wantPage);

        // The folder must outlive the image load and segmentation, because the picture file is
        // deleted with it.
        QTemporaryDir folder;
        Window w;
        // The window is shown so that the simulated mouse click reaches a visible, laid-out
        // button.
        w.window.show();
        MainModel& model = w.model();
        model.setImageFilename(writeLogo(folder));
        QVERIFY(VectorResultFixture::waitIdle(model));
        VectorizationSettings& s = w.settings();
        // The row's settings are applied before segmentation, so the result under review was
        // produced with them.
        applyBasic(s, category, quality, paletteMode, recommended);
        model.runSegmentationTask();
        QVERIFY(VectorResultFixture::waitIdle(model));
        QVERIFY(model.haveVectorResult());
        model.setWizardPage(Page::ReviewResult);
        // The settings are applied a second time after switching to the review page, so they are
        // exactly the row's values when the view refreshes on the next line.
        applyBasic(s, category, quality, paletteMode, recommended);
        w.window.updateWizardView();

        TroubleShootingItem* remedy = w.troubleShootingItems().at(item);
        // Confirms the data row names a remedy the page actually offers. Otherwise a click on a
        // hidden widget would prove nothing.
        QVERIFY2(!remedy->isHidden(), "the remedy is offered for these settings");
        QAbstractButton* b = remedy->buttonGroup()->button(button);
        QVERIFY(b && !b->isHidden());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(VectorResultFixture::waitIdle(model));
        // Polls instead of comparing once, because the page change can follow the finished task
        // rather than the click itself.
        QTRY_COMPARE(model.wizardPage(), wantPage);
        QCOMPARE(s.imageCategory(), wantCategory);
        QCOMPARE(s.imageQuality(), wantQuality);
        QCOMPARE(s.paletteMode(), wantPaletteMode);
        // Waits for rendering to end before the window and temporary folder go away.
        QVERIFY(VectorResultFixture::waitRendered(model));
    }
};

// Generates main() for the test class. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(LuQtReviewPageTest)
#include "LuQtReviewPageTest.moc"
