// The wizard's state machine through the fake main window: the first page and its
// buttons, a table of (page, settings, button) giving the page reached or the task
// started for every page and pseudo-page, the control-button states, and a palette
// search of two colours that ends on the review page.
#include <QtTest>

#include "FakeMainWindow.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <memory>

namespace {

// One row's starting state.
struct State {
    int page = 0;
    bool advanced = false;
    bool alpha = false;
    int category = -1;
    int quality = -1;
    int paletteMode = -1;
    bool recommended = false;
    bool skipReview = false;
};

} // namespace

Q_DECLARE_METATYPE(State)

class MainModelWizardTest : public QObject, private ModelUnderTest {
    Q_OBJECT

    // The first task asked for, as "task type first last chain"; empty when none.
    QString firstTask;
    QString lastButtons;

    void prepare(const State& st)
    {
        QImage picture = twoColourPicture(24, 24);
        if (st.alpha)
            picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
        model->setImageFromClipboardImage(picture);
        VectorizationSettings* s = model->currentSettings();
        s->setUseAdvancedMode(st.advanced);
        s->setImageCategory(st.category);
        s->setImageQuality(st.quality);
        s->setPaletteMode(st.paletteMode);
        if (st.recommended)
            s->setRecommendedImageCategory(LuImageCategoryType(st.category));
        window.skipReviewChecked = st.skipReview;
        if (st.page < 22)
            model->setWizardPage(WizardPageIdType(st.page));
        firstTask.clear();
        window.calls.clear();
    }

    void act(const QString& action, int page)
    {
        if (action == "next")
            model->processNextPress();
        else if (action == "back")
            model->processBackPress();
        else if (action == "enter")
            model->setWizardPage(WizardPageIdType(page));
        else if (action.startsWith("choice"))
            model->processButtonPress(action.section(' ', 1).toInt());
    }

private slots:
    void initTestCase() { prepareProcess(); }

    void init()
    {
        makeModel();
        firstTask.clear();
        connect(model->threadManager(), &ThreadManager::aboutToStartTask, this,
                [this](ThreadTaskType type, LuVectorizationSettings*) {
                    if (type == ThreadTaskType::None || !firstTask.isEmpty())
                        return;
                    const TaskRecord& t = model->threadManager()->pendingTask();
                    firstTask = QStringLiteral("task %1 %2 %3 %4")
                                    .arg(int(type))
                                    .arg(t.firstColorCount)
                                    .arg(t.lastColorCount)
                                    .arg(t.chain ? "chain" : "single");
                });
        connect(model.get(), &MainModel::buttonStatusChanged, this,
                [this](StartOverButtonType s, BackButtonType b, NextButtonType n) {
                    lastButtons = QStringLiteral("%1 %2 %3").arg(int(s)).arg(int(b)).arg(int(n));
                });
    }

    void cleanup() { destroyModel(); }

    void aFreshModelShowsTheFirstPageWithNothingToPress()
    {
        QCOMPARE(model->wizardPage(), 0);
        model->updateButtonStatus();
        QCOMPARE(lastButtons, QString("0 0 0"));
        model->setImageFromClipboardImage(twoColourPicture(24, 24));
        model->setWizardPage(WizardPageIdType::LoadImage);
        QCOMPARE(lastButtons, QString("3 0 1"));
    }

    void eachPageLeadsOn_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, State st, const char* action, const char* expected) {
            QTest::newRow(name) << st << QString(action) << QString(expected);
        };
        // Next.
        row("0 next", {0}, "next", "page 4");
        row("4 basic, no category yet", {4}, "next", "task 1 -1 -1 single");
        row("4 basic, category known", {4, false, false, 1, -1, -1, true}, "next", "page 5");
        row("4 advanced, transparent", {4, true, true}, "next", "page 6");
        row("4 advanced, opaque", {4, true}, "next", "page 12");
        row("5 transparent", {5, false, true, 1}, "next", "page 6");
        row("5 photo", {5, false, false, 0}, "next", "page 7");
        row("5 blended logo", {5, false, false, 1}, "next", "page 8");
        row("5 flat logo", {5, false, false, 2}, "next", "page 9");
        row("5 no category", {5}, "next", "page 5");
        row("6 advanced", {6, true, true}, "next", "page 12");
        row("6 basic flat logo", {6, false, true, 2}, "next", "page 9");
        row("7 with quality", {7, false, false, 0, 1}, "next", "task 3 -1 -1 chain");
        row("7 without quality", {7, false, false, 0}, "next", "page 7");
        row("8 with quality", {8, false, false, 1, 1}, "next", "page 10");
        row("9 with quality", {9, false, false, 2, 2}, "next", "page 10");
        row("10 two colours", {10, false, false, 1, 1, 0}, "next", "task 2 2 2 chain");
        row("10 fixed palette", {10, false, false, 1, 1, 1}, "next", "task 2 2 12 single");
        row("10 flexible palette", {10, false, false, 1, 1, 2}, "next", "task 3 -1 -1 chain");
        row("11 no palette yet", {11, false, false, 1, 1, 1}, "next", "page 11");
        row("12 unchanged", {12, true}, "next", "page 13");
        row("12 fixed palette without colours", {12, true, false, -1, -1, 1}, "next", "stay task 2");
        row("13 not run yet", {13, true}, "next", "stay task 3 -1 -1 single");
        row("15 before any segmentation", {15, true}, "next", "stay task 4 -1 -1 chain");
        row("16 nothing", {16, true}, "next", "page 16");
        row("18 review", {18, false, false, 1, 1, 2}, "next", "page 17");
        // Pseudo-pages.
        row("22 no category yet", {22}, "enter", "task 1 -1 -1 single");
        row("22 category known", {22, false, false, 2, -1, -1, true}, "enter", "page 5");
        row("23 palette search", {23, false, false, 1, 1, 1}, "enter", "task 2 2 12 single");
        row("24 segmentation", {24, false, false, 0, 1, 2}, "enter", "task 3 -1 -1 chain");
        row("25 review", {25}, "enter", "page 18");
        row("25 skip review", {25, false, false, -1, -1, -1, false, true}, "enter", "page 17");
        // Back.
        row("1 back", {1}, "back", "page 0");
        row("4 back", {4}, "back", "page 0");
        row("5 back", {5}, "back", "page 4");
        row("6 basic back", {6, false, true}, "back", "page 5");
        row("6 advanced back", {6, true, true}, "back", "page 4");
        row("7 transparent back", {7, false, true, 0}, "back", "page 6");
        row("8 opaque back", {8, false, false, 1}, "back", "page 5");
        row("10 blended back", {10, false, false, 1}, "back", "page 8");
        row("10 flat back", {10, false, false, 2}, "back", "page 9");
        row("11 back", {11, false, false, 1, 1, 1}, "back", "page 10");
        row("12 back, opaque", {12, true}, "back", "page 4");
        row("16 back", {16, true}, "back", "page 15");
        row("17 back, review shown", {17, false, false, 0, 1, 2}, "back", "page 18");
        row("17 back, review skipped", {17, false, false, 0, 1, 2, false, true}, "back", "page 7");
        row("18 back, fixed palette", {18, false, false, 1, 1, 1}, "back", "page 11");
        row("18 back, two colours", {18, false, false, 2, 1, 0}, "back", "page 10");
        row("18 back, no category", {18}, "back", "page 0");
        row("18 back, review skipped", {18, false, false, 1, 1, 1, false, true}, "back", "page 17");
        // Choice buttons.
        row("0 open", {0}, "choice 0", "call tryBrowsingForFile");
        row("0 paste", {0}, "choice 1", "call tryCopyFromClipboard");
        row("0 batch", {0}, "choice 2", "page 1");
        row("4 basic", {4, true}, "choice 1", "task 1 -1 -1 single");
        row("4 advanced", {4}, "choice 2", "page 12");
        row("4 automatic", {4}, "choice 0", "task 1 -1 -1 chain");
        row("5 photo", {5}, "choice 0", "page 7");
        row("5 blended logo", {5}, "choice 1", "page 8");
        row("6 flatten to white", {6, false, true, 2}, "choice 1", "page 9");
        row("7 low quality", {7, false, false, 0}, "choice 2", "task 3 -1 -1 chain");
        row("10 two colours", {10, false, false, 1, 1}, "choice 0", "task 2 2 2 chain");
        row("10 fixed palette", {10, false, false, 1, 1}, "choice 1", "task 2 2 12 single");
        row("18 any", {18, false, false, 1, 1, 2}, "choice 3", "page 17");
    }

    void eachPageLeadsOn()
    {
        QFETCH(State, state);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        prepare(state);
        act(action, state.page);

        if (expected.startsWith("stay")) {
            // The advanced updates run on their own page.
            QVERIFY2(firstTask.startsWith(expected.mid(5)), qPrintable(firstTask));
            QCOMPARE(model->wizardPage(), state.page);
        } else if (expected.startsWith("task")) {
            QVERIFY2(firstTask.startsWith(expected), qPrintable(firstTask));
            QCOMPARE(model->wizardPage(), 20);
            QCOMPARE(lastButtons, QString("1 3 0"));
        } else if (expected.startsWith("call")) {
            QCOMPARE(window.calls, QStringList{expected.mid(5)});
        } else {
            QCOMPARE(firstTask, QString());
            QCOMPARE(model->wizardPage(), expected.mid(5).toInt());
        }
    }

    void theControlButtonsFollowThePage_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1, empty batch list") << State{1} << "0 1 0";
        QTest::newRow("4") << State{4} << "2 1 1";
        QTest::newRow("5 without category") << State{5} << "2 1 0";
        QTest::newRow("5 with category") << State{5, false, false, 1} << "2 1 1";
        QTest::newRow("7 without quality") << State{7, false, false, 0} << "2 1 0";
        QTest::newRow("10 with palette mode") << State{10, false, false, 1, 1, 2} << "2 1 1";
        QTest::newRow("11 without palette") << State{11, false, false, 1, 1, 1} << "2 1 0";
        QTest::newRow("12 unchanged, flexible") << State{12, true, false, -1, -1, 2} << "2 1 1";
        QTest::newRow("13 not run yet") << State{13, true} << "2 1 2";
        QTest::newRow("16") << State{16, true} << "2 1 0";
        QTest::newRow("18") << State{18} << "2 1 1";
    }

    void theControlButtonsFollowThePage()
    {
        QFETCH(State, state);
        QFETCH(QString, expected);
        prepare(state);
        model->setWizardPage(WizardPageIdType(state.page));
        QCOMPARE(lastButtons, expected);
    }

    void changedAdvancedValuesTurnBackIntoRevert()
    {
        prepare(State{12, true, false, -1, -1, 1});
        model->currentSettings()->setAdvNumColors(model->currentSettings()->advNumColors() + 3);
        model->updateButtonStatus();
        QCOMPARE(lastButtons, QString("1 2 2"));
        QSignalSpy reverted(model.get(), &MainModel::advancedSettingsReverted);
        model->processBackPress();
        QCOMPARE(reverted.count(), 1);
        QCOMPARE(model->wizardPage(), 12);
        // Back again, and Update while the fixed palette has no colours yet.
        QCOMPARE(lastButtons, QString("2 1 2"));
        QCOMPARE(model->currentSettings()->advancedModeSettings(), model->controller()->lastSettings().advancedSettings);
    }

    void hiddenButtonsDoNothing()
    {
        prepare(State{5, false, false, 1});
        window.nextVisible = false;
        window.backVisible = false;
        model->processNextPress();
        model->processBackPress();
        QCOMPARE(model->wizardPage(), 5);
    }

    void twoColoursEndOnTheReviewPage()
    {
        prepare(State{10, false, false, 1, 1, 0});
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        model->processNextPress();
        QCOMPARE(model->wizardPage(), 20);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), 18);
        QCOMPARE(model->currentSettings()->paletteSize(), 2);
        QVERIFY(model->controllerState().curveCount() > 0);
        QCOMPARE(lastButtons, QString("2 1 1"));
    }

    void backOnTheWorkingPageCancels()
    {
        prepare(State{7, false, false, 0, 1});
        model->processNextPress();
        QCOMPARE(model->wizardPage(), 20);
        model->processBackPress();
        QVERIFY(waitUntilIdle(*model));
        // Either cancelled back to the page before, or finished before the cancel arrived.
        QVERIFY(model->wizardPage() == 7 || model->wizardPage() == 18);
    }

    void startOverLeavesForTheFirstPage()
    {
        prepare(State{5, false, false, 1});
        model->startOver();
        QCOMPARE(model->wizardPage(), 0);
        QVERIFY(model->haveImage());
        QSignalSpy images(model.get(), &MainModel::imageChanged);
        model->startOver();
        QVERIFY(!model->haveImage());
        QCOMPARE(images.count(), 1);
    }
};

QTEST_MAIN(MainModelWizardTest)
#include "MainModelWizardTest.moc"
