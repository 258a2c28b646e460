// The window in each language the program ships: every wizard page's contents fit the
// side bar's width (a wider page pushes its right edge, title button and boxes under
// the scroll bar).
#include <QtTest>

#include <QMessageBox>
#include <QScrollArea>
#include <QTranslator>

#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "TemporarySettingsStore.h"
#include "WizardPage.h"

#include <memory>

namespace {

class QuietDialogs : public LuQtDialogs {
public:
    void runMessageBox(QMessageBox*) override {}
    int runDialog(QDialog*) override { return 0; }
};

} // namespace

class LuQtTranslatedSideBarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TemporarySettingsStore> store;

    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "es", "fr", "it"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    void initTestCase() { MainModel::registerMetaTypes(); }
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void everyPageFitsTheSideBar_data() { languages(); }
    void everyPageFitsTheSideBar()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral("luqt_") + language, QStringLiteral(":/Resources/")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        LuQt window{nullptr, {}, false, std::make_unique<QuietDialogs>()};
        window.resize(1000, 700);
        window.show();
        QCoreApplication::processEvents();

        // The stack sizes only the page on show; the others get the same room once shown.
        const QList<QScrollArea*> scrolls = window.findChildren<QScrollArea*>(QStringLiteral("scroll_area"));
        int room = 0;
        for (QScrollArea* scroll : scrolls)
            if (scroll->isVisible())
                room = scroll->maximumViewportSize().width();
        QVERIFY(room > 200);
        QStringList tooWide;
        for (QScrollArea* scroll : scrolls) {
            auto* page = qobject_cast<WizardPage*>(scroll->widget());
            if (!page)
                continue;
            const int needed = page->minimumSizeHint().width();
            if (needed > room)
                tooWide << QStringLiteral("page %1 needs %2 px of %3").arg(int(page->pageId())).arg(needed).arg(room);
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(LuQtTranslatedSideBarTest)
#include "LuQtTranslatedSideBarTest.moc"
