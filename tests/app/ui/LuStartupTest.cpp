// The start-up loop, run as a child process of this test (each pass creates its own
// application object): a language change restarts into the stored language with the
// window geometry kept and the old model gone, and an out-of-memory result shows the
// "Out of memory" box once and ends with exit code 1 without a restart; each pass writes
// numbers as its language does. The language helpers are tested in the parent.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "AppSettings.h"
#include "CustomRadioGroup.h"
#include "LanguageDialog.h"
#include "LuQt.h"
#include "LuStartup.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThumbsThread.h"
#include "VectorRenderThread.h"

#include <csignal>
#include <cstdio>

namespace {

// The child learns its scenario from this variable; main runs the scenario instead of the tests
// whenever the variable is set and not empty.
const char* const kScenarioVariable = "LUAR_STARTUP_SCENARIO";
// Folder of the child's settings store, a fresh temporary directory per test, so the passes of one
// child share settings and the tests share none.
const char* const kStoreVariable = "LUAR_STARTUP_STORE";

// Flushing after every line puts it in the pipe at once, so the parent sees each line in order
// even when the child then ends with code 1 or through SIGTERM.
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Reports every modal message box as "BOX|title|text|buttons" (line breaks written as \\n)
// and presses its first button.
void answerBoxes()
{
    // Parented to qApp, so it lives as long as the pass's application object. Polling every 20 ms
    // also works inside nested modal loops, where a box's exec() would block any code after it.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        // Only a visible QMessageBox is reported; a language dialog or no modal widget at all is
        // left alone, and the choose-language scenario polls for its dialog itself.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // Writing line breaks as \\n keeps each box on one output line, because the parent splits
        // the output on '\n'; the out-of-memory test expects the text in this form.
        say(QStringLiteral("BOX|%1|%2|%3")
                .arg(box->windowTitle(), QString(box->text()).replace(QLatin1Char('\n'), QStringLiteral("\\n")),
                     buttons.join(QLatin1Char(','))));
        // Lets the failed-image test show that no box ever appeared while a splash screen was
        // still visible.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QSplashScreen*>(widget) && widget->isVisible())
                say(QStringLiteral("SPLASH SHOWN WITH BOX"));
        }
        // Clicking the first button closes the box, so the next tick finds nothing and each box
        // showing yields one BOX line; the out-of-memory test counts on that.
        box->buttons().first()->click();
    });
    timer->start(20);
}

// QPointer turns null when its object is deleted, which lets a later pass and the line after run
// tell whether the first pass's model and thumbnail thread were destroyed. Being globals, they
// outlive each pass's application object.
QPointer<MainModel> firstModel;
QPointer<QThread> firstThumbs;

// Runs in the child. The callback is called once per pass with that pass's window and number; it
// prints the lines the parent checks, then arranges how the pass ends for the scenario.
int runScenario(const QByteArray& scenario, int& argc, char** argv)
{
    // Set before run, so the language code read at start-up and at each restart comes from the
    // test's temporary folder.
    AppSettings::setStoreFolder(QString::fromLocal8Bit(qgetenv(kStoreVariable)));
    const int code = LuStartup::run(argc, argv, [scenario](LuQt& window, int pass) {
        // The image named on the command line loads on the engine's thread; the title
        // names it once the load has finished, which a busy machine may delay.
        answerBoxes();
        // Only pass 0 waits, and only if argument 1 names an existing file; the missing-file
        // scenario and later passes go straight on. The 30-second deadline caps the wait, inside
        // the parent's 60-second limit.
        if (pass == 0 && QCoreApplication::arguments().size() > 1
            && QFileInfo::exists(QCoreApplication::arguments().at(1))) {
            QDeadlineTimer deadline(30000);
            while (!window.windowTitle().contains(QStringLiteral(" - ")) && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        say(QStringLiteral("PASS %1 %2").arg(pass).arg(window.windowTitle()));
        // No image gives an empty name, printed as "IMAGE 1 " with a trailing space, which is what
        // the restart test matches.
        say(QStringLiteral("IMAGE %1 %2").arg(pass).arg(QFileInfo(window.model()->imageFilename()).fileName()));
        // The language the pass runs in: our catalogue names its help pages, Qt's own
        // names the standard buttons.
        say(QStringLiteral("HELP %1 %2")
                .arg(pass)
                .arg(QCoreApplication::translate("ContentManager", "wp_load_image.html")));
        // An unshown button box on the stack is enough to read the standard Cancel text in the
        // pass's language.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        say(QStringLiteral("CANCEL %1 %2").arg(pass).arg(buttons.button(QDialogButtonBox::Cancel)->text()));
        // Numbers as the pass's language writes them.
        say(QStringLiteral("NUMBER %1 %2").arg(pass).arg(QLocale().toString(1234.5, 'f', 1)));
        // The expected outcome is one BOX line and exit code 1 with no second pass.
        if (scenario == "oom") {
            MainModel* model = window.model();
            // The model is the context object, so the reports are dropped if it is deleted first;
            // the 50 ms delay lets the event loop start before they arrive.
            QTimer::singleShot(50, model, [model] {
                // Two reports, as when a render and a task fail together: one box only.
                model->failedTask(ThreadTaskType::Segmentation, LuResultOutOfMemory);
                model->failedTask(ThreadTaskType::Segmentation, LuResultOutOfMemory);
            });
        } else if (scenario == "terminate") {
            // Kept so the ENDED line can tell whether the model was destroyed after the signal.
            firstModel = window.model();
            // Raises SIGTERM in this very process after 100 ms; the expected exit code 0 and ENDED
            // line hold only if the signal leads to an orderly end rather than the default
            // termination.
            QTimer::singleShot(100, [] { std::raise(SIGTERM); });
        } else if (scenario == "close-after-box") {
            // Starts 300 ms in to give the failed load time to raise its box; then every 20 ms it
            // closes the window once no image is loaded and no modal widget is open.
            auto* timer = new QTimer(&window);
            QObject::connect(timer, &QTimer::timeout, &window, [&window] {
                if (window.model()->imageFilename().isEmpty() && !QApplication::activeModalWidget())
                    window.close();
            });
            QTimer::singleShot(300, timer, [timer] { timer->start(20); });
        } else if (scenario == "close" || scenario == "locale") {
            firstModel = window.model();
            // Closing after 100 ms ends the pass without a restart; "locale" ends the same way,
            // since its checks only need pass 0's lines.
            QTimer::singleShot(100, &window, &QWidget::close);
        } else if (scenario == "restart" && pass == 0) {
            // Pass 0 records the objects pass 1 checks, puts the window at a known rectangle,
            // stores language code 2 (German, "de") and leaves with the restart code, so run
            // starts a second pass.
            firstModel = window.model();
            firstThumbs = window.model()->thumbsThread();
            window.setGeometry(QRect(30, 40, 900, 700));
            AppSettings::open()->setValue(QStringLiteral("Language/code"), 2);
            // Leaving through a timer lets the callback return first; the test then expects PASS 1
            // and no PASS 2.
            QTimer::singleShot(50, &window, [] { QCoreApplication::exit(LuStartup::kRestartExitCode); });
        } else if (scenario == "choose-language" && pass == 0) {
            // Here the language changes through the dialog rather than by writing the code
            // directly.
            firstModel = window.model();
            // The user picks German in the language dialog and presses Ok.
            auto* timer = new QTimer(&window);
            QObject::connect(timer, &QTimer::timeout, [] {
                auto* dialog = qobject_cast<LanguageDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                // Reports the code the dialog shows before anything changes; under LC_ALL=C this
                // is 0.
                say(QStringLiteral("DIALOG SHOWS %1").arg(dialog->currentLanguageId()));
                // Button 2 of the group is German, the same code 2 the restart scenario stores.
                dialog->languageGroup()->buttons().at(2)->click();
                dialog->okButton()->click();
            });
            timer->start(20);
            // Opening the dialog from a timer lets the callback return, so the modal dialog runs
            // inside the event loop.
            QTimer::singleShot(50, &window, &LuQt::showLanguageDialog);
        } else if (scenario == "choose-language" || scenario == "restart") {
            // Reached on the second pass of both language scenarios, since pass 0 took the earlier
            // branches.
            const QRect g = window.geometry();
            say(QStringLiteral("GEOMETRY %1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
            // The language tests expect "gone" here: pass 0's model and thumbnail thread are
            // destroyed before pass 1's callback runs.
            say(QStringLiteral("OLD MODEL %1").arg(firstModel.isNull() ? "gone" : "alive"));
            say(QStringLiteral("OLD THUMBS %1").arg(firstThumbs.isNull() ? "gone" : "alive"));
            say(QStringLiteral("LANGUAGE %1").arg(AppSettings::open()->value(QStringLiteral("Language/code")).toInt()));
            // Closing ends the second pass without the restart code, so no third pass follows.
            QTimer::singleShot(50, &window, &QWidget::close);
        }
    });
    // Printed once run has returned and every pass is over; the close and SIGTERM tests expect
    // "model gone".
    say(QStringLiteral("ENDED %1").arg(firstModel.isNull() ? "model gone" : "model alive"));
    return code;
}

// exitCode stays -1 if the child timed out and becomes -2 if it did not exit normally; lines holds
// its stdout.
struct ChildResult
{
    int exitCode = -1;
    QStringList lines;
};

// Starts this same test binary again with the scenario in its environment, so its main takes the
// runScenario branch. The default locale C makes the first start English.
ChildResult runChild(const QString& scenario, const QString& storeFolder, const QStringList& arguments = {},
                     const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kScenarioVariable), scenario);
    environment.insert(QString::fromLatin1(kStoreVariable), storeFolder);
    // The offscreen platform lets the child build and show windows with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The language taken from the locale at the first start (C: English).
    environment.insert(QStringLiteral("LC_ALL"), locale);
    child.setProcessEnvironment(environment);
    // The arguments follow the program name in the child's argv, so one image path becomes
    // arguments().at(1) in runScenario.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildResult result;
    // On a timeout the child is killed and the result keeps -1 and no lines, failing every check
    // made on it.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    // A crash maps to -2, which never matches an expected 0 or 1.
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
    // Empty lines are dropped; contains() matches whole lines, so each expected text must equal a
    // say() line exactly.
    result.lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

} // namespace

class LuStartupTest : public QObject
{
    Q_OBJECT
private slots:
    // Codes 0 to 4 give en, fr, de, it, es; any other code, 7 or -1 here, falls back to English.
    void languageSuffixes()
    {
        QCOMPARE(LuStartup::languageSuffixForCode(0), QStringLiteral("en"));
        QCOMPARE(LuStartup::languageSuffixForCode(1), QStringLiteral("fr"));
        QCOMPARE(LuStartup::languageSuffixForCode(2), QStringLiteral("de"));
        QCOMPARE(LuStartup::languageSuffixForCode(3), QStringLiteral("it"));
        QCOMPARE(LuStartup::languageSuffixForCode(4), QStringLiteral("es"));
        QCOMPARE(LuStartup::languageSuffixForCode(7), QStringLiteral("en"));
        QCOMPARE(LuStartup::languageSuffixForCode(-1), QStringLiteral("en"));
    }

    void languageCodeIsStoredFromTheLocaleWhenAbsent()
    {
        QTemporaryDir dir;
        QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        // With nothing stored, the code comes from the locale passed in (French gives 1) and is
        // written to the store.
        QCOMPARE(LuStartup::readLanguageCode(store, QLocale(QLocale::French, QLocale::France)), 1);
        QCOMPARE(store.value(QStringLiteral("Language/code")).toInt(), 1);
        // Once stored, the locale no longer matters; an unknown code is kept as it is.
        store.setValue(QStringLiteral("Language/code"), 7);
        QCOMPARE(LuStartup::readLanguageCode(store, QLocale(QLocale::German, QLocale::Germany)), 7);
        QCOMPARE(store.value(QStringLiteral("Language/code")).toInt(), 7);
        // A language with no code of its own, Japanese here, maps to 0.
        QCOMPARE(LuStartup::languageCodeForLocale(QLocale(QLocale::Japanese, QLocale::Japan)), 0);
        QCOMPARE(LuStartup::languageCodeForLocale(QLocale(QLocale::Spanish, QLocale::Spain)), 4);
        QCOMPARE(LuStartup::languageCodeForLocale(QLocale(QLocale::Italian, QLocale::Italy)), 3);
    }

    // The locale of the program's numbers: the system's where it speaks the language
    // chosen, else the language's own; English without group separators.
    void localeFollowsTheChosenLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("number");
        // The system's locale is used only when its language is the one chosen; English prints
        // without a group separator either way.
        QTest::newRow("English on a French system") << 0 << "fr_FR"
                                                    << "1234.5";
        QTest::newRow("unknown code") << 7 << "de_DE"
                                      << "1234.5";
        QTest::newRow("French on an English system") << 1 << "en_US"
                                                     << "1\u202f234,5";
        QTest::newRow("German on a C system") << 2 << "C"
                                              << "1.234,5";
        // Swiss German keeps the system's separators because the language matches, while German on
        // a C system takes German's own, "1.234,5".
        QTest::newRow("German on a Swiss German system") << 2 << "de_CH"
                                                         << "1\u2019234.5";
        QTest::newRow("Italian on a Spanish system") << 3 << "es_ES"
                                                     << "1.234,5";
        QTest::newRow("Spanish on a C system") << 4 << "C"
                                               << "1234,5";
    }
    void localeFollowsTheChosenLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, system);
        QFETCH(QString, number);
        // Formats 1234.5 with one decimal in the locale built for the code and the system.
        QCOMPARE(LuStartup::localeForCode(code, QLocale(system)).toString(1234.5, 'f', 1), number);
    }

    void languageChangeRestartsWithGeometryKeptAndTheOldModelGoneAndTheImageNotReopened()
    {
        QTemporaryDir store;
        const QString image = samplePicture(QStringLiteral("sample-logo.png"));
        // The image becomes argv[1] of the child, so pass 0 loads it and waits for its name in the
        // title.
        const ChildResult child = runChild(QStringLiteral("restart"), store.path(), {image});
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(child.lines.contains(QStringLiteral("PASS 0 sample-logo.png - Lumetra Ardwen")),
                 qPrintable(child.lines.join('\n')));
        // The second title has no file name, so the restart did not reopen the image.
        QVERIFY(child.lines.contains(QStringLiteral("PASS 1 Lumetra Ardwen")));
        // Exactly one restart: a third pass would mean the language change restarted again.
        QVERIFY(!child.lines.join('\n').contains(QStringLiteral("PASS 2")));
        QVERIFY(child.lines.contains(QStringLiteral("GEOMETRY 30 40 900 700")));
        QVERIFY(child.lines.contains(QStringLiteral("OLD MODEL gone")));
        QVERIFY(child.lines.contains(QStringLiteral("OLD THUMBS gone")));
        QVERIFY(child.lines.contains(QStringLiteral("LANGUAGE 2")));
        // The image named on the command line opens on the first start only.
        QVERIFY(child.lines.contains(QStringLiteral("IMAGE 0 sample-logo.png")));
        QVERIFY(child.lines.contains(QStringLiteral("IMAGE 1 ")));
    }

    void choosingGermanInTheLanguageDialogRestartsOnce()
    {
        QTemporaryDir store;
        // No image argument, so pass 0 goes straight to the dialog.
        const ChildResult child = runChild(QStringLiteral("choose-language"), store.path());
        const QString output = child.lines.join(QLatin1Char('\n'));
        QCOMPARE(child.exitCode, 0);
        // Start-up stored the locale's code (C: English) before the dialog showed it.
        QVERIFY2(child.lines.contains(QStringLiteral("DIALOG SHOWS 0")), qPrintable(output));
        QVERIFY(child.lines.contains(QStringLiteral("PASS 1 Lumetra Ardwen")));
        QVERIFY(!output.contains(QStringLiteral("PASS 2")));
        QVERIFY(child.lines.contains(QStringLiteral("OLD MODEL gone")));
        QVERIFY(child.lines.contains(QStringLiteral("LANGUAGE 2")));
        QVERIFY(child.lines.contains(QStringLiteral("HELP 0 wp_load_image.html")));
        // The help page name gains the language suffix once the German catalogue is loaded.
        QVERIFY(child.lines.contains(QStringLiteral("HELP 1 wp_load_image_de.html")));
        QVERIFY(child.lines.contains(QStringLiteral("CANCEL 0 Cancel")));
        QVERIFY(child.lines.contains(QStringLiteral("CANCEL 1 Abbrechen")));
        // The numbers follow the language chosen, not the system's (C here).
        QVERIFY(child.lines.contains(QStringLiteral("NUMBER 0 1234.5")));
        QVERIFY2(child.lines.contains(QStringLiteral("NUMBER 1 1.234,5")), qPrintable(output));
    }

    // A French system with no stored settings starts in French and stores its code.
    void aFrenchLocaleStartsInFrench()
    {
        QTemporaryDir store;
        // The French locale applies to the first start, with an empty store.
        const ChildResult child = runChild(QStringLiteral("locale"), store.path(), {}, QStringLiteral("fr_FR.UTF-8"));
        const QString output = child.lines.join(QLatin1Char('\n'));
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(child.lines.contains(QStringLiteral("HELP 0 wp_load_image_fr.html")), qPrintable(output));
        QVERIFY2(child.lines.contains(QStringLiteral("CANCEL 0 Annuler")), qPrintable(output));
        QVERIFY2(child.lines.contains(QStringLiteral("NUMBER 0 1\u202f234,5")), qPrintable(output));
        // The parent opens the child's store afterwards to check that the locale's code was
        // written.
        AppSettings::setStoreFolder(store.path());
        QCOMPARE(AppSettings::open()->value(QStringLiteral("Language/code")).toInt(), 1);
    }

    void closingOrTerminatingEndsCleanlyWithSettingsSaved_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("window closed") << QStringLiteral("close");
        QTest::newRow("SIGTERM") << QStringLiteral("terminate");
    }

    void closingOrTerminatingEndsCleanlyWithSettingsSaved()
    {
        QFETCH(QString, scenario);
        QTemporaryDir store;
        const ChildResult child = runChild(scenario, store.path());
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(child.lines.contains(QStringLiteral("ENDED model gone")), qPrintable(child.lines.join('\n')));
        // A closed window or SIGTERM must end the program, not restart it.
        QVERIFY(!child.lines.contains(QStringLiteral("PASS 1 Lumetra Ardwen")));
        AppSettings::setStoreFolder(store.path());
        // A LuQt/size entry shows the window's settings were written on the way out.
        QVERIFY(AppSettings::open()->contains(QStringLiteral("LuQt/size")));
    }

    // A command-line image that cannot be opened says so after the splash has closed.
    void aFailedCommandLineImageIsReportedAfterTheSplashHasClosed()
    {
        QTemporaryDir store;
        // A file inside the fresh temporary folder, so it never exists and pass 0 skips the title
        // wait.
        const QString missing = store.filePath(QStringLiteral("missing.png"));
        const ChildResult child = runChild(QStringLiteral("close-after-box"), store.path(), {missing});
        const QString output = child.lines.join(QLatin1Char('\n'));
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(output.contains(QStringLiteral("BOX|Failed To Open File|")), qPrintable(output));
        QVERIFY(output.contains(missing));
        QVERIFY(!output.contains(QStringLiteral("SPLASH SHOWN WITH BOX")));
    }

    void outOfMemoryShowsTheBoxOnceAndEndsWithCodeOne()
    {
        QTemporaryDir store;
        const ChildResult child = runChild(QStringLiteral("oom"), store.path());
        QCOMPARE(child.exitCode, 1);
        const QString box = QStringLiteral(
            "BOX|Out of memory|Lumetra Ardwen has run out of memory and will now close.\\n\\nYou can either close "
            "other "
            "programs to try to free up more memory, or shrink your image before processing it to require less "
            "memory.|OK");
        const QString output = child.lines.join(QLatin1Char('\n'));
        // Two failure reports must still give one box.
        QCOMPARE(output.count(QStringLiteral("BOX|")), 1);
        QVERIFY2(output.contains(box), qPrintable(output));
        QVERIFY(child.lines.contains(QStringLiteral("PASS 0 Lumetra Ardwen")));
        QVERIFY(!output.contains(QStringLiteral("PASS 1")));
    }
};

int main(int argc, char** argv)
{
    const QByteArray scenario = qgetenv(kScenarioVariable);
    // A child started by runChild runs its scenario and never the tests.
    if (!scenario.isEmpty())
        return runScenario(scenario, argc, argv);
    // Without a scenario this is the parent, which runs the test slots.
    QApplication app(argc, argv);
    LuStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LuStartupTest.moc"
