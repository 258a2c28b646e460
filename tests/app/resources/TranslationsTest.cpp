// The four translation catalogues, read from their sources and from the compiled
// collection: every text is translated; each translation keeps its source's
// placeholders, accelerator, HTML tags and links, surrounding blanks, list items and
// key sequences; help page names lead to the pages of the catalogue's language; the
// help pages name each control as the screen of their language does, in bold and in
// the terms of a wizard page's entries; each idea has one word in each language, in
// the catalogue and the help alike; a message with a count has its form for one;
// French double punctuation has its space; whole messages read as the user sees them;
// and the program finds each compiled catalogue where start-up loads it.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include "ModelTestSupport.h"

namespace {

const QStringList kLanguages = {"de", "es", "fr", "it"};

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or the plural forms
    bool unfinished = false;
};

QList<Message> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return {};
    }
    QList<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, false};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                message.unfinished = !type.isEmpty();
                // A plural message holds its forms as children (the blanks between them
                // are layout); a plain one holds text.
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText();
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                if (message.translations.isEmpty())
                    message.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QStringList matches(const QString& text, const QRegularExpression& pattern, int group = 0)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(group);
    found.sort();
    return found;
}

// The accelerator marks of a text: single '&' before a character, not "&&" and not
// an HTML entity such as "&nbsp;".
int acceleratorCount(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[a-zA-Z]+);"));
    text.remove(QStringLiteral("&&")).remove(entity);
    static const QRegularExpression mark(QStringLiteral("&\\S"));
    return int(matches(text, mark).size());
}

// A text made of a short list ("png, jpg, bmp"): the number of its items, or 0 for
// a sentence that merely holds a comma.
int listItemCount(const QString& text)
{
    static const QRegularExpression sentence(QStringLiteral("[.:?!;]"));
    if (!text.contains(QLatin1Char(',')) || text.contains(sentence))
        return 0;
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items) {
        if (item.simplified().count(QLatin1Char(' ')) > 2)
            return 0;
    }
    return int(items.size());
}

// The href targets of a text, with a language suffix of help pages taken off.
QStringList linkTargets(const QString& text, const QString& language)
{
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']*)[\"']"));
    QStringList targets = matches(text, href, 1);
    for (QString& target : targets)
        target.replace(QLatin1Char('_') + language + QStringLiteral(".html"), QStringLiteral(".html"));
    targets.sort();
    return targets;
}

// What a translation must keep of its source; an empty list when nothing is lost.
QStringList lostFeatures(const QString& source, const QString& translation, const QString& language)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?[a-zA-Z][a-zA-Z0-9]*)"));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    QStringList lost;
    if (matches(source, placeholder) != matches(translation, placeholder))
        lost << QStringLiteral("placeholders");
    if (acceleratorCount(source) != acceleratorCount(translation))
        lost << QStringLiteral("accelerator");
    QStringList sourceTags = matches(source, tag, 1);
    QStringList translationTags = matches(translation, tag, 1);
    for (QStringList* tags : {&sourceTags, &translationTags}) {
        for (QString& t : *tags)
            t = t.toLower();
        tags->sort();
    }
    if (sourceTags != translationTags)
        lost << QStringLiteral("HTML tags");
    if (linkTargets(source, language) != linkTargets(translation, language))
        lost << QStringLiteral("links");
    if (leading.match(source).captured() != leading.match(translation).captured()
        || trailing.match(source).captured() != trailing.match(translation).captured())
        lost << QStringLiteral("surrounding blanks");
    if (source.count(QStringLiteral(";;")) != translation.count(QStringLiteral(";;")))
        lost << QStringLiteral("filter items");
    if (const int items = listItemCount(source); items > 0 && items != int(translation.split(QLatin1Char(',')).size()))
        lost << QStringLiteral("list items");
    return lost;
}

// Texts that name keys for QKeySequence, or a tool's one-letter key.
bool isKeySequence(const QString& source)
{
    static const QRegularExpression keys(QStringLiteral(
        "^((Ctrl|Shift|Alt|Meta)\\+)*(F\\d{1,2}|[A-Z0-9]|Space|Esc|Del|Delete|Return|Enter|Backspace)$"));
    return keys.match(source).hasMatch() && (source.contains(QLatin1Char('+')) || source.size() <= 3);
}

// A text as a reader sees it: markup and entities resolved, blanks simplified, and the
// closing colon or dots that a label or a menu item carries dropped.
QString shownText(const QString& text)
{
    QString shown = QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
    static const QRegularExpression closing(QStringLiteral("\\s*(:|\\.\\.\\.|\u2026|\\.)$"));
    return shown.remove(closing);
}

// A user-interface text as the screen shows it: accelerator marks gone ("&&" is a
// plain '&'); rich texts read as such.
QString screenText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return shownText(text);
    QString shown = text;
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return shownText(shown.replace(mark, QStringLiteral("\\1")).toHtmlEscaped());
}

// The names a help page marks in bold.
QStringList boldNames(const QString& page)
{
    QFile file(QStringLiteral(":/Resources/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression bold(QStringLiteral("<(b|strong)>(.*?)</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : bold.globalMatch(QString::fromUtf8(file.readAll())))
        names << shownText(m.captured(2));
    return names;
}

// The names a wizard page's help gives its choices, boxes, sliders and tools: the
// terms of its definition lists.
QStringList termNames(const QString& page)
{
    QFile file(QStringLiteral(":/Resources/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression term(QStringLiteral("<dt>(.*?)</dt>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : term.globalMatch(QString::fromUtf8(file.readAll())))
        names << shownText(m.captured(1));
    return names;
}

// Whether the screen shows this name: a text of the catalogue, or the start of one up
// to its key or level in brackets ("Vector" for "Vector (V)") or up to a comma (the
// "Lines only" that two choices begin with).
bool onScreen(const QString& name, const QSet<QString>& texts)
{
    if (texts.contains(name))
        return true;
    return std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
        return (text.startsWith(name + QStringLiteral(" (")) && text.endsWith(QLatin1Char(')')))
               || text.startsWith(name + QStringLiteral(", "));
    });
}

// The word that joins the last two names of a list ("Width, Height and Scale").
QString andWord(const QString& language)
{
    static const QHash<QString, QString> words = {{QString(), QStringLiteral("and")},
                                                  {QStringLiteral("de"), QStringLiteral("und")},
                                                  {QStringLiteral("es"), QStringLiteral("y")},
                                                  {QStringLiteral("fr"), QStringLiteral("et")},
                                                  {QStringLiteral("it"), QStringLiteral("e")}};
    return words.value(language);
}

// Whether a help term names what the screen shows: one name, or a list of names that
// each are on the screen. The scale buttons show "x1", "x2" and "x4" in every language.
bool namesOnScreen(const QString& name, const QSet<QString>& texts, const QString& language)
{
    if (onScreen(name, texts))
        return true;
    static const QStringList untranslated = {QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x4")};
    const QRegularExpression separator(QStringLiteral(", | %1 ").arg(andWord(language)));
    const QStringList parts = name.split(separator);
    return parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
               return untranslated.contains(part) || onScreen(part, texts);
           });
}

// One idea of the program and the one word that names it in a language: every text
// of the catalogue whose source names the idea says it with the term and with none of
// the others (words of a neighbouring idea), as does the help's entry for a control
// named with the term; and the stray words, which once named it and name nothing
// else, are in no text and no help page of the language.
struct IdeaTerm
{
    const char* language;
    const char* idea;
    const char* about = ""; // the sources that name the idea; none when empty
    const char* term = "";
    const char* others = "";
    const char* stray = "";
};

// Path smoothing (the Smoothness slider and its page) and blended edges (the image's
// anti-aliasing, which the logo choices and the engines are about) are two ideas in
// every language; so are Revert and Undo; and the user is addressed in one form.
const IdeaTerm kIdeaTerms[] = {
    {.language = "de",
     .idea = "path smoothing",
     .about = "smooth",
     .term = "gl[aä]tt",
     .others = "weiche[nrs]? Kanten",
     .stray = "\\bGlätte\\b"},
    {.language = "de",
     .idea = "blended edges",
     .about = "anti-alias|blended|blending",
     .term = "weiche[nrs]? Kanten",
     .others = "gl[aä]tt",
     .stray = "Kantenglätt|Glättungsartefakt|Anti-?Aliasing|weiche Übergänge|geglättete"},
    {.language = "de", .idea = "revert", .about = "\\brevert", .term = "verwerf", .others = "rückgängig"},
    {.language = "de", .idea = "formal address", .stray = "\\b(du|dich|dir|dein|deine|deinen|deinem|deiner)\\b"},
    {.language = "es",
     .idea = "path smoothing",
     .about = "smooth",
     .term = "alis|\\blis[oa]s\\b",
     .others = "suav",
     .stray = "suavidad|suaviz\\w* (de )?(los )?trazados|(curvas|bordes|contornos) (más |lo más )?suaves"},
    {.language = "es",
     .idea = "blended edges",
     .about = "anti-alias|blended|blending",
     .term = "suaviz",
     .others = "alis|\\blis[oa]s\\b",
     .stray = "anti-?aliasing"},
    {.language = "es", .idea = "revert", .about = "\\brevert", .term = "revert", .others = "deshac"},
    {.language = "es", .idea = "polite address", .stray = "arrástrame|\\b(tú|tu|tus|te|puedes|quieres)\\b"},
    {.language = "fr", .idea = "path smoothing", .about = "smooth", .term = "liss", .others = "adouci"},
    {.language = "fr",
     .idea = "blended edges",
     .about = "anti-alias|blended|blending",
     .term = "adouci",
     .others = "liss",
     .stray = "anti-?aliasing"},
    {.language = "fr", .idea = "revert", .about = "\\brevert", .term = "restaur", .others = "annul"},
    {.language = "fr", .idea = "formal address", .stray = "\\b(tu|toi|ton|tes)\\b"},
    {.language = "it",
     .idea = "path smoothing",
     .about = "smooth",
     .term = "levig",
     .others = "sfumat|alias",
     .stray = "levigatezza|\\blisci\\b|curve morbide"},
    {.language = "it",
     .idea = "blended edges",
     .about = "anti-alias|blended|blending",
     .term = "sfumat",
     .others = "levig",
     .stray = "anti-?alias|ammorbidit"},
    {.language = "it", .idea = "revert", .about = "\\brevert", .term = "ripristin", .others = "annull"},
    {.language = "it", .idea = "polite address", .stray = "trascinami|\\b(tu|tuo|tua|tuoi|tue|puoi|vuoi)\\b"},
};

QRegularExpression wordPattern(const char* pattern)
{
    return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption
                                                              | QRegularExpression::UseUnicodePropertiesOption);
}

// The text of a help page as a reader sees it.
QString helpText(const QString& page)
{
    QFile file(QStringLiteral(":/Resources/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText().simplified();
}

// The entries of a help page's definition lists: each term with its description, as a
// reader sees them.
QList<std::pair<QString, QString>> helpEntries(const QString& page)
{
    QFile file(QStringLiteral(":/Resources/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression entry(QStringLiteral("<dt>(.*?)</dt>\\s*<dd>(.*?)</dd>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QList<std::pair<QString, QString>> entries;
    for (const QRegularExpressionMatch& m : entry.globalMatch(QString::fromUtf8(file.readAll())))
        entries.append({shownText(m.captured(1)), shownText(m.captured(2))});
    return entries;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data() { rows(); }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList untranslated;
        for (const Message& m : messages) {
            const bool empty =
                std::any_of(m.translations.begin(), m.translations.end(), [](const QString& t) { return t.isEmpty(); });
            if (m.unfinished || (empty && !m.source.isEmpty()))
                untranslated << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 untranslated, first: %2")
                                                        .arg(untranslated.size())
                                                        .arg(untranslated.mid(0, 10).join(QStringLiteral(" | ")))));
    }

    void translationsKeepWhatTheProgramRelies_data() { rows(); }
    void translationsKeepWhatTheProgramRelies()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const Message& m : messages) {
            for (const QString& translation : m.translations) {
                if (translation.isEmpty())
                    continue; // reported as untranslated
                const QStringList lost = lostFeatures(m.source, translation, language);
                if (!lost.isEmpty())
                    faults << QStringLiteral("%1 \"%2\" -> \"%3\": %4")
                                  .arg(m.context, m.source, translation, lost.join(QStringLiteral(", ")));
                if (isKeySequence(m.source) && translation != m.source)
                    faults << QStringLiteral("%1 key \"%2\" -> \"%3\"").arg(m.context, m.source, translation);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A translated help page name names the same topic in the catalogue's language,
    // and that page is in the collection.
    void helpPageNamesLeadToTheirLanguage_data() { rows(); }
    void helpPageNamesLeadToTheirLanguage()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int pages = 0;
        for (const Message& m : messages) {
            if (!m.source.endsWith(QStringLiteral(".html")))
                continue;
            ++pages;
            QString expected = m.source;
            expected.insert(expected.size() - 5, QLatin1Char('_') + language);
            QCOMPARE(m.translations.value(0), expected);
            const QString file = QString(expected).remove(QStringLiteral("qrc:/Resources/"));
            QVERIFY2(QFile::exists(QStringLiteral(":/Resources/") + file), qPrintable(file));
        }
        QVERIFY(pages > 0);
    }

    // A name in bold on a help page, and the term of each entry in a wizard page's help,
    // is a control's name as its language's screen shows it: a text of that language's
    // catalogue (the sources for English); a term may list several such names.
    void helpNamesControlsAsTheScreenDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void helpNamesControlsAsTheScreenDoes()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages =
            readCatalogue(translationSource(language.isEmpty() ? kLanguages.first() : language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> texts;
        for (const Message& m : messages) {
            if (language.isEmpty())
                texts.insert(screenText(m.source));
            else
                for (const QString& translation : m.translations)
                    texts.insert(screenText(translation));
        }
        const QString suffix = language.isEmpty() ? QString() : QLatin1Char('_') + language;
        static const QRegularExpression otherLanguage(QStringLiteral("_(de|es|fr|it)\\.html$"));
        QStringList unknown;
        int pages = 0;
        for (const QString& page : QDir(QStringLiteral(":/Resources")).entryList({QStringLiteral("*.html")})) {
            const bool ofLanguage = language.isEmpty() ? !otherLanguage.match(page).hasMatch()
                                                       : page.endsWith(suffix + QStringLiteral(".html"));
            if (!ofLanguage)
                continue;
            ++pages;
            for (const QString& name : boldNames(page))
                if (!onScreen(name, texts))
                    unknown << page + QStringLiteral(": ") + name;
            if (!page.startsWith(QStringLiteral("wp_")) || page == QStringLiteral("wp_template.html"))
                continue;
            for (const QString& name : termNames(page))
                if (!namesOnScreen(name, texts, language))
                    unknown << page + QStringLiteral(": ") + name;
        }
        QVERIFY(pages >= 23);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }

    void eachIdeaHasOneTerm_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kIdeaTerms)); ++i)
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(kIdeaTerms[i].language), QLatin1String(kIdeaTerms[i].idea))))
                << i;
    }
    void eachIdeaHasOneTerm()
    {
        QFETCH(int, row);
        const IdeaTerm& idea = kIdeaTerms[row];
        const QString language = QString::fromLatin1(idea.language);
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpression about = wordPattern(idea.about);
        const QRegularExpression term = wordPattern(idea.term);
        const QRegularExpression others = wordPattern(idea.others);
        const QRegularExpression stray = wordPattern(idea.stray);
        QStringList faults;
        int named = 0;
        for (const Message& m : messages) {
            // A help page's file name names a page, not an idea.
            const bool aboutIt =
                *idea.about && !m.source.endsWith(QStringLiteral(".html")) && about.match(m.source).hasMatch();
            named += aboutIt ? 1 : 0;
            for (const QString& translation : m.translations) {
                const QString shown = screenText(translation);
                if (aboutIt && !term.match(shown).hasMatch())
                    faults << QStringLiteral("without the term: %1").arg(shown);
                if (aboutIt && *idea.others && others.match(shown).hasMatch())
                    faults << QStringLiteral("with another word: %1").arg(shown);
                if (*idea.stray && stray.match(shown).hasMatch())
                    faults << QStringLiteral("stray word: %1").arg(shown);
            }
        }
        QVERIFY(!*idea.about || named > 0);
        const QString suffix = QLatin1Char('_') + language + QStringLiteral(".html");
        for (const QString& page : QDir(QStringLiteral(":/Resources")).entryList({QLatin1Char('*') + suffix})) {
            if (*idea.stray) {
                const QRegularExpressionMatch m = stray.match(helpText(page));
                if (m.hasMatch())
                    faults << QStringLiteral("stray word in %1: %2").arg(page, m.captured());
            }
            // The help's entry for a control of the idea describes it without the others.
            if (*idea.about && *idea.others) {
                for (const auto& [name, description] : helpEntries(page))
                    if (term.match(name).hasMatch() && others.match(description).hasMatch())
                        faults << QStringLiteral("with another word in %1: %2").arg(page, description);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A message with a count has a form for one and a form for several, and they
    // differ: "1 image", never "1 images" or "Files" for one file.
    void pluralMessagesHaveAFormForOne_data() { rows(); }
    void pluralMessagesHaveAFormForOne()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        int plurals = 0;
        for (const Message& m : messages) {
            if (m.translations.size() < 2)
                continue;
            ++plurals;
            if (m.translations.size() != 2 || m.translations.at(0) == m.translations.at(1))
                faults << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY(plurals > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // French puts a no-break space before its double punctuation (": ", " ?"), also
    // where a value follows a label.
    void frenchDoublePunctuationHasItsSpace()
    {
        QString error;
        const QList<Message> messages = readCatalogue(translationSource(QStringLiteral("fr")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A mark after a character other than a no-break space, except in a link, a
        // time or the markup.
        static const QRegularExpression tag(QStringLiteral("<[^>]*>|(https?|qrc):\\S*"));
        static const QRegularExpression tight(QStringLiteral("[^\\s\u00a0\u202f][:?!;](?!\\d|%\\d)"));
        QStringList faults;
        for (const Message& m : messages)
            for (const QString& translation : m.translations)
                if (QString(translation).remove(tag).contains(tight))
                    faults << m.source + QStringLiteral(" -> ") + translation;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Messages with their values as a catalogue gives them to the user: one text with
    // the values inside, the form for the count, the language's punctuation.
    void wholeMessagesAsTheUserReadsThem_data()
    {
        struct Row
        {
            const char* name = nullptr;
            QString language = {};
            QByteArray context = {};
            QByteArray source = {};
            int n = -1;
            QStringList values = {};
            QString shown = {};
        };
        const Row rows[] = {
            {.name = "French start time",
             .language = "fr",
             .context = "MainModel",
             .source = "Start time: %1",
             .values = {"13:47:00"},
             .shown = "Heure de début\u00a0: 13:47:00"},
            {.name = "French, one image",
             .language = "fr",
             .context = "MainModel",
             .source = "Starting batch processing of %n images...",
             .n = 1,
             .shown = "Début du traitement par lots de 1 image..."},
            {.name = "French, three images",
             .language = "fr",
             .context = "MainModel",
             .source = "Starting batch processing of %n images...",
             .n = 3,
             .shown = "Début du traitement par lots de 3 images..."},
            {.name = "French saving",
             .language = "fr",
             .context = "MainModel",
             .source = "Saving %1",
             .values = {"SVG"},
             .shown = "Enregistrement en SVG"},
            {.name = "French, one file to overwrite",
             .language = "fr",
             .context = "QuickSaveWidget",
             .source = "Overwrite Existing Files?",
             .n = 1,
             .shown = "Écraser le fichier existant\u00a0?"},
            {.name = "Italian, one image",
             .language = "it",
             .context = "MainModel",
             .source = "Starting batch processing of %n images...",
             .n = 1,
             .shown = "Avvio dell'elaborazione in serie di 1 immagine..."},
            {.name = "Spanish, one converted",
             .language = "es",
             .context = "MainModel",
             .source = "%1 converted, %2 failed.",
             .values = {"1", "0"},
             .shown = "Convertidas: 1, con errores: 0."},
            {.name = "German, one file not saved",
             .language = "de",
             .context = "MainModel",
             .source = "These files were not saved either:",
             .n = 1,
             .shown = "Auch diese Datei wurde nicht gespeichert:"},
        };
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("shown");
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.language << r.context << r.source << r.n << r.values << r.shown;
    }
    void wholeMessagesAsTheUserReadsThem()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, n);
        QFETCH(QStringList, values);
        QFETCH(QString, shown);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral("luqt_") + language, QStringLiteral(":/Resources/")));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QString text = QCoreApplication::translate(context.constData(), source.constData(), nullptr, n);
        QCoreApplication::removeTranslator(&catalogue);
        for (const QString& value : values)
            text = text.arg(value);
        QCOMPARE(text, shown);
    }

    // Start-up loads ":/Resources/luqt_<code>"; the compiled catalogue answers there.
    void compiledCatalogueIsInTheCollection_data() { rows(); }
    void compiledCatalogueIsInTheCollection()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("luqt_") + language, QStringLiteral(":/Resources/")));
        QCOMPARE(translator.translate("ContentManager", "wp_load_image.html"),
                 QStringLiteral("wp_load_image_%1.html").arg(language));
    }

    // The checks themselves: a faulty translation is caught.
    void lostFeaturesAreFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("lost");
        QTest::newRow("kept") << "&Open %1 <b>now</b> "
                              << "%1 &jetzt <b>öffnen</b> "
                              << "";
        QTest::newRow("placeholder") << "Saved %1 of %2"
                                     << "%1 gespeichert"
                                     << "placeholders";
        QTest::newRow("accelerator") << "&Save"
                                     << "Speichern"
                                     << "accelerator";
        QTest::newRow("double ampersand is no accelerator") << "Black && White"
                                                            << "Schwarz && Weiß"
                                                            << "";
        QTest::newRow("entity is no accelerator") << "a&nbsp;b"
                                                  << "c&nbsp;d"
                                                  << "";
        QTest::newRow("tag") << "<b>Note</b>"
                             << "Hinweis"
                             << "HTML tags";
        QTest::newRow("link") << "<a href=\"wp_review.html\">x</a>"
                              << "<a href=\"other.html\">y</a>"
                              << "links";
        QTest::newRow("link in its language") << "<a href=\"wp_review.html\">x</a>"
                                              << "<a href=\"wp_review_de.html\">y</a>"
                                              << "";
        QTest::newRow("blank") << "Shortcut: "
                               << "Tastenkürzel:"
                               << "surrounding blanks";
        QTest::newRow("filter") << "Images (*.png);;All (*)"
                                << "Bilder (*.png)"
                                << "filter items";
        QTest::newRow("list") << "png, jpg, bmp"
                              << "png, jpg"
                              << "list items";
        QTest::newRow("sentence with comma") << "If so, save it."
                                             << "Wenn ja speichern."
                                             << "";
    }
    void lostFeaturesAreFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, lost);
        QCOMPARE(lostFeatures(source, translation, QStringLiteral("de")).join(QStringLiteral(", ")), lost);
    }

    void namesAreFoundOnTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a text") << "Width" << true;
        QTest::newRow("before its key") << "Pan" << true;
        QTest::newRow("a list of texts") << "Width, Height and Scale" << true;
        QTest::newRow("untranslated buttons") << "x1, x2, x4 and More" << true;
        QTest::newRow("a description") << "The folder line" << false;
        QTest::newRow("a list with a stranger") << "Width, Depth and Scale" << false;
        QTest::newRow("another language's word") << "Width und Height" << false;
    }
    void namesAreFoundOnTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        const QSet<QString> texts = {QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Scale"),
                                     QStringLiteral("More"), QStringLiteral("Pan (A)")};
        QCOMPARE(namesOnScreen(name, texts, QString()), shown);
    }

private:
    static void rows()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
