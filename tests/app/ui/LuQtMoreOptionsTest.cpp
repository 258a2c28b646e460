// The start page's bottom row: the update button and the "More Options" menu with
// its three entries (About box, reset of everything, language choice). The language
// choice is stored at once and a change ends the event loop with the restart code
// (asked about first when an image or the batch list would be closed);
// the reset asks first and clears the recent lists, the settings and the window's
// check boxes only on Yes; web links open only the maker's own pages.
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "AppSettings.h"
#include "BatchModel.h"
#include "CustomRadioGroup.h"
#include "CustomToolButton.h"
#include "LanguageDialog.h"
#include "LuMainView.h"
#include "LuQt.h"
#include "LuStartup.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ScriptedDialogs.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"

#include <functional>
#include <optional>

namespace {

// The shared scripted dialogs, and the language dialog answered from a script.
class MenuDialogs : public ScriptedDialogs
{
public:
    // What the language dialog showed when it ran.
    QList<int> shownLanguageIds;
    // The language to pick (none: leave as shown) and whether to press Ok.
    std::optional<int> languageToPick;
    bool acceptLanguage = false;

    int runDialog(QDialog* dialog) override
    {
        auto* language = qobject_cast<LanguageDialog*>(dialog);
        if (!language)
            return QDialog::Rejected;
        asked << QStringLiteral("dialog:") + dialog->windowTitle();
        shownLanguageIds << language->currentLanguageId();
        if (languageToPick)
            language->languageGroup()->buttons().at(*languageToPick)->click();
        return acceptLanguage ? QDialog::Accepted : QDialog::Rejected;
    }
};

using Window = WindowFixture<MenuDialogs>;

// Runs the application's event loop around one call of the language dialog; answers
// the loop's exit code, or kNoExit when nothing ended it.
constexpr int kNoExit = -77;
int runLanguageDialogInEventLoop(LuQt& window)
{
    // The loop handles the events that were posted before it starts a pass; one posted
    // during the dialog waits for the next pass, which a loop asked to exit never
    // starts. So the event posted after the dialog ends the loop only when the dialog
    // did not, however long the dialog took; it goes with its receiver, so that it
    // cannot end a later loop.
    QObject noExit;
    QTimer::singleShot(0, &window, [&window, &noExit] {
        window.showLanguageDialog();
        QMetaObject::invokeMethod(
            &noExit, [] { QCoreApplication::exit(kNoExit); }, Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}

std::optional<int> storedLanguage()
{
    const QVariant value = AppSettings::open()->value(QStringLiteral("Language/code"));
    return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
}

} // namespace

class LuQtMoreOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void rowSitsAtTheBottomOfTheStartPage()
    {
        Window w;
        CustomToolButton* update = w.updateButton();
        QToolButton* more = w.moreOptionsButton();
        QVERIFY(update && more);
        QCOMPARE(update->text(), QStringLiteral("Update"));
        QCOMPARE(update->toolTip(), QStringLiteral("Check for updates to the software"));
        QCOMPARE(update->maximumWidth(), 80);
        QCOMPARE(update->objectName(), QStringLiteral("center_text"));
        QCOMPARE(update->focusPolicy(), Qt::NoFocus);
        QCOMPARE(more->text(), QStringLiteral("More Options"));
        QCOMPARE(more->objectName(), QStringLiteral("menu_tool_button"));
        QCOMPARE(more->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(more->menu(), w.find<QMenu>("moreOptionsMenu"));
        QCOMPARE(more->focusPolicy(), Qt::NoFocus);
        QCOMPARE(more->minimumHeight(), 22);
        QCOMPARE(more->maximumHeight(), 22);

        // Both on the start page, the update button on the left, below the choices.
        WizardPage* start = w.page(WizardPageIdType::LoadImage);
        QVERIFY(start->isAncestorOf(update));
        QVERIFY(start->isAncestorOf(more));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPoint updateAt = update->mapTo(start, QPoint(0, 0));
        const QPoint moreAt = more->mapTo(start, QPoint(0, 0));
        QVERIFY(updateAt.x() < moreAt.x());
        QVERIFY(updateAt.y() > start->buttons().last()->mapTo(start, QPoint(0, 0)).y());
    }

    void menuHoldsThreeEntriesInOrder()
    {
        Window w;
        const QList<QAction*> actions = w.find<QMenu>("moreOptionsMenu")->actions();
        QCOMPARE(w.find<QMenu>("moreOptionsMenu")->title(), QStringLiteral("More Options"));
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("About Lumetra Ardwen"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Restore Default Settings"));
        QCOMPARE(actions.at(2)->text(), QStringLiteral("Change Language/Langue/Sprache/Lingua/Idioma"));
        QVERIFY(actions.at(0)->icon().isNull());
        // The flag is our own picture, built into the resources.
        QVERIFY(!actions.at(2)->icon().isNull());
        QVERIFY(!QImage(QStringLiteral(":/Resources/flag_us.png")).isNull());
    }

    void eachEntryRunsItsOwnDialog_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("asked");
        QTest::newRow("about") << 0 << QStringLiteral("box:About|Lumetra Ardwen v1.12\n\n");
        QTest::newRow("reset") << 1 << QStringLiteral("box:Reset Everything|Are you sure");
        QTest::newRow("language") << 2 << QStringLiteral("dialog:Application Language");
    }

    void eachEntryRunsItsOwnDialog()
    {
        QFETCH(int, entry);
        QFETCH(QString, asked);
        Window w;
        w.find<QMenu>("moreOptionsMenu")->actions().at(entry)->trigger();
        QCOMPARE(w.dialogs->asked.size(), 1);
        QVERIFY2(w.dialogs->asked.first().startsWith(asked), qPrintable(w.dialogs->asked.first()));
    }

    void aboutBoxNamesTheProductTheMakerAndTheLibraries()
    {
        Window w;
        w.window.showAboutBox();
        QCOMPARE(w.dialogs->lastBoxParent, &w.window);
        const QString text = w.dialogs->asked.value(0);
        QVERIFY(text.startsWith(QStringLiteral("box:About|Lumetra Ardwen v1.12\n\n")));
        for (const char* name : {"lumetra.example", "ImageMagick", "LAPACK", "BLAS", "ANN"})
            QVERIFY2(text.contains(QLatin1String(name)), name);
    }

    void updateButtonOpensTheUpdatePageThroughTheShell()
    {
        ScriptedPlatformServices services;
        Window w;
        w.updateButton()->click();
        QCOMPARE(services.opened,
                 QStringList{QStringLiteral("https://lumetra.example/desktop/update_check?version=1.12&platform=pc")});
        // The address is one the link check lets through.
        QVERIFY(LuQt::isMakerWebAddress(services.opened.first()));
    }

    void onlyTheMakersWebPagesOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("home page") << "https://lumetra.example/" << true;
        QTest::newRow("plain http, sub-host") << "http://www.lumetra.example/help?a=1" << true;
        QTest::newRow("capital scheme and host") << "HTTPS://LUMETRA.example/x" << true;
        QTest::newRow("other host") << "https://elsewhere.example/" << false;
        QTest::newRow("host that only starts alike") << "https://lumetra.example.elsewhere.example/" << false;
        QTest::newRow("host ending alike") << "https://notlumetra.example/" << false;
        QTest::newRow("local program") << "/usr/bin/xterm" << false;
        QTest::newRow("file address") << "file:///bin/sh" << false;
        QTest::newRow("relative name") << "run.sh" << false;
        QTest::newRow("script address") << "javascript:alert(1)" << false;
        QTest::newRow("command text") << "https://lumetra.example/;rm -rf ~" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyTheMakersWebPagesOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        ScriptedPlatformServices services;
        Window w;
        w.window.lumetraUrlClicked(address);
        QCOMPARE(services.opened, opens ? QStringList{address} : QStringList{});
    }

    void languageChoiceIsStoredAndAChangeRestarts_data()
    {
        QTest::addColumn<int>("storedBefore"); // -1: nothing stored
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("pick"); // -1: leave as shown
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("storedAfter"); // -1: nothing stored
        QTest::addColumn<int>("exitCode");
        QTest::newRow("German and Ok restarts") << 0 << 0 << 2 << true << 2 << LuStartup::kRestartExitCode;
        QTest::newRow("the same language: no restart") << 3 << 3 << 3 << true << 3 << kNoExit;
        QTest::newRow("Ok without a change: no restart") << 4 << 4 << -1 << true << 4 << kNoExit;
        QTest::newRow("Cancel writes nothing") << 1 << 1 << 2 << false << 1 << kNoExit;
        QTest::newRow("Cancel with nothing stored") << -1 << 0 << 4 << false << -1 << kNoExit;
        QTest::newRow("nothing stored shows English") << -1 << 0 << -1 << true << 0 << kNoExit;
        QTest::newRow("nothing stored, then French") << -1 << 0 << 1 << true << 1 << LuStartup::kRestartExitCode;
        QTest::newRow("unknown code shows English") << 9 << 0 << -1 << true << 0 << LuStartup::kRestartExitCode;
    }

    void languageChoiceIsStoredAndAChangeRestarts()
    {
        QFETCH(int, storedBefore);
        QFETCH(int, shown);
        QFETCH(int, pick);
        QFETCH(bool, accept);
        QFETCH(int, storedAfter);
        QFETCH(int, exitCode);
        if (storedBefore >= 0)
            AppSettings::open()->setValue(QStringLiteral("Language/code"), storedBefore);
        Window w;
        // What the user left in the dialog last time does not count: the stored code does.
        w.find<LanguageDialog>("languageDialog")->setCurrentLanguageId((shown + 1) % 5);
        if (pick >= 0)
            w.dialogs->languageToPick = pick;
        w.dialogs->acceptLanguage = accept;

        QCOMPARE(runLanguageDialogInEventLoop(w.window), exitCode);
        QCOMPARE(w.dialogs->shownLanguageIds, QList<int>{shown});
        QCOMPARE(storedLanguage(), storedAfter >= 0 ? std::optional<int>(storedAfter) : std::nullopt);
    }

    // A restart closes the loaded image with its result, and the batch list: a new
    // language asks first, and No keeps everything as it was, the language too.
    void aRestartThatClosesWorkAsksFirst_data()
    {
        QTest::addColumn<QString>("work"); // what is open: nothing, image, batch
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("answer"); // QMessageBox::StandardButton
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("image, No") << "image" << 2 << int(QMessageBox::No) << true << 0 << kNoExit;
        QTest::newRow("image, closed") << "image" << 2 << int(QMessageBox::NoButton) << true << 0 << kNoExit;
        QTest::newRow("image, Yes") << "image" << 2 << int(QMessageBox::Yes) << true << 2
                                    << LuStartup::kRestartExitCode;
        QTest::newRow("batch list, No") << "batch" << 1 << int(QMessageBox::No) << true << 0 << kNoExit;
        QTest::newRow("image, the same language") << "image" << 0 << int(QMessageBox::No) << false << 0 << kNoExit;
        QTest::newRow("nothing open") << "nothing" << 2 << int(QMessageBox::No) << false << 2
                                      << LuStartup::kRestartExitCode;
    }
    void aRestartThatClosesWorkAsksFirst()
    {
        QFETCH(QString, work);
        QFETCH(int, pick);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, storedAfter);
        QFETCH(int, exitCode);
        AppSettings::open()->setValue(QStringLiteral("Language/code"), 0);
        Window w;
        if (work == "image") {
            QImage picture(40, 30, QImage::Format_ARGB32);
            picture.fill(Qt::darkRed);
            w.model().setImageFromClipboardImage(picture);
            QVERIFY(w.model().haveImage());
        } else if (work == "batch") {
            w.model().batchModel()->addImageFilenames({samplePicture(QStringLiteral("sample-logo.png"))});
            QCOMPARE(w.model().batchModel()->recordCount(), 1);
        }
        w.dialogs->languageToPick = pick;
        w.dialogs->acceptLanguage = true;
        w.dialogs->answers = {QMessageBox::StandardButton(answer)};

        QCOMPARE(runLanguageDialogInEventLoop(w.window), exitCode);
        QCOMPARE(w.dialogs->titles, asked ? QStringList{"Change Language?"} : QStringList());
        if (asked)
            QVERIFY(w.dialogs->texts.first().startsWith("Changing the language restarts the program"));
        QCOMPARE(storedLanguage(), std::optional<int>(storedAfter));
        if (work == "image")
            QVERIFY(w.model().haveImage());
    }

    // With no code stored, the dialog shows the language the start-up runs in (the
    // locale's), and Ok on it is no change.
    void nothingStoredShowsTheLanguageTheProgramStartsIn_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("code");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << 1;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << 2;
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << 0;
    }
    void nothingStoredShowsTheLanguageTheProgramStartsIn()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, code);
        const QLocale before;
        QLocale::setDefault(locale);
        Window w;
        w.dialogs->acceptLanguage = true;
        const int exitCode = runLanguageDialogInEventLoop(w.window);
        QLocale::setDefault(before);

        QCOMPARE(w.dialogs->shownLanguageIds, QList<int>{code});
        QCOMPARE(exitCode, kNoExit);
        QCOMPARE(storedLanguage(), std::optional<int>(code));
    }

    void languageDialogIsMadeOnceAndReused()
    {
        Window w;
        LanguageDialog* dialog = w.find<LanguageDialog>("languageDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), &w.window);
        w.window.showLanguageDialog();
        w.window.showLanguageDialog();
        QCOMPARE(w.window.findChildren<LanguageDialog*>().size(), 1);
        QCOMPARE(w.dialogs->shownLanguageIds.size(), 2);
    }

    void resetAnsweredOtherThanYesChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("No") << QStringLiteral("No");
        QTest::newRow("closed") << QString();
    }

    void resetAnsweredOtherThanYesChangesNothing()
    {
        QFETCH(QString, answer);
        Window w;
        fillEverything(w);
        const QString before = describe(w);
        if (!answer.isEmpty())
            w.dialogs->buttonsToClick << answer;
        w.window.resetEverything();
        QCOMPARE(w.dialogs->lastBoxParent, &w.window);
        QCOMPARE(w.dialogs->lastBoxDefault, QMessageBox::No);
        QCOMPARE(describe(w), before);
    }

    void resetAnsweredYesRestoresTheDefaults()
    {
        Window w;
        fillEverything(w);
        MainModel* model = w.window.model();
        QSignalSpy imageChanged(model, &MainModel::imageChanged);
        w.dialogs->buttonsToClick << QStringLiteral("Yes");
        w.window.resetEverything();

        QVERIFY(model->recentImageDirectories().items.isEmpty());
        QVERIFY(model->recentSaveDirectories().items.isEmpty());
        QVERIFY(model->recentFileNames().isEmpty());
        QVERIFY(model->recentFileDetails().isEmpty());
        QVERIFY(model->recentFileIcons().isEmpty());
        QVERIFY(model->recentSettingsTexts().items.isEmpty());
        // The saved settings hold the built-in advanced defaults only.
        QCOMPARE(model->savedAdvancedSettingsNames().items, QStringList{QStringLiteral("Default Advanced Settings")});
        QVERIFY(model->savedAdvancedSettings(0)->useAdvancedMode());
        QVERIFY(!model->savedAdvancedSettings(1));
        // The current settings are back at the defaults, the batch list empty.
        QCOMPARE(model->currentSettings()->imageCategory(), VectorizationSettings().imageCategory());
        QVERIFY(imageChanged.count() >= 1);
        QVERIFY(!w.find<QCheckBox>("skipReviewBox")->isChecked());
        QVERIFY(!w.find<LuMainView>("lu_main_view")->pathsBox()->isChecked());
    }

    // Flags stored unchecked come back checked and are saved so, also while no page
    // shows their boxes.
    void resetChecksTheAutoUpdateFlagsAgain()
    {
        const QStringList keys{QStringLiteral("LuQt/auto_palette"), QStringLiteral("LuQt/auto_segment"),
                               QStringLiteral("LuQt/auto_contour")};
        for (const QString& key : keys)
            AppSettings::open()->setValue(key, false);
        {
            Window w;
            w.dialogs->buttonsToClick << QStringLiteral("Yes");
            w.window.resetEverything();
        }
        for (const QString& key : keys)
            QVERIFY2(AppSettings::open()->value(key).toBool(), qPrintable(key));
    }

    void savedAdvancedSettingsOverwriteInPlaceAndMoveToTheFront()
    {
        Window w;
        MainModel* model = w.window.model();
        model->clearAllMru();
        VectorizationSettings mine;
        mine.setImageCategory(LuImageCategoryPhoto);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &mine);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Other"), &mine);
        QCOMPARE(model->savedAdvancedSettingsNames().items,
                 (QStringList{QStringLiteral("Other"), QStringLiteral("Mine"),
                              QStringLiteral("Default Advanced Settings")}));
        mine.setImageCategory(LuImageCategoryLogoBlended);
        QSignalSpy changed(model, &MainModel::mruAdvSettingsChanged);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &mine);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->savedAdvancedSettingsNames().items,
                 (QStringList{QStringLiteral("Mine"), QStringLiteral("Other"),
                              QStringLiteral("Default Advanced Settings")}));
        QCOMPARE(model->savedAdvancedSettings(0)->imageCategory(), LuImageCategoryLogoBlended);
        QCOMPARE(model->savedAdvancedSettings(1)->imageCategory(), LuImageCategoryPhoto);
        // The default entry always stores the model's advanced copy, whatever it is given.
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Default Advanced Settings"), &mine);
        QCOMPARE(model->savedAdvancedSettingsNames().items.first(), QStringLiteral("Default Advanced Settings"));
        QCOMPARE(model->savedAdvancedSettings(0)->imageCategory(), model->advancedCopySettings()->imageCategory());
        QVERIFY(model->savedAdvancedSettings(0)->useAdvancedMode());
    }

private:
    // Something in every list and box that the reset restores.
    static void fillEverything(const Window& w)
    {
        MainModel* model = w.window.model();
        model->recentImageDirectories().addMruItem(QStringLiteral("/images"));
        model->recentSaveDirectories().addMruItem(QStringLiteral("/results"));
        QPixmap picture(40, 20);
        picture.fill(Qt::red);
        model->addMruFile(QStringLiteral("/images/logo.png"), picture);
        model->currentSettings()->setImageCategory(LuImageCategoryPhoto);
        model->addMruSettings();
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"));
        w.find<QCheckBox>("skipReviewBox")->setChecked(true);
        w.find<LuMainView>("lu_main_view")->pathsBox()->setChecked(true);
    }

    static QString describe(const Window& w)
    {
        MainModel* model = w.window.model();
        return QStringList{model->recentImageDirectories().items.join(','),
                           model->recentSaveDirectories().items.join(','),
                           model->recentFileNames().join(','),
                           model->recentFileDetails().join(','),
                           QString::number(model->recentFileIcons().size()),
                           model->recentSettingsTexts().items.join(','),
                           model->savedAdvancedSettingsNames().items.join(','),
                           QString::number(model->currentSettings()->imageCategory()),
                           QString::number(w.find<QCheckBox>("skipReviewBox")->isChecked()),
                           QString::number(w.find<LuMainView>("lu_main_view")->pathsBox()->isChecked())}
            .join('|');
    }

    std::unique_ptr<TemporarySettingsStore> store;
};

QTEST_MAIN(LuQtMoreOptionsTest)
#include "LuQtMoreOptionsTest.moc"
