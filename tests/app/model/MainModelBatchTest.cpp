// The batch run: output names made unique within the run, the log's text line by line
// (each line one translated message, counts and numbers in the user's language),
// the answers to the overwrite question, the empty list and the list with nothing to
// process, the settings lines, the elapsed-time text, a cancel that a stage finished
// before seeing, and whole runs on real pictures: outputs written and readable, an
// unreadable file and a failing save logged while the run goes on, an existing file
// kept, and a cancel that ends the run.
#include <QtTest>

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "FakeMainWindow.h"
#include "FileBytes.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "ModelTestSupport.h"
#include "ProgramLanguage.h"
#include "ThreadManager.h"
#include "ThumbsThread.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Page = WizardPageIdType;

// Three minutes, an upper bound for the runs on real pictures, which go through worker threads
// before the summary page appears.
constexpr int kRunTimeoutMs = 180000;

// The log with its clock readings replaced by fixed marks, split into lines.
QStringList logLinesWithoutTimes(QString log)
{
    // A line may be marked as one translated message ("<Start time: 12:00:00>").
    static const QRegularExpression clock(QStringLiteral("^(<?)(Start time|End time): \\d\\d:\\d\\d:\\d\\d(>?)$"),
                                          QRegularExpression::MultilineOption);
    // Matches minutes, two-digit seconds and three-digit milliseconds, for example "Elapsed time:
    // 1:05.123". The optional angle brackets are captured so they can be put back.
    static const QRegularExpression elapsed(QStringLiteral("^(<?)Elapsed time: \\d+:\\d\\d\\.\\d\\d\\d(>?)$"),
                                            QRegularExpression::MultilineOption);
    // Only the clock digits are replaced, and the captured marks are kept, so "<End time:
    // 09:15:02>" becomes "<End time: <clock>>".
    log.replace(clock, QStringLiteral("\\1\\2: <clock>\\3"));
    log.replace(elapsed, QStringLiteral("\\1Elapsed time: <elapsed>\\2"));
    // Splitting on '\n' turns each blank log line into an empty string, which the expected lists
    // contain.
    return log.split(QLatin1Char('\n'));
}

// A translator that words the batch log's per-image entries and outcome its own way,
// the values in another order.
class RewordingTranslator : public QTranslator
{
public:
    // The translator loads no file, so it reports itself as non-empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // A null QString means no translation, so every message outside MainModel, and every one
        // not matched below, keeps its source text.
        if (qstrcmp(context, "MainModel") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        // A per-image entry is recognised by its first and last lines, and the overwrite line
        // selects the wording. The template places %3 first, which shows the values are filled in
        // by number, not by position.
        if (text.startsWith(QLatin1String("Bitmap Filename: '%1'")) && text.endsWith(QLatin1String("Overwrite: true")))
            return QStringLiteral("[%3 <- %1 in %2, replaces]");
        if (text.startsWith(QLatin1String("Bitmap Filename: '%1'")) && text.endsWith(QLatin1String("Overwrite: false")))
            return QStringLiteral("[%3 <- %1 in %2, new]");
        // The outcome's three counts come out in reverse order.
        if (text == QLatin1String("%1 converted, %2 failed, %3 skipped."))
            return QStringLiteral("skipped %3, failed %2, converted %1");
        if (text == QLatin1String("Failed To Open File. Reason: %1"))
            return QStringLiteral("<%1> kept us from opening it");
        // The failure reason is a message of its own, translated before it goes into the "Failed
        // To Open File" message.
        if (text == QLatin1String("no such file"))
            return QStringLiteral("a missing file");
        return QString();
    }
};

// The root element's name of an XML file, empty when the file does not parse.
QString xmlRootName(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    QString root;
    // The loop reads to the end, so hasError also catches damage after the root element. root
    // keeps only the first start element.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && root.isEmpty())
            root = xml.name().toString();
    }
    return xml.hasError() ? QString() : root;
}

} // namespace

// Each test gets fresh source and export folders and a fresh model from init. cleanup destroys the
// model first and then the folders, the reverse of the order they were made in.
class MainModelBatchTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> sources;
    std::unique_ptr<QTemporaryDir> exports;

    QString source(const QString& name) const { return sources->filePath(name); }
    QString exported(const QString& name) const { return exports->filePath(name); }

    // Batch mode on the Batch Settings page with these images (none of them need exist)
    // and the export folder and format.
    void prepareBatch(const QStringList& names, const QString& format = QStringLiteral("ai"))
    {
        // Batch mode is switched on before the names are added, and the page is set last. The
        // settings chosen here are the ones the expected log lines spell out.
        model->setIsBatchMode(true);
        QStringList paths;
        for (const QString& name : names)
            paths << source(name);
        model->batchModel()->addImageFilenames(paths);
        model->batchModel()->setBatchExportDirectory(exports->path());
        model->batchModel()->setBatchExportFormat(format);
        VectorizationSettings* b = model->batchSettings();
        b->setImageCategory(LuImageCategoryLogoFlat);
        b->setImageQuality(LuQualityMedium);
        b->setPaletteMode(LuPaletteModeFixed);
        // A colour count of 0 shows in the log as "Number of Colors: Auto-detect".
        b->setBatchNumColors(0);
        b->setFlattenImageMode(FlattenImageModeWhite);
        model->setWizardPage(Page::BatchSettings);
        // Confirms the move to the settings page was accepted, since every later Next press starts
        // from there.
        QCOMPARE(model->wizardPage(), Page::BatchSettings);
    }

    QList<bool> marks() const
    {
        // Each record's willProcess flag, in list order, shows which images the overwrite answer
        // left to run.
        QList<bool> out;
        for (const BatchImageRecord* record : model->batchModel()->records())
            out << record->willProcess();
        return out;
    }

    QStringList outputNames() const
    {
        // Each record's output path, in list order.
        QStringList out;
        for (const BatchImageRecord* record : model->batchModel()->records())
            out << record->outputFileName();
        return out;
    }

private slots:
    // prepareProcess runs once, before any test.
    void initTestCase() { prepareProcess(); }

    void init()
    {
        sources = std::make_unique<QTemporaryDir>();
        exports = std::make_unique<QTemporaryDir>();
        QVERIFY(sources->isValid() && exports->isValid());
        // A "dir" subfolder lets tests list the same base name in two folders.
        QVERIFY(QDir(sources->path()).mkpath(QStringLiteral("dir")));
        makeModel();
    }

    void cleanup()
    {
        destroyModel();
        sources.reset();
        exports.reset();
    }

    // -----------------------------------------------------------------------------
    // Batch mode

    void batchModeLoadsThumbnailsAndTheListEnablesNext()
    {
        QString buttons;
        // Records the latest start-over, back and next values as one string, so each check covers
        // all three buttons.
        connect(model.get(), &MainModel::buttonStatusChanged, this,
                [&buttons](StartOverButtonType s, BackButtonType b, NextButtonType n) {
                    buttons = QStringLiteral("%1 %2 %3").arg(int(s)).arg(int(b)).arg(int(n));
                });
        QVERIFY(!model->thumbsThread()->batchMode());
        // Choosing Batch moves to the batch list page, turns batch mode on, and puts the thumbnail
        // thread in batch mode.
        model->processButtonPress(int(LoadImageChoice::Batch));
        QCOMPARE(model->wizardPage(), Page::BatchProcessing);
        QVERIFY(model->isBatchMode());
        QVERIFY(model->thumbsThread()->batchMode());
        QCOMPARE(buttons, QStringLiteral("0 1 0"));

        QVERIFY(twoColourPicture(30, 20).save(source("one.png")));
        model->batchModel()->addImageFilenames({source("one.png")});
        // Adding a name updates the buttons at once, Next included. QTRY then waits for the
        // thumbnail thread to load the thumbnail.
        QCOMPARE(buttons, QStringLiteral("3 1 1"));
        QTRY_COMPARE(model->batchModel()->loadedThumbnailCount(), 1);
        model->batchModel()->deleteAllImageRecords();
        // Emptying the list turns Next back off.
        QCOMPARE(buttons, QStringLiteral("0 1 0"));

        // Back from the list page leaves batch mode on both the model and the thumbnail thread.
        model->processBackPress();
        QCOMPARE(model->wizardPage(), Page::LoadImage);
        QVERIFY(!model->isBatchMode());
        QVERIFY(!model->thumbsThread()->batchMode());
    }

    // -----------------------------------------------------------------------------
    // Names

    void outputNamesAreUniqueWithinTheRun_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("outputs");
        // Only the base name counts: a.png, a.jpg and dir/a.gif all share "a", so later ones get
        // _1 and then _2, in list order.
        QTest::newRow("one base in three suffixes and folders")
            << QStringList{"a.png", "a.jpg", "dir/a.gif"} << "ai" << QStringList{"a.ai", "a_1.ai", "a_2.ai"};
        // a_1.png claims "a_1" for itself, so a.jpg, which comes after it, goes on to _2.
        QTest::newRow("a source already named like a numbered output")
            << QStringList{"a.png", "a_1.png", "a.jpg"} << "svg" << QStringList{"a.svg", "a_1.svg", "a_2.svg"};
        // a.jpg takes a_1 first, so a_1.gif finds its own name taken and gets _1 added to it,
        // giving a_1_1.
        QTest::newRow("a numbered name given before its own source comes")
            << QStringList{"a.png", "a.jpg", "a_1.gif"} << "pdf" << QStringList{"a.pdf", "a_1.pdf", "a_1_1.pdf"};
        // Only the last suffix is replaced, "b.tar.png" becomes "b.tar.eps", and a name with no
        // suffix just gains one.
        QTest::newRow("only the last suffix goes; none at all")
            << QStringList{"b.tar.png", "c"} << "eps" << QStringList{"b.tar.eps", "c.eps"};
    }

    void outputNamesAreUniqueWithinTheRun()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, format);
        QFETCH(QStringList, outputs);
        prepareBatch(names, format);
        // The page is checked right after the call with no wait: when every open fails, the run
        // finishes inside processNextPress.
        model->processNextPress();

        QStringList expected;
        for (const QString& name : outputs)
            expected << exports->path() + QLatin1Char('/') + name;
        QCOMPARE(outputNames(), expected);
        // No source exists: every image fails to open and the run still ends on the summary.
        QCOMPARE(model->wizardPage(), Page::BatchSummary);
        // Exactly one open failure is logged per listed name.
        QCOMPARE(model->batchLogText().count(QStringLiteral("Failed To Open File.")), names.size());
    }

    // -----------------------------------------------------------------------------
    // The log

    void theLogNamesEveryStep()
    {
        prepareBatch({"one.png", "dir/two.jpg"});
        // An existing two.ai makes the second entry "Would Overwrite: true". With the Skip answer,
        // the outcome is 0 converted, 1 failed (one.png does not exist) and 1 skipped.
        QVERIFY(writeFile(exported("two.ai"), "kept"));
        // The fake window answers the overwrite question with the answers queued here.
        window.overwriteAnswers = {OverwriteAnswer::Skip};
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);

        model->processNextPress();

        QCOMPARE(model->wizardPage(), Page::BatchSummary);
        // The log is published once, at the end, with the same text batchLogText returns.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), model->batchLogText());
        const QString sourceDir = QDir::toNativeSeparators(sources->path());
        // The skipped two.jpg appears in the entries but gets no "Converting" line. Blank lines
        // separate the sections.
        const QStringList expected{
            // The outcome comes first.
            "0 converted, 1 failed, 1 skipped.",
            "Starting batch processing of 2 images...",
            "",
            "Start time: <clock>",
            "",
            "Export directory: '" + QDir::toNativeSeparators(exports->path()) + "'",
            "",
            "Bitmap Filename: 'one.png'",
            "Bitmap Directory: '" + sourceDir + "'",
            "Vector Filename: 'one.ai'",
            "Would Overwrite: false",
            "",
            "Bitmap Filename: 'two.jpg'",
            "Bitmap Directory: '" + sourceDir + "/dir'",
            "Vector Filename: 'two.ai'",
            "Would Overwrite: true",
            "",
            "Some files would be overwritten.",
            "Asking the user what to do...",
            "The user has decided to skip any files that would overwrite existing files.",
            "",
            "Using the following settings:",
            "",
            "Image Category: Logo without blending",
            "Image Quality: Medium",
            "Palette Mode: Fixed Palette",
            "Number of Colors: Auto-detect",
            "Transparency Mode: Flatten to white",
            "",
            "Starting to process images...",
            "",
            "Converting 'one.png' to 'one.ai'...",
            "Failed To Open File. Reason: no such file",
            "",
            "End time: <clock>",
            "Elapsed time: <elapsed>",
            "",
            "Done processing images.",
        };
        QCOMPARE(logLinesWithoutTimes(model->batchLogText()), expected);
        // The skipped image's existing output keeps its content.
        QCOMPARE(readAll(exported("two.ai")), QByteArray("kept"));
    }

    // A translator gets each image's entry, and the outcome, as whole messages: it may
    // reorder the values and word the answer as its language needs.
    void logEntriesAreWholeMessagesForTranslators()
    {
        RewordingTranslator translator;
        // The translator must be installed while processNextPress runs, because the log text is
        // built then.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        prepareBatch({"one.png", "dir/two.jpg"});
        QVERIFY(writeFile(exported("two.ai"), "kept"));
        window.overwriteAnswers = {OverwriteAnswer::Skip};
        model->processNextPress();
        // It is removed before the log is read, so the checks below see the text as it was written
        // during the run.
        QCoreApplication::removeTranslator(&translator);

        const QString log = model->batchLogText();
        const QString folder = QDir::toNativeSeparators(sources->path());
        // From the template: %3 is the output name, %1 the source name, %2 its folder, and the
        // overwrite line chose "new" or "replaces".
        QVERIFY2(log.contains("\n\n[one.ai <- one.png in " + folder + ", new]\n"), qPrintable(log));
        QVERIFY2(log.contains("\n\n[two.ai <- two.jpg in " + folder + "/dir, replaces]\n"), qPrintable(log));
        // The outcome is the log's first line, in the translator's reordered wording.
        QCOMPARE(log.section(QLatin1Char('\n'), 0, 0), QStringLiteral("skipped 1, failed 1, converted 0"));
        // The translated reason, "a missing file", is placed inside the translated failure
        // message.
        QVERIFY2(log.contains("\n<a missing file> kept us from opening it\n"), qPrintable(log));
    }

    // Each line of the log is one message of its own, the values inside it: a language
    // words and punctuates the whole line ("Heure de début : 13:47:00").
    void eachLogLineIsOneWholeMessage()
    {
        // In the expected lines, each translated message sits in angle brackets, and a plural
        // message has its count after a bar ("|2").
        MarkingTranslator translator("MainModel");
        prepareBatch({"one.png", "dir/two.jpg"});
        QVERIFY(writeFile(exported("two.ai"), "kept"));
        window.overwriteAnswers = {OverwriteAnswer::Skip};
        QVERIFY(QCoreApplication::installTranslator(&translator));
        model->processNextPress();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(model->wizardPage(), Page::BatchSummary);
        const QString sourceDir = QDir::toNativeSeparators(sources->path());
        // Each four-line image entry is a single message: its bracket opens on the filename line
        // and closes on the overwrite line. "Auto-detect" and the failure reason are translated
        // separately, so they sit nested inside their lines.
        const QStringList expected{
            "<0 converted, 1 failed, 1 skipped.>",
            "<Starting batch processing of 2 images...|2>",
            "",
            "<Start time: <clock>>",
            "",
            "<Export directory: '" + QDir::toNativeSeparators(exports->path()) + "'>",
            "",
            "<Bitmap Filename: 'one.png'",
            "Bitmap Directory: '" + sourceDir + "'",
            "Vector Filename: 'one.ai'",
            "Would Overwrite: false>",
            "",
            "<Bitmap Filename: 'two.jpg'",
            "Bitmap Directory: '" + sourceDir + "/dir'",
            "Vector Filename: 'two.ai'",
            "Would Overwrite: true>",
            "",
            "<Some files would be overwritten.>",
            "<Asking the user what to do...>",
            "<The user has decided to skip any files that would overwrite existing files.>",
            "",
            "<Using the following settings:>",
            "",
            "<Image Category: Logo without blending>",
            "<Image Quality: Medium>",
            "<Palette Mode: Fixed Palette>",
            "<Number of Colors: <Auto-detect>>",
            "<Transparency Mode: Flatten to white>",
            "",
            "<Starting to process images...>",
            "",
            "<Converting 'one.png' to 'one.ai'...>",
            "<Failed To Open File. Reason: <no such file>>",
            "",
            "<End time: <clock>>",
            "<Elapsed time: <elapsed>>",
            "",
            "<Done processing images.>",
        };
        QCOMPARE(logLinesWithoutTimes(model->batchLogText()), expected);
    }

    // The settings each image's segmentation ran with, one message a line as well.
    void theSettingsOfEachImageAreWholeMessages()
    {
        MarkingTranslator translator("MainModel");
        QVERIFY(twoColourPicture(24, 24).save(source("one.png")));
        prepareBatch({"one.png"}, QStringLiteral("svg"));
        // An explicit count of 2 is set after prepareBatch, so the run's settings and the image's
        // own settings both read 2.
        model->batchSettings()->setBatchNumColors(2);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        model->processNextPress();
        QTRY_COMPARE_WITH_TIMEOUT(model->wizardPage(), Page::BatchSummary, kRunTimeoutMs);
        // The worker threads must be idle before the translator is removed, so that messages
        // written late are still translated.
        QVERIFY(waitUntilIdle(*model));
        QCoreApplication::removeTranslator(&translator);

        const QString log = model->batchLogText();
        // Once among the run's settings, once before the image's segmentation.
        QCOMPARE(log.count("\n<Image Category: Logo without blending>\n"), 2);
        QCOMPARE(log.count("\n<Palette Mode: Fixed Palette>\n"), 2);
        QCOMPARE(log.count("\n<Number of Colors: 2>\n"), 2);
    }

    // The counts and the clock as the language writes them.
    void theLogReadsInTheUsersLanguage()
    {
        // loaded() is checked first, so a missing French translation fails here rather than in the
        // text comparisons.
        const ProgramLanguage french(QStringLiteral("fr"));
        QVERIFY(french.loaded());
        prepareBatch({"one.png"});
        model->processNextPress();

        const QStringList log = model->batchLogText().split(QLatin1Char('\n'));
        // A count of 1 takes the singular "image".
        QVERIFY2(log.contains(QStringLiteral("Début du traitement par lots de 1 image...")),
                 qPrintable(log.join('\n')));
        // A no-break space comes before the colon. The elapsed time uses a comma as its decimal
        // mark.
        static const QRegularExpression start(QStringLiteral("^Heure de début\u00a0: \\d\\d:\\d\\d:\\d\\d$"));
        static const QRegularExpression elapsed(QStringLiteral("^Durée totale\u00a0: \\d+:\\d\\d,\\d\\d\\d$"));
        QVERIFY2(!log.filter(start).isEmpty(), qPrintable(log.join('\n')));
        QVERIFY2(!log.filter(elapsed).isEmpty(), qPrintable(log.join('\n')));
    }

    // A picture the image library cannot read: the reason, the library's known words
    // included, in the user's language.
    void aFailedOpenGivesItsReasonTranslated()
    {
        MarkingTranslator translator("MainModel");
        QFile sample(samplePicture("sample-logo.png"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        // The start of a PNG file: the library reads no picture from it.
        QVERIFY(writeFile(source("cut.png"), sample.read(2000)));
        prepareBatch({"cut.png"});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        model->processNextPress();
        QTRY_COMPARE_WITH_TIMEOUT(model->wizardPage(), Page::BatchSummary, kRunTimeoutMs);
        QVERIFY(waitUntilIdle(*model));
        QCoreApplication::removeTranslator(&translator);
        // Exactly one failure text. The file name comes first, then the failure message, with the
        // reason and its "No image was loaded." part each translated and nested inside.
        QCOMPARE(model->batchFailureTexts().size(), 1);
        QCOMPARE(model->batchFailureTexts().first(),
                 QStringLiteral("<cut.png: <Failed To Open File. Reason: <truncated> (<No image was loaded.>)>>"));
    }

    void theSettingsLinesFollowTheBatchSettings_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<int>("colors");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("basic, a colour count")
            << false << 5
            << QStringList{"Image Category: Logo without blending", "Image Quality: Medium",
                           "Palette Mode: Fixed Palette", "Number of Colors: 5", "Transparency Mode: Flatten to white"};
        // In advanced mode the four basic lines are replaced by "Saved Advanced Settings", and the
        // transparency line still follows.
        QTest::newRow("saved advanced settings")
            << true << 0 << QStringList{"Saved Advanced Settings", "Transparency Mode: Flatten to white"};
    }

    void theSettingsLinesFollowTheBatchSettings()
    {
        QFETCH(bool, advanced);
        QFETCH(int, colors);
        QFETCH(QStringList, lines);
        prepareBatch({"one.png"});
        model->batchSettings()->setUseAdvancedMode(advanced);
        model->batchSettings()->setBatchNumColors(colors);
        // The saved-settings fast-forward starts the run without Next, keeping advanced settings.
        model->startBatchProcessing();

        const QStringList log = model->batchLogText().split(QLatin1Char('\n'));
        const int first = int(log.indexOf(QStringLiteral("Using the following settings:")));
        const int last = int(log.indexOf(QStringLiteral("Starting to process images...")));
        QVERIFY(first >= 0 && last > first);
        // The lines strictly between the two markers, with blank lines removed.
        QStringList shown = log.mid(first + 1, last - first - 1);
        shown.removeAll(QString());
        QCOMPARE(shown, lines);
    }

    // The batch settings hold only values the Batch Settings page offers, however they
    // arrive: fresh, changed, changed without a signal, or loaded from an edited store.
    void theBatchSettingsKeepToTheOfferedChoices()
    {
        VectorizationSettings* b = model->batchSettings();
        // Fresh batch settings start as Photo with Preserve.
        QCOMPARE(b->imageCategory(), int(LuImageCategoryPhoto));
        QCOMPARE(b->flattenImageMode(), int(FlattenImageModePreserve));

        // Custom flattening and a two-colour palette are not offered, so they fall back to
        // Preserve and to Fixed.
        b->setFlattenImageMode(FlattenImageModeCustom);
        QCOMPARE(b->flattenImageMode(), int(FlattenImageModePreserve));
        b->setPaletteMode(LuPaletteModeTwoColors);
        QCOMPARE(b->paletteMode(), int(LuPaletteModeFixed));

        // Silent setters: brought back when the wizard moves.
        b->setBatchNumColors(40);
        model->setWizardPage(Page::BatchProcessing);
        // The out-of-range 40 is brought back to 2 when the page changes.
        QCOMPARE(b->batchNumColors(), 2);

        VectorizationSettings edited;
        // These values are written straight into the engine settings, past the setters, so only
        // loading can bring them back into range.
        edited.engineSettings().imageCategory = 9;
        edited.engineSettings().imageQuality = 5;
        edited.engineSettings().flattenImageMode = FlattenImageModeCustom;
        QSettings store(exported(QStringLiteral("store.ini")), QSettings::IniFormat);
        edited.save(store, QStringLiteral("0"), QStringLiteral("batch"), QStringLiteral("batch"));
        model->loadSettings(store);
        QCOMPARE(b->imageCategory(), int(LuImageCategoryPhoto));
        // A quality of 5 is loaded as Low, and a category of 9 as Photo.
        QCOMPARE(b->imageQuality(), int(LuQualityLow));
        QCOMPARE(b->flattenImageMode(), int(FlattenImageModePreserve));
        // What the run hands to the engine.
        QCOMPARE(model->batchEngineSettings().imageQuality, int(LuQualityLow));
    }

    void elapsedTimeText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // 65123 ms is 1 minute, 5 seconds and 123 ms, giving "1:05.123". Seconds are always two
        // digits and milliseconds three.
        QTest::newRow("one minute, five seconds, 123 ms") << "en" << qint64(65123) << "1:05.123";
        QTest::newRow("nothing") << "en" << qint64(0) << "0:00.000";
        QTest::newRow("just under a minute") << "en" << qint64(59999) << "0:59.999";
        // Hours are not split off: 3723004 ms is 62 minutes plus 3004 ms, giving "62:03.004".
        QTest::newRow("past the hour, minutes go on") << "en" << qint64(3723004) << "62:03.004";
        QTest::newRow("French decimal mark") << "fr" << qint64(65123) << "1:05,123";
        QTest::newRow("German decimal mark") << "de" << qint64(3723004) << "62:03,004";
    }

    void elapsedTimeText()
    {
        QFETCH(QString, language);
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        // Only the decimal mark depends on the language.
        const ProgramLanguage numbers(language, false);
        QCOMPARE(MainModel::batchElapsedText(ms), text);
    }

    // -----------------------------------------------------------------------------
    // Existing files and the start's refusals

    void theOverwriteAnswerDecidesWhatRuns_data()
    {
        QTest::addColumn<OverwriteAnswer>("answer");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QList<bool>>("marked");
        QTest::addColumn<QString>("decision");
        // Only b.ai exists. Overwrite keeps both images marked, Skip unmarks b, and Cancel unmarks
        // b too but stays on the settings page without starting a run.
        QTest::newRow("overwrite") << OverwriteAnswer::Overwrite << Page::BatchSummary << QList<bool>{true, true}
                                   << "The user has decided to overwrite any existing files.";
        QTest::newRow("skip") << OverwriteAnswer::Skip << Page::BatchSummary << QList<bool>{true, false}
                              << "The user has decided to skip any files that would overwrite existing files.";
        QTest::newRow("cancel") << OverwriteAnswer::Cancel << Page::BatchSettings << QList<bool>{true, false}
                                << QString();
    }

    void theOverwriteAnswerDecidesWhatRuns()
    {
        QFETCH(OverwriteAnswer, answer);
        QFETCH(Page, page);
        QFETCH(QList<bool>, marked);
        QFETCH(QString, decision);
        prepareBatch({"a.png", "b.png"});
        QVERIFY(writeFile(exported("b.ai"), "kept"));
        window.overwriteAnswers = {answer};
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);
        QSignalSpy progress(model.get(), &MainModel::batchProgressNotification);

        model->processNextPress();

        // The question is asked exactly once, listing only the existing b.ai, and the given answer
        // is recorded.
        QCOMPARE(window.calls.filter("askOverwrite"),
                 QStringList{QString("askOverwrite [b.ai] -> %1").arg(int(answer))});
        QCOMPARE(model->wizardPage(), page);
        QCOMPARE(marks(), marked);
        // In every case no run is left going: the run either finished inside the call or never
        // started.
        QVERIFY(!model->isBatchRunning());
        const QString log = model->batchLogText();
        if (decision.isEmpty()) {
            // Nothing starts and nothing is shown.
            QCOMPARE(shown.count(), 0);
            QCOMPARE(progress.count(), 0);
            QVERIFY(!log.contains("Converting"));
        } else {
            QCOMPARE(shown.count(), 1);
            QVERIFY(log.contains(decision));
            QVERIFY(log.contains("Converting 'a.png' to 'a.ai'..."));
            // b.png is converted exactly when it stays marked.
            QCOMPARE(log.contains("Converting 'b.png' to 'b.ai'..."), marked[1]);
        }
        // An overwrite answer never brings up a message box.
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
    }

    void anEmptyListGoesBackToTheList()
    {
        // An empty list gives an information box. The page goes back to the list page with nothing
        // logged.
        prepareBatch({});
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);
        model->processNextPress();

        QCOMPARE(window.calls.filter("showMessageBox"),
                 QStringList{QStringLiteral("showMessageBox %1 [No Files To Process] [There are no items in the list "
                                            "of files to process.  Please add files and try again.] [] %2")
                                 .arg(int(QMessageBox::Information))
                                 .arg(int(QMessageBox::Ok))});
        QCOMPARE(model->wizardPage(), Page::BatchProcessing);
        QCOMPARE(shown.count(), 0);
    }

    void nothingToProcessStaysOnTheSettings()
    {
        prepareBatch({"a.png", "b.png"});
        QVERIFY(writeFile(exported("a.ai"), "kept a"));
        QVERIFY(writeFile(exported("b.ai"), "kept b"));
        window.overwriteAnswers = {OverwriteAnswer::Skip};
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);
        model->processNextPress();

        // Both existing names are listed in one question, joined by a newline.
        QCOMPARE(window.calls.filter("askOverwrite"), QStringList{"askOverwrite [a.ai\nb.ai] -> 1"});
        // When Skip leaves nothing to process, a warning box with Close appears, the page stays on
        // the settings, and no run starts.
        QCOMPARE(window.calls.filter("showMessageBox"),
                 QStringList{QStringLiteral("showMessageBox %1 [No Files To Process.] [None of the selected files can "
                                            "be processed.\n\nPlease allow overwriting, change the export directory, "
                                            "or add additional files.] [] %2")
                                 .arg(int(QMessageBox::Warning))
                                 .arg(int(QMessageBox::Close))});
        QCOMPARE(model->wizardPage(), Page::BatchSettings);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!model->isBatchRunning());
    }

    // -----------------------------------------------------------------------------
    // Real pictures

    void aRunConvertsEveryImageAndGoesOnPastFailures()
    {
        QVERIFY(twoColourPicture(40, 32).save(source("red.png")));
        QVERIFY(twoColourPicture(36, 36, QColor(255, 255, 255), QColor(200, 20, 20)).save(source("dir/blue.jpg")));
        QVERIFY(twoColourPicture(24, 24).save(source("kept.png")));
        QVERIFY(writeFile(source("broken.png"), "this is not a picture"));
        // broken.png comes first, so a failed open at the start of the list is shown not to stop
        // the images after it.
        prepareBatch({"broken.png", "red.png", "dir/blue.jpg", "kept.png"}, QStringLiteral("svg"));
        // The user's existing kept.svg, together with the Skip answer, makes kept.png the skipped
        // image.
        QVERIFY(writeFile(exported("kept.svg"), "the user's own file"));
        window.overwriteAnswers = {OverwriteAnswer::Skip};
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);

        model->processNextPress();
        // Real pictures go through worker threads, so right after Next the model is on the Working
        // page.
        QCOMPARE(model->wizardPage(), Page::Working);
        QTRY_COMPARE_WITH_TIMEOUT(model->wizardPage(), Page::BatchSummary, kRunTimeoutMs);
        QVERIFY(waitUntilIdle(*model));

        QCOMPARE(xmlRootName(exported("red.svg")), QStringLiteral("svg"));
        QCOMPARE(xmlRootName(exported("blue.svg")), QStringLiteral("svg"));
        QVERIFY(!QFile::exists(exported("broken.svg")));
        QCOMPARE(readAll(exported("kept.svg")), QByteArray("the user's own file"));
        // Exactly these three files: the broken image leaves no output behind.
        QCOMPARE(QDir(exports->path()).entryList(QDir::Files), (QStringList{"blue.svg", "kept.svg", "red.svg"}));

        QCOMPARE(shown.count(), 1);
        const QString log = shown.first().first().toString();
        QVERIFY2(log.contains("\n\nConverting 'broken.png' to 'broken.svg'...\nFailed To Open File. Reason: "),
                 qPrintable(log));
        // The first line tells a run with failures from one where all went well.
        QCOMPARE(log.section(QLatin1Char('\n'), 0, 0), QStringLiteral("2 converted, 1 failed, 1 skipped."));
        // The summary: the same outcome, and the failed image named with its reason.
        QCOMPARE(model->batchOutcomeText(), QStringLiteral("2 converted, 1 failed, 1 skipped."));
        QCOMPARE(model->batchFailureTexts().size(), 1);
        QVERIFY2(model->batchFailureTexts().first().startsWith("broken.png: Failed To Open File. Reason: "),
                 qPrintable(model->batchFailureTexts().first()));
        QVERIFY2(log.contains("\n\nConverting 'red.png' to 'red.svg'...\n"), qPrintable(log));
        QVERIFY2(log.contains("\n\nConverting 'blue.jpg' to 'blue.svg'...\n"), qPrintable(log));
        QVERIFY(!log.contains("Converting 'kept.png'"));
        QVERIFY(!log.contains("Failed To Save File"));
        QVERIFY(!log.contains("Unspecified error."));
        // Each converted image logs the settings its segmentation ran with.
        QCOMPARE(log.count("Image Category: Logo without blending"), 3);
        QVERIFY(log.endsWith("\n\nDone processing images."));
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
        QVERIFY(!model->isBatchRunning());
    }

    void aFailingSaveIsLoggedAndTheRunGoesOn()
    {
        QVERIFY(twoColourPicture(24, 24).save(source("one.png")));
        QVERIFY(twoColourPicture(28, 20).save(source("two.png")));
        prepareBatch({"one.png", "two.png"}, QStringLiteral("pdf"));
        // A folder that does not exist: no file can be opened there.
        model->batchModel()->setBatchExportDirectory(exported("missing"));

        model->processNextPress();
        QTRY_COMPARE_WITH_TIMEOUT(model->wizardPage(), Page::BatchSummary, kRunTimeoutMs);
        QVERIFY(waitUntilIdle(*model));

        const QString log = model->batchLogText();
        QCOMPARE(log.count("Failed To Save File."), 2);
        // The second image is still converted after the first save failed.
        QVERIFY(log.indexOf("Converting 'two.png'") > log.indexOf("Failed To Save File."));
        // The run does not create the missing folder.
        QVERIFY(!QFile::exists(exported("missing")));
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
    }

    void aCancelEndsTheRunOnTheSettingsPage()
    {
        QVERIFY(twoColourPicture(64, 64).save(source("one.png")));
        QVERIFY(twoColourPicture(64, 64).save(source("two.png")));
        prepareBatch({"one.png", "two.png"}, QStringLiteral("svg"));
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);

        model->processNextPress();
        QCOMPARE(model->wizardPage(), Page::Working);
        // Back on the Working page is the cancel button.
        model->processBackPress();
        // Once the threads are idle, the page returns to the settings with no log published and no
        // file written.
        QVERIFY(waitUntilIdle(*model));
        QTRY_COMPARE(model->wizardPage(), Page::BatchSettings);

        QVERIFY(!model->isBatchRunning());
        QCOMPARE(shown.count(), 0);
        QVERIFY(QDir(exports->path()).entryList(QDir::Files).isEmpty());
    }

    // A stage can finish before it sees the cancel; its completion then ends the chain,
    // and the run must end too rather than wait on the Working page for nothing.
    void aCancelTheStageFinishedBeforeSeeingEndsTheRun_data()
    {
        QTest::addColumn<int>("task");
        QTest::newRow("fitting") << int(ThreadTaskType::BezierFitting);
        QTest::newRow("save") << int(ThreadTaskType::SaveVectorFile);
        QTest::newRow("load") << int(ThreadTaskType::LoadImage);
    }

    void aCancelTheStageFinishedBeforeSeeingEndsTheRun()
    {
        QFETCH(int, task);
        QVERIFY(twoColourPicture(24, 24).save(source("one.png")));
        QVERIFY(twoColourPicture(24, 24).save(source("two.png")));
        prepareBatch({"one.png", "two.png"}, QStringLiteral("svg"));
        ThreadManager* tm = model->threadManager();
        QSignalSpy shown(model.get(), &MainModel::batchLogChanged);

        model->processNextPress();
        QCOMPARE(model->wizardPage(), Page::Working);
        // The chain runs unheard by the model; it then hears the cancel and a completion.
        tm->blockSignals(true);
        QVERIFY(waitUntilIdle(*model));
        tm->blockSignals(false);
        model->cancelTask();
        emit tm->completedTask(ThreadTaskType(task), LuResultOk, false, false);

        QCOMPARE(model->wizardPage(), Page::BatchSettings);
        QVERIFY(!model->isBatchRunning());
        QCOMPARE(shown.count(), 0);
        // The run ends at that completion, so the second image is never started.
        QVERIFY(!model->batchLogText().contains("Converting 'two.png'"));
        // No stage may still be running when cleanup destroys the model.
        QVERIFY(waitUntilIdle(*model));
    }
};

QTEST_MAIN(MainModelBatchTest)
#include "MainModelBatchTest.moc"
