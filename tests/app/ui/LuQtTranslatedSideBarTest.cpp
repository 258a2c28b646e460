// The window in each language the program ships: every wizard page's contents fit the
// side bar's width, with its boxes closed and open (a wider page pushes its right edge,
// title button and boxes under the scroll bar), every text of every page, box, dialog
// and batch question reads in full at the window's smallest size, the page titles beside
// the Help button, the control buttons in every state the model sends and the recent
// settings links too, and the image view's floating panels stand apart with the help open.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>

#include "BatchModel.h"
#include "LabelLink.h"
#include "LinkListWidget.h"
#include "LuMainView.h"
#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "SliderWithKeyCapture.h"
#include "TemporarySettingsStore.h"
#include "ToggleGroupBox.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardPage.h"

#include <algorithm>
#include <memory>

namespace {

// The padding on each side of a button that the style sheet gives it.
constexpr int kButtonPadding = 3;

QString nameOf(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The texts among the visible widgets under root that do not read in full: a label or
// button narrower than its text needs, a wrapped label shorter than its lines, a label
// whose text runs under a widget laid over it (the Help button over a page title), a box
// narrower than its title, a text shortened with an ellipsis, a row of dialog buttons
// that its dialog may make narrower than the buttons' texts.
QStringList cutTexts(const QWidget* root)
{
    QStringList cut;
    const auto report = [&cut](const QWidget* w, const QString& text, const QString& how) {
        cut << QStringLiteral("%1 %2: %3").arg(nameOf(w), text.simplified(), how);
    };
    const QChar ellipsis(0x2026);
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    report(w, text, QStringLiteral("%1 px high of %2").arg(label->height()).arg(needed));
            } else if (label->width() < label->sizeHint().width()) {
                report(w, text, QStringLiteral("%1 px wide of %2").arg(label->width()).arg(label->sizeHint().width()));
            }
            // Buttons laid over a plain label, as its children or beside it in its parent.
            if (Qt::mightBeRichText(text))
                continue;
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            QRect textArea = label->fontMetrics().boundingRect(label->contentsRect(), flags, text);
            // A wrapped text may reach the end of its lines at another width or in another
            // font; a button needs a space's width clear of it not to touch it.
            if (label->wordWrap())
                textArea.setRight(std::max(textArea.right(), label->contentsRect().right()));
            textArea.adjust(0, 0, label->fontMetrics().horizontalAdvance(QLatin1Char(' ')), 0);
            QList<QAbstractButton*> over = label->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
            if (const QWidget* parent = label->parentWidget())
                over += parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
            for (const QAbstractButton* o : over) {
                const QRect area = o->parentWidget() == label ? textArea : textArea.translated(label->pos());
                if (o->isVisible() && !o->isWindow() && o->geometry().intersects(area))
                    report(w, text, QStringLiteral("under %1 from x %2").arg(nameOf(o)).arg(o->x()));
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            const QString text = button->text();
            if (text.isEmpty())
                continue;
            // Its text may reach into the padding without losing a glyph.
            if (button->width() < button->sizeHint().width() - kButtonPadding)
                report(w, text,
                       QStringLiteral("%1 px wide of %2").arg(button->width()).arg(button->sizeHint().width()));
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            if (lines > 1 && button->height() < lines * button->fontMetrics().lineSpacing())
                report(w, text, QStringLiteral("%1 lines in %2 px").arg(lines).arg(button->height()));
            if (text.contains(ellipsis) && !button->toolTip().contains(ellipsis))
                report(w, text, QStringLiteral("shortened"));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (!box->title().isEmpty() && box->width() < box->minimumSizeHint().width())
                report(w, box->title(),
                       QStringLiteral("%1 px wide of %2").arg(box->width()).arg(box->minimumSizeHint().width()));
        } else if (const auto* row = qobject_cast<const QDialogButtonBox*>(w)) {
            // A message box makes itself as narrow as its layout allows: the row must not
            // allow less than its buttons' texts need, whatever the platform's button size.
            const int least = row->minimumWidth() > 0 ? row->minimumWidth() : row->minimumSizeHint().width();
            if (least < row->sizeHint().width())
                report(w, QStringLiteral("buttons"),
                       QStringLiteral("may shrink to %1 px of %2").arg(least).arg(row->sizeHint().width()));
        }
    }
    return cut;
}

// Shows every widget of a page that its state hides, and opens its collapsible boxes,
// so that the texts of every state are measured.
void showEverything(QWidget* page)
{
    for (ToggleGroupBox* box : page->findChildren<ToggleGroupBox*>())
        box->setToggleState(true);
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isHidden() && !w->isWindow())
            w->show();
}

// Measures each box and dialog the window runs, shown as the user sees it, then
// answers a message box with its default button (or dismisses it).
class MeasuringDialogs : public LuQtDialogs
{
public:
    QStringList cut;
    QStringList seen;

    void runMessageBox(QMessageBox* box) override
    {
        box->show();
        seen << box->windowTitle();
        measure(box, QString());
        // The details of a box are part of it; they open as the user would open them,
        // and the button that opens them reads "Hide" then.
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole && !box->detailedText().isEmpty()) {
                button->click();
                measure(box, QStringLiteral(" (details shown)"));
            }
        if (QPushButton* answer = box->defaultButton())
            answer->click();
        box->hide();
    }
    int runDialog(QDialog* dialog) override
    {
        dialog->show();
        seen << dialog->windowTitle();
        measure(dialog, QString());
        dialog->hide();
        return QDialog::Rejected;
    }

private:
    void measure(QWidget* dialog, const QString& state)
    {
        QCoreApplication::processEvents();
        for (const QString& c : cutTexts(dialog))
            cut << dialog->windowTitle() + state + QStringLiteral(": ") + c;
    }
};

// The control buttons' states as the pages send them, with where each is seen.
struct ControlState
{
    const char* where;
    StartOverButtonType startOver;
    BackButtonType back;
    NextButtonType next;
};
const ControlState kControlStates[] = {
    {.where = "start page, no image",
     .startOver = StartOverButtonType::ResetDisabled,
     .back = BackButtonType::BackDisabled,
     .next = NextButtonType::NextDisabled},
    {.where = "start page, an image",
     .startOver = StartOverButtonType::Reset,
     .back = BackButtonType::BackDisabled,
     .next = NextButtonType::Next},
    {.where = "batch list with images",
     .startOver = StartOverButtonType::Reset,
     .back = BackButtonType::Back,
     .next = NextButtonType::Next},
    {.where = "a question page",
     .startOver = StartOverButtonType::StartPage,
     .back = BackButtonType::Back,
     .next = NextButtonType::Next},
    {.where = "an unanswered question",
     .startOver = StartOverButtonType::StartPage,
     .back = BackButtonType::Back,
     .next = NextButtonType::NextDisabled},
    {.where = "a stage not yet run",
     .startOver = StartOverButtonType::StartPage,
     .back = BackButtonType::Back,
     .next = NextButtonType::Update},
    {.where = "a stage's settings changed (a pencil edit)",
     .startOver = StartOverButtonType::StartPageDisabled,
     .back = BackButtonType::Revert,
     .next = NextButtonType::Update},
    {.where = "a task running",
     .startOver = StartOverButtonType::StartPageDisabled,
     .back = BackButtonType::Cancel,
     .next = NextButtonType::NextDisabled},
    {.where = "a task cancelling",
     .startOver = StartOverButtonType::StartPageDisabled,
     .back = BackButtonType::CancellingDisabled,
     .next = NextButtonType::NextDisabled},
};

// Our catalogue and Qt's own (the standard buttons of the boxes), as start-up loads them.
class Language
{
public:
    explicit Language(const QString& code)
    {
        if (code == QLatin1String("en"))
            return;
        loaded_ = ours_.load(QStringLiteral("luqt_") + code, QStringLiteral(":/Resources/"))
                  && qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&qt_);
        QCoreApplication::installTranslator(&ours_);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&ours_);
        QCoreApplication::removeTranslator(&qt_);
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator ours_;
    QTranslator qt_;
    bool loaded_ = true;
};

} // namespace

class LuQtTranslatedSideBarTest : public QObject
{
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
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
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
        // Each page is measured on show, as it opens and then with every box open: an
        // open box must not widen its page, or the whole side bar moves under the scroll
        // bar with it.
        QStringList tooWide;
        for (WizardPage* page : w.pages()) {
            w.find<QStackedWidget>("stack")->setCurrentIndex(int(page->pageId()));
            for (const bool open : {false, true}) {
                if (open)
                    showEverything(page);
                QCoreApplication::processEvents();
                const int needed = page->minimumSizeHint().width();
                if (needed > room)
                    tooWide << QStringLiteral("page %1 %2 needs %3 px of %4")
                                   .arg(int(page->pageId()))
                                   .arg(QLatin1String(open ? "with every box open" : "as it opens"))
                                   .arg(needed)
                                   .arg(room);
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("; "))));
    }

    // At the window's smallest size, each page with every box open and every part its
    // states may show.
    void everyTextOfEveryPageReadsInFull_data() { languages(); }
    void everyTextOfEveryPageReadsInFull()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        window.resize(LuQt::kMinimumWidth, LuQt::kMinimumHeight);
        window.show();
        QCoreApplication::processEvents();

        QStringList cut;
        for (WizardPage* page : w.pages()) {
            w.find<QStackedWidget>("stack")->setCurrentIndex(int(page->pageId()));
            showEverything(page);
            QCoreApplication::processEvents();
            for (const QString& c : cutTexts(page))
                cut << QStringLiteral("page %1: %2").arg(int(page->pageId())).arg(c);
            // A page wider than the room beside the scroll bar has its right edge under it.
            const QWidget* room = page->parentWidget();
            if (page->width() > room->width())
                cut << QStringLiteral("page %1: %2 px wide in %3")
                           .arg(int(page->pageId()))
                           .arg(page->width())
                           .arg(room->width());
        }
        // The Working page's title names the running task.
        WizardPage* working = w.page(WizardPageIdType::Working);
        w.find<QStackedWidget>("stack")->setCurrentIndex(int(WizardPageIdType::Working));
        for (const ThreadTaskType task :
             {ThreadTaskType::Classify, ThreadTaskType::FindPalettes, ThreadTaskType::Segmentation,
              ThreadTaskType::ContourSmoothing, ThreadTaskType::BezierFitting, ThreadTaskType::SaveVectorFile,
              ThreadTaskType::ExportBitmap, ThreadTaskType::LoadImage}) {
            w.model().startedTask(task);
            QCoreApplication::processEvents();
            for (const QString& c : cutTexts(working))
                cut << QStringLiteral("working on task %1: %2").arg(int(task)).arg(c);
        }
        for (const QString& c : cutTexts(window.statusBar()))
            cut << QStringLiteral("status bar: ") + c;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Every message box and dialog of the window, its details open.
    void everyTextOfEveryDialogReadsInFull_data() { languages(); }
    void everyTextOfEveryDialogReadsInFull()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        MeasuringDialogs& dialogs = *w.dialogs;
        window.resize(LuQt::kMinimumWidth, LuQt::kMinimumHeight);
        window.show();
        QCoreApplication::processEvents();

        (void)window.askOverwrite(QStringLiteral("logo.svg\nphoto.svg"));
        window.warnOnBitmapSaveWithFlatten();
        window.showAboutBox();
        window.resetEverything();
        window.showLanguageDialog();

        // The batch run's boxes: nothing to convert, an image added twice, then an
        // output that exists already (the question is answered Skip) and nothing left.
        MainModel& model = w.model();
        model.startBatchProcessing();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString image = folder.filePath(QStringLiteral("logo.png"));
        QVERIFY(twoColourPicture(40, 30).save(image));
        model.batchModel()->addImageFilenames({image, image});
        QFile output(folder.filePath(QStringLiteral("logo.") + model.batchModel()->exportFormat()));
        QVERIFY(output.open(QIODevice::WriteOnly));
        output.close();
        model.startBatchProcessing();

        QCOMPARE(dialogs.seen.size(), 9);
        QVERIFY2(dialogs.cut.isEmpty(), qPrintable(dialogs.cut.join(QLatin1Char('\n'))));
    }

    // The control buttons under the pages in every state the model sends, at the
    // window's smallest size and wider (the side bar keeps its width).
    void controlButtonsReadInFullInEveryState_data() { languages(); }
    void controlButtonsReadInFullInEveryState()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        window.show();
        QWidget* controls = w.find<QWidget>("controlButtons");

        QStringList cut;
        for (const int width : {int(LuQt::kMinimumWidth), 1200}) {
            window.resize(width, LuQt::kMinimumHeight);
            for (const ControlState& state : kControlStates) {
                window.qtUpdateButtonStatus(state.startOver, state.back, state.next);
                QCoreApplication::processEvents();
                for (const QString& c : cutTexts(controls))
                    cut << QStringLiteral("%1 px, %2: %3").arg(width).arg(QLatin1String(state.where), c);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The recent basic settings on the Wizard Mode page, with the longest summaries the
    // basic settings give: each link reads in full, none shortened.
    void recentSettingsLinksReadInFull_data() { languages(); }
    void recentSettingsLinksReadInFull()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        for (const LuImageCategoryType category :
             {LuImageCategoryPhoto, LuImageCategoryLogoBlended, LuImageCategoryLogoFlat}) {
            VectorizationSettings settings;
            settings.setImageCategory(category);
            settings.setImageQuality(LuQualityMedium);
            settings.setPaletteMode(LuPaletteModeFlexible);
            w.model().addMruSettings(&settings);
        }
        window.resize(LuQt::kMinimumWidth, LuQt::kMinimumHeight);
        window.show();
        w.model().setWizardPage(WizardPageIdType::WizardMode);
        auto* box = w.find<LinkListWidget>("recentBasicSettingsWidget");
        box->setToggleState(true);
        QCoreApplication::processEvents();

        QStringList cut = cutTexts(box);
        int links = 0;
        for (const LabelLink* link : box->findChildren<LabelLink*>()) {
            if (!link->isVisible())
                continue;
            ++links;
            const QString shown = QTextDocumentFragment::fromHtml(link->text()).toPlainText();
            if (shown.simplified() != link->fullText)
                cut << QStringLiteral("\"%1\" shows as \"%2\"").arg(link->fullText, shown);
        }
        QCOMPARE(links, 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The image view at the window's smallest size, the help closed and open: the drop
    // target's caption shows whole inside the viewport, and the offer to shrink a large
    // picture reads in full without covering the layer buttons and the Paths box.
    void theDropTargetAndTheSizeOfferShowWhole_data() { languages(); }
    void theDropTargetAndTheSizeOfferShowWhole()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LuMainView* view = w.find<LuMainView>("lu_main_view");
        QStringList faults;
        for (const bool help : {false, true}) {
            window.model()->setHelpOpen(help);
            window.resize(1, 1);
            QCoreApplication::processEvents();
            // Within a pixel of rounding at each edge.
            const QRect target =
                view->mapFromScene(view->dropTarget()->sceneBoundingRect()).boundingRect().adjusted(1, 1, -1, -1);
            if (!view->viewport()->rect().contains(target))
                faults << QStringLiteral("help %1: the drop target at %2,%3 %4x%5 leaves the view of %6x%7")
                              .arg(help)
                              .arg(target.x())
                              .arg(target.y())
                              .arg(target.width())
                              .arg(target.height())
                              .arg(view->viewport()->width())
                              .arg(view->viewport()->height());
        }
        window.model()->setImageFromClipboardImage(twoColourPicture(3200, 2600));
        for (const bool help : {false, true}) {
            window.model()->setHelpOpen(help);
            window.resize(1, 1);
            QCoreApplication::processEvents();
            // The offer's new texts lay out its frame, then the panels' grid.
            QCoreApplication::processEvents();
            QVERIFY(view->resizeFrame()->isVisible());
            for (const QString& c : cutTexts(view->resizeFrame()))
                faults << QStringLiteral("help %1: %2").arg(help).arg(c);
            if (view->resizeFrame()->geometry().intersects(view->layerToolbar()->geometry()))
                faults << QStringLiteral("help %1: the offer covers the layer buttons").arg(help);
            if (!view->viewport()->rect().contains(view->resizeFrame()->geometry()))
                faults << QStringLiteral("help %1: the offer leaves the view").arg(help);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The image view's floating panels with the help open, at the window's smallest
    // size, on the editing page: the left column and the editing tool bar stand side by
    // side, every button as wide as its text, and Fit keeps the picture between them.
    void viewPanelsStandApartWithHelpOpen_data() { languages(); }
    void viewPanelsStandApartWithHelpOpen()
    {
        QFETCH(QString, language);
        const Language translation(language);
        QVERIFY(translation.loaded());
        WindowFixture<MeasuringDialogs> w;
        LuQt& window = w.window;
        window.model()->setImageFromClipboardImage(twoColourPicture(160, 80));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LuMainView* view = w.find<LuMainView>("lu_main_view");
        view->setSegEditMode(true);
        window.model()->setHelpOpen(true);
        window.resize(1, 1);
        QCoreApplication::processEvents();
        view->setScaleToFitAndRecenter();
        QCoreApplication::processEvents();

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
                    faults << QStringLiteral("'%1' cut to %2 px of %3")
                                  .arg(button->text())
                                  .arg(button->width())
                                  .arg(button->sizeHint().width());
        // The picture lies between the left column and the tool bar.
        const int from = view->mapFromScene(QPointF(0, 0)).x();
        const int to = view->mapFromScene(QPointF(160, 0)).x();
        if (from <= view->layerToolbar()->geometry().right() || to > tools.left())
            faults << QStringLiteral("the picture at %1..%2 lies under a panel").arg(from).arg(to);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

// A message box limits its width by the screen's (half of it, at most 500 pixels): the
// virtual screen has a desktop's size, as under a real window system.
int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && folder.isValid()) {
        QFile config(folder.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)
            && config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                            "dpi": 96, "dpr": 1}]})")
                   > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    LuQtTranslatedSideBarTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LuQtTranslatedSideBarTest.moc"
