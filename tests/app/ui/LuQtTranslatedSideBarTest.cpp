// The window in each language the program ships: every wizard page's contents fit the
// side bar's width (a wider page pushes its right edge, title button and boxes under
// the scroll bar), and the image view's floating panels stand apart with the help open.
#include <QtTest>

#include <QAbstractButton>
#include <QFrame>
#include <QMessageBox>
#include <QScrollArea>
#include <QTranslator>

#include "LuMainView.h"
#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "SliderWithKeyCapture.h"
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
    void initTestCase()
    {
        MainModel::registerMetaTypes();
        ModelUnderTest::prepareProcess();
    }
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

    // The image view's floating panels with the help open, at the window's smallest
    // size, on the editing page: the left column and the editing tool bar stand side by
    // side, every button as wide as its text, and Fit keeps the picture between them.
    void viewPanelsStandApartWithHelpOpen_data() { languages(); }
    void viewPanelsStandApartWithHelpOpen()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral("luqt_") + language, QStringLiteral(":/Resources/")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        LuQt window{nullptr, {}, false, std::make_unique<QuietDialogs>()};
        window.model()->setImageFromClipboardImage(twoColourPicture(160, 80));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LuMainView* view = window.view();
        view->setSegEditMode(true);
        window.model()->setHelpOpen(true);
        window.resize(1, 1);
        QCoreApplication::processEvents();
        view->setScaleToFitAndRecenter();
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&translator);

        const QRect tools = view->editToolbar()->geometry();
        QStringList faults;
        for (QWidget* panel : {static_cast<QWidget*>(view->navigationPanel()), view->zoomSlider()->parentWidget(),
                               static_cast<QWidget*>(view->layerToolbar())}) {
            if (panel->geometry().right() >= tools.left())
                faults << QStringLiteral("%1 reaches under the tool bar").arg(panel->objectName());
        }
        QVERIFY(view->viewport()->rect().contains(tools));
        for (QFrame* bar : {view->layerToolbar(), view->editToolbar()})
            for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->width() < button->sizeHint().width())
                    faults << QStringLiteral("'%1' cut to %2 px of %3").arg(button->text()).arg(button->width())
                                  .arg(button->sizeHint().width());
        // The picture lies between the left column and the tool bar.
        const int from = view->mapFromScene(QPointF(0, 0)).x();
        const int to = view->mapFromScene(QPointF(160, 0)).x();
        if (from <= view->layerToolbar()->geometry().right() || to > tools.left())
            faults << QStringLiteral("the picture at %1..%2 lies under a panel").arg(from).arg(to);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(LuQtTranslatedSideBarTest)
#include "LuQtTranslatedSideBarTest.moc"
