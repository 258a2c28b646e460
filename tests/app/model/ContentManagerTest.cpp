// The wizard's page records: ids, titles, help pages, stretches and the exact
// rich text of every choice button, untranslated and through a translator.
#include <QtTest>

#include "ContentManager.h"

namespace {

const QString kHead = QStringLiteral("<div style=\"font-weight: bold; font-size: 12px; margin-bottom: 2px\">");
const QString kList = QStringLiteral("<ul style='margin-top:0.0em; margin-bottom:0;'>");
const QString kItem = QStringLiteral("<li style='margin-left:-1.75em;'>");
const QString kEmOpen = QStringLiteral("<i><font color='#660000'>");
const QString kEmClose = QStringLiteral("</font></i>");

// Builds the exact text a choice button is expected to carry: the heading div, then the list, with
// one list item per bullet and no closing li tag, then the closing ul. For example, heading
// "Basic" with bullets "A" and "B" gives kHead + "Basic</div>" + kList + kItem + "A" + kItem +
// "B</ul>". An empty bullet list still yields the list tags with nothing between them.
QString expectedChoice(const QString& heading, const QStringList& bullets)
{
    QString s = kHead + heading + "</div>" + kList;
    for (const QString& b : bullets)
        s += kItem + b;
    return s + "</ul>";
}
// Wraps a bullet's text in the dark red italic markup. Markup added outside the text stays
// untranslated, as translatorReachesTextsButNotMarkup checks with em("[Most common category.]").
QString em(const QString& t)
{
    return kEmOpen + t + kEmClose;
}

// Answers every lookup in context "ContentManager" with a marked text, and
// gives German help page names.
class MarkingTranslator : public QTranslator
{
public:
    // Answers only the "ContentManager" context; for any other context it returns a null string,
    // which QCoreApplication::translate takes as no translation. A name ending in ".html" gets
    // "_de" before the extension, so "wp_load_image.html" becomes "wp_load_image_de.html". Any
    // other text is wrapped in square brackets, so the tests can see which pieces went through
    // translation and where the markup sits around them.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "ContentManager")
            return {};
        const QString s = QString::fromUtf8(source);
        if (s.endsWith(".html"))
            return s.chopped(5) + "_de.html";
        return "[" + s + "]";
    }
    // A QTranslator with no loaded catalogue reports itself empty. This one has no catalogue but
    // still answers lookups, so it reports that it is not empty.
    bool isEmpty() const override { return false; }
};

using Page = WizardPageIdType;

} // namespace

class ContentManagerTest : public QObject
{
    Q_OBJECT
private slots:
    // Expects exactly 21 records, with the record fetched for id i carrying pageId i. Ids outside
    // that range, -1 and StartClassification, must yield nullptr rather than a record.
    void recordsAreIndexedByPageId()
    {
        ContentManager content;
        QCOMPARE(content.pageCount(), 21);
        for (int i = 0; i < 21; ++i) {
            QVERIFY(content.page(Page(i)) != nullptr);
            QCOMPARE(content.page(Page(i))->pageId, Page(i));
        }
        QVERIFY(content.page(Page(-1)) == nullptr);
        QVERIFY(content.page(Page::StartClassification) == nullptr);
    }

    // One row per page, named by the page's numeric id, with the expected title, help page name,
    // bottom stretch (-1, 0 or 1 here) and number of choices. Several titles are shared between
    // pages: both input-quality pages, both palette pages and both export pages. ExportBitmap and
    // Working have no help page.
    void pageTable_data()
    {
        QTest::addColumn<Page>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("stretch");
        QTest::addColumn<int>("choices");
        auto row = [](Page id, const char* title, const char* help, int stretch, int choices) {
            QTest::addRow("%d", int(id)) << id << QString(title) << QString(help) << stretch << choices;
        };
        row(Page::LoadImage, "Load Image", "wp_load_image.html", -1, 3);
        row(Page::BatchProcessing, "Batch Processing", "wp_load_batch.html", -1, 1);
        row(Page::BatchSettings, "Batch Settings", "wp_batch_settings.html", 1, 0);
        row(Page::BatchSummary, "Batch Summary", "wp_batch_summary.html", -1, 1);
        row(Page::WizardMode, "Wizard Mode", "wp_wizard_mode.html", 0, 3);
        row(Page::ImageType, "Image Type", "wp_image_type.html", 0, 3);
        row(Page::Transparency, "Transparency", "wp_transparency.html", 1, 3);
        row(Page::OutputDetail, "Output Detail", "wp_photo_detail.html", 0, 3);
        row(Page::InputQualityBlended, "Input Quality", "wp_logo_aa_quality.html", 0, 3);
        row(Page::InputQualityFlat, "Input Quality", "wp_logo_quality.html", 0, 3);
        row(Page::ColorMode, "Color Mode", "wp_palette_mode.html", 0, 3);
        row(Page::PaletteSelection, "Palette Selection", "wp_fixed_palette.html", 1, 0);
        row(Page::PaletteSelectionAdvanced, "Palette Selection", "wp_adv_palette.html", 0, 0);
        row(Page::ImageSegmentation, "Image Segmentation", "wp_adv_segment.html", 1, 0);
        row(Page::EditSegmentation, "Edit Segmentation", "wp_segedit.html", 0, 0);
        row(Page::PathSmoothing, "Path Smoothing", "wp_contour_smoothing.html", 1, 0);
        row(Page::ExportResultAdvanced, "Export Result", "wp_adv_save.html", 0, 1);
        row(Page::ExportResultBasic, "Export Result", "wp_single_save.html", -1, 1);
        row(Page::ReviewResult, "Review Result", "wp_review.html", -1, 1);
        row(Page::ExportBitmap, "Export Bitmap", "", 0, 0);
        row(Page::Working, "Working", "", 0, 0);
    }
    // Dereferences the record without a null check, because every id in the table is one that
    // recordsAreIndexedByPageId requires to have a record.
    void pageTable()
    {
        QFETCH(Page, id);
        QFETCH(QString, title);
        QFETCH(QString, help);
        QFETCH(int, stretch);
        QFETCH(int, choices);
        ContentManager content;
        const WizardPageContent* p = content.page(id);
        QCOMPARE(p->title, title);
        QCOMPARE(p->helpPage, help);
        QCOMPARE(p->bottomStretch, stretch);
        QCOMPARE(p->choices.size(), choices);
    }

    // The 18 pages in the list plus the three checked below make up all 21 records.
    void descriptions()
    {
        ContentManager content;
        // Every page but Transparency, Palette Selection and Image Segmentation.
        const QList<Page> plain{Page::LoadImage,
                                Page::BatchProcessing,
                                Page::BatchSettings,
                                Page::BatchSummary,
                                Page::WizardMode,
                                Page::ImageType,
                                Page::OutputDetail,
                                Page::InputQualityBlended,
                                Page::InputQualityFlat,
                                Page::ColorMode,
                                Page::PaletteSelectionAdvanced,
                                Page::EditSegmentation,
                                Page::PathSmoothing,
                                Page::ExportResultAdvanced,
                                Page::ExportResultBasic,
                                Page::ReviewResult,
                                Page::ExportBitmap,
                                Page::Working};
        // The failure message is the page's numeric id, so a failing check names the page.
        for (Page id : plain)
            QVERIFY2(content.page(id)->description.isEmpty(), qPrintable(QString::number(int(id))));
        // Compared exactly, so the double spaces after sentences and the trailing spaces are part
        // of what is expected.
        QCOMPARE(content.page(Page::Transparency)->description,
                 QStringLiteral("Sometimes the borders of transparent regions are anti-aliased to a color, instead of "
                                "to transparent.  It is then necessary to flatten the image to get good results.<br> "
                                "<b>If a white outline shows up when hovering over 'Flatten to Custom Color', then the "
                                "image should be flattened to white</b>.  "));
        QCOMPARE(content.page(Page::PaletteSelection)->description,
                 QStringLiteral("Palette to use for vectorizing your image:"));
        QCOMPARE(content.page(Page::ImageSegmentation)->description,
                 QStringLiteral("The segmentation is the crude partitioning of the image into pieces that are then "
                                "smoothed to produce the final vector art."));
    }

    // Spelled out literally rather than built with expectedChoice, so the helper is itself checked
    // against written-out markup. choiceTexts then relies on the helper for every other choice.
    void firstChoiceIsExactMarkup()
    {
        ContentManager content;
        QCOMPARE(content.page(Page::LoadImage)->choices[0].text,
                 QStringLiteral("<div style=\"font-weight: bold; font-size: 12px; margin-bottom: 2px\">Browse for Image"
                                "</div><ul style='margin-top:0.0em; margin-bottom:0;'>"
                                "<li style='margin-left:-1.75em;'>Tip: try the recently used files and directories "
                                "listed below.<li style='margin-left:-1.75em;'>Shortcut: Ctrl+O.</ul>"));
    }

    // Rows are named "page.index". Each icon is expected under the ":/Resources/" prefix. Together
    // with firstChoiceIsExactMarkup, this covers every choice of every page that pageTable_data
    // gives choices to, but the icon of Load Image's first choice is not checked.
    void choiceTexts_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        auto row = [](Page page, int index, const QString& text, const char* icon) {
            QTest::addRow("%d.%d", int(page), index) << page << index << text << QString(":/Resources/") + icon;
        };
        row(Page::LoadImage, 1,
            expectedChoice("Paste from Clipboard", {"Image currently on clipboard shown to the left."}),
            "editpaste.png");
        row(Page::LoadImage, 2, expectedChoice("Batch Processing", {"Process images in batch with the same settings."}),
            "wpi_batch.png");
        row(Page::BatchProcessing, 0, expectedChoice("Add Images", {"Tip: select more than one file at a time."}),
            "wpi_folder_open_plus.png");
        row(Page::BatchSummary, 0, expectedChoice("Show Export Folder", {"View export folder in the file manager."}),
            "wpi_open_in_explorer.png");
        row(Page::WizardMode, 0, expectedChoice("Fully Automatic", {"Single-click vectorization."}), "go_button.png");
        row(Page::WizardMode, 1,
            expectedChoice("Basic", {"Simple multiple choice questions.", "Very similar to the web tool."}),
            "basic_interface.png");
        row(Page::WizardMode, 2, expectedChoice("Advanced", {"Fine-tuned control.", "More complicated choices."}),
            "control_panel.png");
        row(Page::ImageType, 0, expectedChoice("Photograph", {"Was captured using a <b>camera</b>."}),
            "type_photo.png");
        row(Page::ImageType, 1,
            expectedChoice("Logo <u>with</u> Blended Edges", {"<b>Anti-aliased</b>.", em("Most common category.")}),
            "type_logo_aa.png");
        row(Page::ImageType, 2,
            expectedChoice("Logo <u>without</u> Blended Edges",
                           {"<b>Not</b> anti-aliased.", em("Zoom in on edge to inspect.")}),
            "type_logo.png");
        row(Page::Transparency, 0,
            expectedChoice("Leave Transparent",
                           {"Suitable if image is anti-aliased to transparent.", "Typical of PNG images."}),
            "flatten_to_transparent.png");
        row(Page::Transparency, 1,
            expectedChoice("Flatten to White",
                           {"Suitable if the image was anti-aliased to <b>white</b>.", "Typical of GIF images."}),
            "flatten_to_color.png");
        row(Page::Transparency, 2,
            expectedChoice("Flatten to Custom Color",
                           {"Suitable if the image was anti-aliased to some other color.", "Typical of GIF images."}),
            "flatten_to_color.png");
        row(Page::OutputDetail, 0,
            expectedChoice("High", {"High fidelity.", "High complexity (larger file size, harder to edit)."}),
            "photo_complexity_high.png");
        row(Page::OutputDetail, 1,
            expectedChoice("Medium",
                           {"Medium fidelity.", "Medium complexity.", "This is usually <b>the best option</b>."}),
            "photo_complexity_medium.png");
        row(Page::OutputDetail, 2,
            expectedChoice("Low", {"Low fidelity.", "Low complexity (small file size, easier to edit)."}),
            "photo_complexity_low.png");
        // Both input-quality pages share the High and Medium bullets. Their Low bullets differ:
        // the flat page has no "blurry" bullet, and each page uses its own icons.
        const QStringList high = {"Is <b>sharp</b>.", "Is <b>not</b> degraded.",
                                  "Has <b>no/few</b> compression artifacts or other noise."};
        const QStringList medium = {"Is <b>somewhat</b> degraded.",
                                    "Has <b>some</b> compression artifacts or other noise."};
        row(Page::InputQualityBlended, 0, expectedChoice("High", high), "type_logo_aa.png");
        row(Page::InputQualityBlended, 1, expectedChoice("Medium", medium), "logo_aa_complexity_medium.png");
        row(Page::InputQualityBlended, 2,
            expectedChoice("Low", {"Is <b>blurry</b>.", "Is <b>significantly</b> degraded.",
                                   "Has <b>a lot</b> of compression artifacts or other noise."}),
            "logo_aa_complexity_low.png");
        row(Page::InputQualityFlat, 0, expectedChoice("High", high), "type_logo.png");
        row(Page::InputQualityFlat, 1, expectedChoice("Medium", medium), "logo_complexity_medium.png");
        row(Page::InputQualityFlat, 2,
            expectedChoice("Low", {"Is <b>significantly</b> degraded.",
                                   "Has <b>a lot</b> of compression artifacts or other noise."}),
            "logo_complexity_low.png");
        row(Page::ColorMode, 0, expectedChoice("Two Colors", {"Use only two colors."}), "two_color_image.png");
        row(Page::ColorMode, 1,
            expectedChoice("Fixed Colors",
                           {"Use only colors you specify.", em("<b>Can reduce errors</b> from noise or blurriness.")}),
            "fixed_palette_alt.png");
        row(Page::ColorMode, 2,
            expectedChoice("Flexible Colors",
                           {"Use all colors necessary.", em("<b>May leave errors</b> from noise or blurriness.")}),
            "flexible_palette_alt.png");
        // Both export pages are expected to carry the same Save As text and icon.
        const QString save = expectedChoice("Save As", {"Tip: try Drag and Drop below.", "Shortcut: Ctrl+S."});
        row(Page::ExportResultAdvanced, 0, save, "filesave-2.0.png");
        row(Page::ExportResultBasic, 0, save, "filesave-2.0.png");
        row(Page::ReviewResult, 0,
            expectedChoice("Done Reviewing",
                           {"Click here to continue.", "Skip this page next time by checking the box below."}),
            "checkmark.png");
    }
    void choiceTexts()
    {
        QFETCH(Page, page);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        ContentManager content;
        // Uses at() with indices that stay below the choice counts given in pageTable_data.
        const WizardChoice& c = content.page(page)->choices.at(index);
        QCOMPARE(c.text, text);
        QCOMPARE(c.icon, icon);
    }

    // The translator is installed only while the ContentManager is constructed and is removed
    // before any check. The translated values seen afterwards therefore show that the records take
    // their texts through translation at construction and keep them.
    void translatorReachesTextsButNotMarkup()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        ContentManager content;
        QCoreApplication::removeTranslator(&translator);

        // Help page names are translated, so the help page can differ per language. ExportBitmap's
        // empty name stays empty rather than gaining a "_de" suffix.
        QCOMPARE(content.page(Page::LoadImage)->helpPage, QStringLiteral("wp_load_image_de.html"));
        QCOMPARE(content.page(Page::ExportResultBasic)->helpPage, QStringLiteral("wp_single_save_de.html"));
        QCOMPARE(content.page(Page::ExportResultAdvanced)->helpPage, QStringLiteral("wp_adv_save_de.html"));
        QCOMPARE(content.page(Page::ExportBitmap)->helpPage, QString());
        QCOMPARE(content.page(Page::LoadImage)->title, QStringLiteral("[Load Image]"));
        QCOMPARE(content.page(Page::InputQualityFlat)->title, QStringLiteral("[Input Quality]"));
        // The brackets fall inside the heading div and inside each list item. This shows that the
        // heading and each bullet are translated separately and the layout markup is added around
        // them afterwards.
        QCOMPARE(
            content.page(Page::LoadImage)->choices[0].text,
            expectedChoice("[Browse for Image]", {"[Tip: try the recently used files and directories listed below.]",
                                                  "[Shortcut: Ctrl+O.]"}));
        // The inline <u> and <b> tags lie inside the bracketed text, so they belong to the
        // translated source strings. The em markup lies outside the brackets.
        QCOMPARE(content.page(Page::ImageType)->choices[1].text,
                 expectedChoice("[Logo <u>with</u> Blended Edges]",
                                {"[<b>Anti-aliased</b>.]", em("[Most common category.]")}));
    }
};

// QTEST_MAIN creates the application object, which installTranslator in the translator test needs.
QTEST_MAIN(ContentManagerTest)
#include "ContentManagerTest.moc"
