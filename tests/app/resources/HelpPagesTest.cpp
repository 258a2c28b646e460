// The help pages compiled into ":/Resources/": every topic exists in the five
// languages; every link, picture and style sheet of every page resolves in the
// help browser, and links stay within the page's own language and lead back to
// its contents; each language's contents reaches all of its topics; the
// translations carry the same links, pictures and sections as the English page;
// and the help page named by each wizard page opens in the help panel, in each
// language.
#include <QtTest>

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocument>

#include "ContentManager.h"
#include "CustomHelpWidget.h"
#include "CustomTextBrowser.h"

namespace {

const QStringList kTopics = {"app_overview",     "main_view_overview",   "table_of_contents",  "wizard_overview",
                             "wp_adv_palette",   "wp_adv_save",          "wp_adv_segment",     "wp_batch_settings",
                             "wp_batch_summary", "wp_contour_smoothing", "wp_fixed_palette",   "wp_image_type",
                             "wp_load_batch",    "wp_load_image",        "wp_logo_aa_quality", "wp_logo_quality",
                             "wp_palette_mode",  "wp_photo_detail",      "wp_review",          "wp_segedit",
                             "wp_single_save",   "wp_transparency",      "wp_wizard_mode"};

// The file name suffix of each language; English has none.
const QStringList kSuffixes = {"", "_de", "_es", "_fr", "_it"};

QString pageName(const QString& topic, const QString& suffix)
{
    return topic + suffix + ".html";
}

// The language suffix of a help page's file name ("" for English).
QString suffixOf(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("(_de|_es|_fr|_it)\\.html$"));
    const QRegularExpressionMatch m = re.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The topic of a help page's file name: the name without language suffix and extension.
QString topicOf(const QString& fileName)
{
    QString name = fileName;
    name.chop(suffixOf(fileName).size() + 5);
    return name;
}

// Every help page in the resource collection, the template included.
QStringList allPages()
{
    QStringList pages;
    QDirIterator it(QStringLiteral(":/Resources"), {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext())
        pages << QFileInfo(it.next()).fileName();
    pages.sort();
    return pages;
}

QByteArray readResource(const QString& fileName)
{
    QFile file(QStringLiteral(":/Resources/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PageRefs
{
    QStringList links;       // anchor targets as written, in page order
    QStringList images;      // picture names as written
    QStringList styleSheets; // style sheets linked in the head
};

QStringList captures(const QRegularExpression& re, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : re.globalMatch(text))
        found << m.captured(1);
    return found;
}

// What a page's source refers to.
PageRefs refsOf(const QByteArray& source)
{
    static const QRegularExpression link(QStringLiteral("<a\\s[^>]*href=\"([^\"]+)\""));
    static const QRegularExpression image(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    static const QRegularExpression sheet(QStringLiteral("<link\\s[^>]*href=\"([^\"]+)\""));
    const QString text = QString::fromUtf8(source);
    return {captures(link, text), captures(image, text), captures(sheet, text)};
}

// The help page file that a link of a page leads to, without its anchor.
QString linkTarget(const QString& href)
{
    return QUrl(href).adjusted(QUrl::RemoveFragment).fileName();
}

int countOf(const QByteArray& source, const char* tag)
{
    return int(source.count(tag));
}

// The text between the first <h2> and </h2>, without markup.
QString headingOf(const QString& source)
{
    static const QRegularExpression h2(QStringLiteral("<h2>(.*?)</h2>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    QString heading = h2.match(source).captured(1);
    heading.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QTextDocument doc;
    doc.setHtml(heading); // turns entities into characters
    return doc.toPlainText().simplified();
}

// Gives the help page names of one language, as a translation of the program
// does for the wizard pages and the help panel's home page.
class HelpNameTranslator : public QTranslator
{
public:
    explicit HelpNameTranslator(const QString& suffix)
        : suffix_(suffix)
    {}
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString s = QString::fromUtf8(source);
        return s.endsWith(QLatin1String(".html")) ? s.chopped(5) + suffix_ + ".html" : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString suffix_;
};

} // namespace

class HelpPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTopicExistsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("topic");
        for (const QString& topic : kTopics)
            QTest::newRow(qPrintable(topic)) << topic;
    }
    void everyTopicExistsInEveryLanguage()
    {
        QFETCH(QString, topic);
        for (const QString& suffix : kSuffixes) {
            const QByteArray source = readResource(pageName(topic, suffix));
            QVERIFY2(!source.isEmpty(), qPrintable(pageName(topic, suffix)));
            QVERIFY2(countOf(source, "<h2>") == 1, qPrintable(pageName(topic, suffix)));
        }
    }

    // A misspelt or stray page would be compiled in without ever being shown.
    void noPageOutsideTheTopicsAndTheTemplate()
    {
        QSet<QString> expected = {QStringLiteral("wp_template.html")};
        for (const QString& topic : kTopics)
            for (const QString& suffix : kSuffixes)
                expected.insert(pageName(topic, suffix));
        const QStringList pages = allPages();
        const QSet<QString> found(pages.begin(), pages.end());
        QCOMPARE(found - expected, QSet<QString>());
        QCOMPARE(expected - found, QSet<QString>());
        QVERIFY(!readResource(QStringLiteral("help_files.css")).isEmpty());
    }

    // Each page is valid UTF-8, says so, and shows its accented heading intact.
    void pagesAreReadAsUtf8_data() { pageRows(); }
    void pagesAreReadAsUtf8()
    {
        QFETCH(QString, page);
        const QByteArray source = readResource(page);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(source);
        QVERIFY2(!decoder.hasError(), "not valid UTF-8");
        QVERIFY(source.contains("<meta charset=\"utf-8\">"));

        CustomTextBrowser browser(nullptr);
        browser.setSource(QUrl(QStringLiteral("qrc:/Resources/") + page));
        const QString heading = headingOf(text);
        QVERIFY(!heading.isEmpty());
        QVERIFY2(browser.toPlainText().contains(heading), qPrintable(heading));
    }

    void linksPicturesAndStyleSheetsResolve_data() { pageRows(); }
    void linksPicturesAndStyleSheetsResolve()
    {
        QFETCH(QString, page);
        const QByteArray source = readResource(page);
        CustomTextBrowser browser(nullptr);
        browser.setSearchPaths({QStringLiteral(":/Resources")});
        browser.setSource(QUrl(QStringLiteral("qrc:/Resources/") + page));
        QCOMPARE(browser.source().fileName(), page);
        const PageRefs refs = refsOf(source);
        const QString suffix = suffixOf(page);

        QVERIFY2(!refs.links.isEmpty(), "a page without links is a dead end");
        bool linksHome = false;
        for (const QString& href : refs.links) {
            const QUrl url(href);
            QVERIFY2(url.scheme().isEmpty(), qPrintable(href + ": help pages link only to help pages"));
            const QString target = linkTarget(href);
            QVERIFY2(target.endsWith(QLatin1String(".html")), qPrintable(href));
            QVERIFY2(suffixOf(target) == suffix, qPrintable(href + ": another language"));
            QVERIFY2(target != page, qPrintable(href + ": links to itself"));
            const QVariant data = browser.loadResource(QTextDocument::HtmlResource, QUrl(href));
            QVERIFY2(!data.toByteArray().isEmpty(), qPrintable(href + ": does not resolve"));
            linksHome |= target == pageName(QStringLiteral("table_of_contents"), suffix);
        }
        if (topicOf(page) != QLatin1String("table_of_contents"))
            QVERIFY2(linksHome, "no link to the contents");

        for (const QString& name : refs.images) {
            const QVariant data = browser.loadResource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(), qPrintable(name + ": no picture"));
        }

        QCOMPARE(refs.styleSheets, QStringList{QStringLiteral("help_files.css")});
        const QVariant css = browser.loadResource(QTextDocument::StyleSheetResource, QUrl(refs.styleSheets.first()));
        QVERIFY(css.toByteArray().contains("h2"));
    }

    // From its contents page, every topic of a language is reachable by links.
    void contentsReachesEveryTopic_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const QString& suffix : kSuffixes)
            QTest::newRow(suffix.isEmpty() ? "en" : qPrintable(suffix)) << suffix;
    }
    void contentsReachesEveryTopic()
    {
        QFETCH(QString, suffix);
        QSet<QString> seen;
        QStringList queue = {pageName(QStringLiteral("table_of_contents"), suffix)};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            if (seen.contains(page))
                continue;
            seen.insert(page);
            for (const QString& href : refsOf(readResource(page)).links)
                queue << linkTarget(href);
        }
        QStringList missing;
        for (const QString& topic : kTopics)
            if (!seen.contains(pageName(topic, suffix)))
                missing << topic;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    // A translation links to the same topics, shows the same pictures and has the
    // same sections and entries as the English page.
    void translationsMatchTheEnglishPage_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("suffix");
        for (const QString& topic : kTopics)
            for (const QString& suffix : kSuffixes.mid(1))
                QTest::newRow(qPrintable(topic + suffix)) << topic << suffix;
    }
    void translationsMatchTheEnglishPage()
    {
        QFETCH(QString, topic);
        QFETCH(QString, suffix);
        const auto shape = [](const QString& page) {
            const QByteArray source = readResource(page);
            const PageRefs refs = refsOf(source);
            QStringList topics;
            for (const QString& href : refs.links)
                topics << topicOf(linkTarget(href));
            topics.sort();
            return std::make_tuple(topics, refs.images, countOf(source, "<h3>"), countOf(source, "<dt>"),
                                   countOf(source, "<li>"), countOf(source, "<kbd>"));
        };
        const auto english = shape(pageName(topic, QString()));
        const auto translated = shape(pageName(topic, suffix));
        QCOMPARE(std::get<0>(translated), std::get<0>(english));
        QCOMPARE(std::get<1>(translated), std::get<1>(english));
        QCOMPARE(std::get<2>(translated), std::get<2>(english));
        QCOMPARE(std::get<3>(translated), std::get<3>(english));
        QCOMPARE(std::get<4>(translated), std::get<4>(english));
        QCOMPARE(std::get<5>(translated), std::get<5>(english));
    }

    // The help button of each wizard page opens the page record's help file in
    // the help panel, and Contents leads home, in every language: a translation
    // names the pages of its own language, as the translator below does.
    void wizardPagesOpenTheirHelp_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const QString& suffix : kSuffixes)
            QTest::newRow(suffix.isEmpty() ? "en" : qPrintable(suffix)) << suffix;
    }
    void wizardPagesOpenTheirHelp()
    {
        QFETCH(QString, suffix);
        // Installed for the whole test, as in a translated program; its destructor
        // takes it out again.
        HelpNameTranslator translator(suffix);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        ContentManager content;
        CustomHelpWidget help(nullptr);
        const QString home = pageName(QStringLiteral("table_of_contents"), suffix);
        QCOMPARE(help.browser()->source().fileName(), home);

        QSet<QString> named;
        for (int id = 0; id < content.pageCount(); ++id) {
            const QString file = content.page(WizardPageIdType(id))->helpPage;
            if (file.isEmpty())
                continue;
            QCOMPARE(suffixOf(file), suffix);
            help.showPage(file);
            QVERIFY2(help.browser()->source().fileName() == file, qPrintable(file));
            QVERIFY2(help.browser()->toPlainText().contains(headingOf(QString::fromUtf8(readResource(file)))),
                     qPrintable(file));
            named.insert(topicOf(file));
        }
        QSet<QString> wizardTopics;
        for (const QString& topic : kTopics)
            if (topic.startsWith(QLatin1String("wp_")))
                wizardTopics.insert(topic);
        QCOMPARE(named, wizardTopics);

        const QString last = help.browser()->source().fileName();
        help.goHome();
        QCOMPARE(help.browser()->source().fileName(), home);
        help.browser()->backward();
        QCOMPARE(help.browser()->source().fileName(), last);
    }

private:
    void pageRows()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : allPages())
            QTest::newRow(qPrintable(page)) << page;
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
