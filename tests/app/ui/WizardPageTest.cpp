// Wizard pages and their choice buttons: content from the page records, the
// marking rules of each page, focus on the marked choice, hover and click
// relays, the help button, and keys that stop at the page.
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "ContentManager.h"
#include "CustomHelpWidget.h"
#include "CustomTextBrowser.h"
#include "CustomToolButton.h"
#include "KeyRecorder.h"
#include "WizardButton.h"
#include "WizardPage.h"

// Lets WizardMarkState be stored in QVariant and used as a QTest data column.
Q_DECLARE_METATYPE(WizardMarkState)

namespace {

using Page = WizardPageIdType;

// Builds a page with no parent from its record, as the other tests need it; the caller owns it
// through the returned pointer.
std::unique_ptr<WizardPage> makePage(const ContentManager& content, Page id, CustomHelpWidget* help = nullptr)
{
    const WizardPageContent* record = content.page(id);
    auto page = std::make_unique<WizardPage>(nullptr, id, help, record->helpPage, record->bottomStretch);
    page->setContent(*record);
    return page;
}

// Index of the one button with the property set, -1 for none, -2 for several.
int markedIndex(const WizardPage& page, const char* property)
{
    // Stays -1 if no button has the property; a second match returns -2 at once, so a test
    // expecting one mark fails.
    int found = -1;
    for (WizardButton* b : page.buttons()) {
        if (!b->property(property).toBool())
            continue;
        if (found != -1)
            return -2;
        found = b->index();
    }
    return found;
}

// Translates the page's "Help" into a single blank.
class BlankHelpTranslator : public QTranslator
{
public:
    // Only "Help" in the WizardPage context gets a blank; the empty string returned for everything
    // else leaves other texts untranslated.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "WizardPage" && QByteArray(source) == "Help")
            return " ";
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class WizardPageTest : public QObject
{
    Q_OBJECT
private slots:
    void everyPageShowsItsRecord()
    {
        ContentManager content;
        for (int i = 0; i < content.pageCount(); ++i) {
            const Page id = Page(i);
            const WizardPageContent* record = content.page(id);
            auto page = makePage(content, id);
            // The object names are what the window's style sheet selects on, so each page must
            // carry them.
            QCOMPARE(page->objectName(), QString("wizard_page"));
            QCOMPARE(page->titleLabel()->text(), record->title);
            QCOMPARE(page->titleLabel()->objectName(), QString("wizard_page_title_label"));
            // An empty description hides its label rather than showing an empty line.
            QCOMPARE(page->descriptionLabel()->isHidden(), record->description.isEmpty());
            if (!record->description.isEmpty())
                QCOMPARE(page->descriptionLabel()->text(), record->description);
            QCOMPARE(page->buttons().size(), record->choices.size());
            // Each button's index and object name follow its position in the record.
            for (int i = 0; i < record->choices.size(); ++i) {
                WizardButton* b = page->buttons()[i];
                QCOMPARE(b->index(), i);
                QCOMPARE(b->objectName(), QString("wizard_button_%1").arg(i));
                QCOMPARE(b->textLabel()->text(), record->choices[i].text);
                // The icon style starts with the record's icon as a background image; further
                // rules may follow.
                QVERIFY(b->iconStyle().startsWith("QLabel {background-image: url(" + record->choices[i].icon + ");"));
                QVERIFY(b->recommendedLabel()->isHidden());
                QVERIFY(b->selectedLabel()->isHidden());
                // A fresh page has no marks until updateButtons applies its rules.
                QCOMPARE(b->property("selected").toBool(), false);
                QCOMPARE(b->property("recommended").toBool(), false);
            }
            QCOMPARE(page->helpFile(), record->helpPage);
        }
    }

    void disabledLookOfPasteAndSaveIcons()
    {
        ContentManager content;
        auto load = makePage(content, Page::LoadImage);
        // The paste choice of the load page adds a disabled-state image; the first choice adds
        // none.
        QVERIFY(load->buttons()[1]->iconStyle().endsWith(
            " QLabel:disabled { background-image: url(:/Resources/editpaste_disabled.png); }"));
        QVERIFY(!load->buttons()[0]->iconStyle().contains("disabled"));
        auto save = makePage(content, Page::ExportResultBasic);
        QVERIFY(save->buttons()[0]->iconStyle().contains("filesave-2.0_disabled.png"));
        // A set background colour is appended to the icon label's own style sheet.
        load->buttons()[2]->setIconBackgroundColor("white");
        QVERIFY(load->buttons()[2]->iconLabel()->styleSheet().endsWith(
            " QLabel {background-origin: margin; background-color: white}"));
    }

    void marksFollowThePageRules_data()
    {
        QTest::addColumn<Page>("pageId");
        QTest::addColumn<WizardMarkState>("state");
        QTest::addColumn<int>("recommended");
        QTest::addColumn<int>("selected");
        // Builds a default state and applies the given edits to it, so each row names only the
        // fields it needs.
        auto state = [](auto&& edit) {
            WizardMarkState s;
            edit(s);
            return s;
        };
        const WizardMarkState all = state([](WizardMarkState& s) {
            s.useAdvanced = true;
            s.recommendedCategory = 1;
            s.category = 2;
            s.recommendedFlattenMode = 2;
            s.flattenMode = 0;
            s.quality = 0;
            s.paletteMode = 2;
        });
        // Each row lists the page, the state, and the one index expected to be recommended and
        // selected, -1 for none. The load page clears marks even with every field set.
        QTest::newRow("load image clears") << Page::LoadImage << all << -1 << -1;
        // The wizard mode page marks a selection only, 2 for advanced and 1 for basic.
        QTest::newRow("wizard mode advanced") << Page::WizardMode << all << -1 << 2;
        QTest::newRow("wizard mode basic")
            << Page::WizardMode << state([](WizardMarkState& s) { s.useAdvanced = false; }) << -1 << 1;
        // The image type page marks recommendedCategory and category, here 1 and 2; both may fall
        // on the same choice.
        QTest::newRow("image type") << Page::ImageType << all << 1 << 2;
        QTest::newRow("image type both on one") << Page::ImageType << state([](WizardMarkState& s) {
            s.recommendedCategory = 1;
            s.category = 1;
        }) << 1 << 1;
        QTest::newRow("image type none") << Page::ImageType << WizardMarkState{} << -1 << -1;
        // The transparency page follows the flatten modes, here recommended 2 and selected 0.
        QTest::newRow("transparency") << Page::Transparency << all << 2 << 0;
        QTest::newRow("photo detail") << Page::OutputDetail << all << -1 << 0;
        QTest::newRow("logo aa quality") << Page::InputQualityBlended
                                         << state([](WizardMarkState& s) { s.quality = 1; }) << -1 << 1;
        QTest::newRow("logo quality") << Page::InputQualityFlat << state([](WizardMarkState& s) { s.quality = 2; })
                                      << -1 << 2;
        QTest::newRow("color mode") << Page::ColorMode << all << -1 << 2;
        // A category of 3 marks nothing on the image type page.
        QTest::newRow("auto-detect category marks nothing")
            << Page::ImageType << state([](WizardMarkState& s) { s.category = 3; }) << -1 << -1;
    }
    void marksFollowThePageRules()
    {
        QFETCH(Page, pageId);
        QFETCH(WizardMarkState, state);
        QFETCH(int, recommended);
        QFETCH(int, selected);
        ContentManager content;
        auto page = makePage(content, pageId);
        // Stale marks from an earlier refresh must go.
        page->setRecommendedButton(0);
        page->setSelectedButton(0);
        page->setMarkStateSource([state] { return state; });
        page->updateButtons();
        QCOMPARE(markedIndex(*page, "recommended"), recommended);
        QCOMPARE(markedIndex(*page, "selected"), selected);
        for (WizardButton* b : page->buttons()) {
            QCOMPARE(!b->recommendedLabel()->isHidden(), b->index() == recommended);
            QCOMPARE(!b->selectedLabel()->isHidden(), b->index() == selected);
            // Every button's style sheet is the marker style after a refresh, whether marked or
            // not.
            QCOMPARE(b->styleSheet(), WizardButton::markStyle());
        }
    }

    // These pages apply no rules, so marks set by hand survive updateButtons with a default state.
    void pagesWithoutRulesKeepTheirMarks()
    {
        ContentManager content;
        for (Page id : {Page::BatchProcessing, Page::BatchSummary, Page::ExportResultAdvanced, Page::ExportResultBasic,
                        Page::ReviewResult}) {
            auto page = makePage(content, id);
            page->setSelectedButton(0);
            page->setRecommendedButton(0);
            page->setMarkStateSource([] { return WizardMarkState{}; });
            page->updateButtons();
            QCOMPARE(markedIndex(*page, "selected"), 0);
            QCOMPARE(markedIndex(*page, "recommended"), 0);
        }
    }

    void markedChoiceTakesTheFocus()
    {
        ContentManager content;
        auto page = makePage(content, Page::OutputDetail);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->activateWindow();
        page->setMarkStateSource([] {
            WizardMarkState s;
            s.quality = 1;
            return s;
        });
        page->updateButtons();
        // QTRY polls, since focus may reach the marked button only once the event loop has handled
        // the window's activation.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->buttons()[1]));
        // The selected marker's style carries this colour.
        QVERIFY(page->buttons()[1]->selectedLabel()->styleSheet().contains("#006600"));
    }

    void hoverPreviewsFireInOrder()
    {
        ContentManager content;
        auto page = makePage(content, Page::ImageType);
        QSignalSpy spy(page.get(), &WizardPage::choiceHovered);
        QSignalSpy buttonSpy(page->buttons()[2], &WizardButton::hoveredWithButtonId);
        for (WizardButton* b : page->buttons()) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(b, &enter);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(b, &leave);
        }
        // Three choices, each entered and left, give six signals: row i comes from choice i / 2,
        // true on entry (even i) and false on leave.
        QCOMPARE(spy.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(spy.at(i).at(0).toInt(), i / 2);
            QCOMPARE(spy.at(i).at(1).toBool(), i % 2 == 0);
        }
        // Button 2's own signal fires once for entry and once for leave.
        QCOMPARE(buttonSpy.size(), 2);
    }

    void clicksCarryTheChoiceIndex()
    {
        ContentManager content;
        auto page = makePage(content, Page::ColorMode);
        page->show();
        QSignalSpy spy(page.get(), &WizardPage::choiceClicked);
        // Clicking choice 2 then 0 must report those indexes in that order.
        QTest::mouseClick(page->buttons()[2], Qt::LeftButton);
        QTest::mouseClick(page->buttons()[0], Qt::LeftButton);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
    }

    void helpButtonOpensThePagesHelp()
    {
        ContentManager content;
        CustomHelpWidget help(nullptr);
        const WizardPageContent* record = content.page(Page::WizardMode);
        // The page names a help file the panel holds.
        WizardPage page(nullptr, Page::WizardMode, &help, "wizard_overview.html", record->bottomStretch);
        page.setContent(*record);
        page.show();
        QSignalSpy spy(&page, &WizardPage::helpOpenChanged);
        QTest::mouseClick(page.helpButton(), Qt::LeftButton);
        QCOMPARE(help.browser()->source().fileName(), QString("wizard_overview.html"));
        QVERIFY(page.helpButton()->isChecked());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        // A second click unchecks the button and reports false.
        QTest::mouseClick(page.helpButton(), Qt::LeftButton);
        QVERIFY(!page.helpButton()->isChecked());
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        // Checking from code sets the state without a click.
        page.setHelpButtonChecked(true);
        QVERIFY(page.helpButton()->isChecked());
    }

    void helpButtonTextOrIconOnly()
    {
        WizardPage labelled(nullptr, Page::WizardMode, nullptr, QString(), 0);
        // Untranslated, the button shows "Help" with a trailing space.
        QCOMPARE(labelled.helpButton()->text(), QString("Help "));
        QVERIFY(labelled.helpButton()->isCheckable());

        // A blank translation leaves the button icon-only, at a fixed 26 by 22.
        BlankHelpTranslator translator;
        QCoreApplication::installTranslator(&translator);
        WizardPage iconOnly(nullptr, Page::WizardMode, nullptr, QString(), 0);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(iconOnly.helpButton()->text().isEmpty());
        QCOMPARE(iconOnly.helpButton()->size(), QSize(26, 22));
        QVERIFY(iconOnly.helpButton()->isCheckable());
    }

    void emptyHelpFileLeavesThePanelAlone()
    {
        ContentManager content;
        CustomHelpWidget help(nullptr);
        help.showPage("wizard_overview.html");
        // The Working page is made with its record's help file, which leaves the panel alone when
        // help is opened.
        auto working = makePage(content, Page::Working, &help);
        working->setMarkStateSource([] {
            WizardMarkState s;
            s.helpOpen = true;
            return s;
        });
        working->updateButtons();
        working->toggleHelp(true);
        // The panel still shows the earlier page, yet the button is checked.
        QCOMPARE(help.browser()->source().fileName(), QString("wizard_overview.html"));
        QVERIFY(working->helpButton()->isChecked());
    }

    void keysStopAtThePage()
    {
        ContentManager content;
        // KeyRecorder counts key presses that reach it; zero means the page kept Escape and A from
        // its parent.
        KeyRecorder parent;
        const WizardPageContent* record = content.page(Page::ImageType);
        auto* page = new WizardPage(&parent, Page::ImageType, nullptr, record->helpPage, record->bottomStretch);
        page->setContent(*record);
        parent.show();
        QTest::keyClick(page, Qt::Key_Escape);
        QTest::keyClick(page, Qt::Key_A);
        QCOMPARE(parent.presses, 0);
    }
};

QTEST_MAIN(WizardPageTest)
#include "WizardPageTest.moc"
