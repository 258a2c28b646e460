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

QString expectedChoice(const QString& heading, const QStringList& bullets) {
  QString s = kHead + heading + "</div>" + kList;
  for (const QString& b : bullets) s += kItem + b;
  return s + "</ul>";
}
QString em(const QString& t) { return kEmOpen + t + kEmClose; }

// Answers every lookup in context "ContentManager" with a marked text, and
// gives German help page names.
class MarkingTranslator : public QTranslator {
public:
  QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
    if (QByteArray(context) != "ContentManager") return {};
    const QString s = QString::fromUtf8(source);
    if (s.endsWith(".html")) return s.chopped(5) + "_de.html";
    return "[" + s + "]";
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class ContentManagerTest : public QObject {
  Q_OBJECT
private slots:
  void recordsAreIndexedByPageId() {
    ContentManager content;
    QCOMPARE(content.pageCount(), 21);
    for (int i = 0; i < 21; ++i) {
      QVERIFY(content.page(i) != nullptr);
      QCOMPARE(content.page(i)->pageId, i);
    }
    QVERIFY(content.page(-1) == nullptr);
    QVERIFY(content.page(21) == nullptr);
  }

  void pageTable_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<int>("choices");
    auto row = [](int id, const char* title, const char* help, int stretch, int choices) {
      QTest::addRow("%d", id) << id << QString(title) << QString(help) << stretch << choices;
    };
    row(0, "Load Image", "wp_load_image.html", -1, 3);
    row(1, "Batch Processing", "wp_load_batch.html", -1, 1);
    row(2, "Batch Settings", "wp_batch_settings.html", 1, 0);
    row(3, "Batch Summary", "wp_batch_summary.html", -1, 1);
    row(4, "Wizard Mode", "wp_wizard_mode.html", 0, 3);
    row(5, "Image Type", "wp_image_type.html", 0, 3);
    row(6, "Transparency", "wp_transparency.html", 1, 3);
    row(7, "Output Detail", "wp_photo_detail.html", 0, 3);
    row(8, "Input Quality", "wp_logo_aa_quality.html", 0, 3);
    row(9, "Input Quality", "wp_logo_quality.html", 0, 3);
    row(10, "Color Mode", "wp_palette_mode.html", 0, 3);
    row(11, "Palette Selection", "wp_fixed_palette.html", 1, 0);
    row(12, "Palette Selection", "wp_adv_palette.html", 0, 0);
    row(13, "Image Segmentation", "wp_adv_segment.html", 1, 0);
    row(14, "Edit Segmentation", "wp_segedit.html", 0, 0);
    row(15, "Path Smoothing", "wp_contour_smoothing.html", 1, 0);
    row(16, "Export Result", "wp_adv_save.html", 0, 1);
    row(17, "Export Result", "wp_single_save.html", -1, 1);
    row(18, "Review Result", "wp_review.html", -1, 1);
    row(19, "Export Bitmap", "", 0, 0);
    row(20, "Working", "", 0, 0);
  }
  void pageTable() {
    QFETCH(int, id);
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

  void descriptions() {
    ContentManager content;
    for (int id : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20})
      QVERIFY2(content.page(id)->description.isEmpty(), qPrintable(QString::number(id)));
    QCOMPARE(content.page(6)->description,
             QStringLiteral("Sometimes the borders of transparent regions are anti-aliased to a color, instead of "
                            "to transparent.  It is then necessary to flatten the image to get good results.<br> "
                            "<b>If a white outline shows up when hovering over 'Flatten to Custom Color', then the "
                            "image should be flattened to white</b>.  "));
    QCOMPARE(content.page(11)->description, QStringLiteral("Palette to use for vectorizing your image:"));
    QCOMPARE(content.page(13)->description,
             QStringLiteral("The segmentation is the crude partitioning of the image into pieces that are then "
                            "smoothed to produce the final vector art."));
  }

  void firstChoiceIsExactMarkup() {
    ContentManager content;
    QCOMPARE(content.page(0)->choices[0].text,
             QStringLiteral("<div style=\"font-weight: bold; font-size: 12px; margin-bottom: 2px\">Browse for Image"
                            "</div><ul style='margin-top:0.0em; margin-bottom:0;'>"
                            "<li style='margin-left:-1.75em;'>Tip: try the recently used files and directories "
                            "listed below.<li style='margin-left:-1.75em;'>Shortcut: Ctrl-O.</ul>"));
  }

  void choiceTexts_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    auto row = [](int page, int index, const QString& text, const char* icon) {
      QTest::addRow("%d.%d", page, index) << page << index << text << QString(":/Resources/") + icon;
    };
    row(0, 1, expectedChoice("Paste from Clipboard", {"Image currently on clipboard shown to the left."}),
        "editpaste.png");
    row(0, 2, expectedChoice("Batch Processing", {"Process images in batch with the same settings."}),
        "wpi_batch.png");
    row(1, 0, expectedChoice("Add Images", {"Tip: select more than one file at a time."}),
        "wpi_folder_open_plus.png");
    row(3, 0, expectedChoice("Show Export Folder", {"View export folder in the Windows Explorer."}),
        "wpi_open_in_explorer.png");
    row(4, 0, expectedChoice("Fully Automatic", {"Single-click vectorization."}), "go_button.png");
    row(4, 1, expectedChoice("Basic", {"Simple multiple choice questions.", "Very similar to the web tool."}),
        "basic_interface.png");
    row(4, 2, expectedChoice("Advanced", {"Fine-tuned control.", "More complicated choices."}), "control_panel.png");
    row(5, 0, expectedChoice("Photograph", {"Was captured using a <b>camera</b>."}), "type_photo.png");
    row(5, 1, expectedChoice("Logo <u>with</u> Blended Edges", {"<b>Anti-aliased</b>.", em("Most common category.")}),
        "type_logo_aa.png");
    row(5, 2,
        expectedChoice("Logo <u>without</u> Blended Edges",
                       {"<b>Not</b> anti-aliased.", em("Zoom in on edge to inspect.")}),
        "type_logo.png");
    row(6, 0,
        expectedChoice("Leave Transparent",
                       {"Suitable if image is anti-aliased to transparent.", "Typical of PNG images."}),
        "flatten_to_transparent.png");
    row(6, 1,
        expectedChoice("Flatten to White",
                       {"Suitable if the image was anti-aliased to <b>white</b>.", "Typical of GIF images."}),
        "flatten_to_color.png");
    row(6, 2,
        expectedChoice("Flatten to Custom Color",
                       {"Suitable if the image was anti-aliased to some other color.", "Typical of GIF images."}),
        "flatten_to_color.png");
    row(7, 0, expectedChoice("High", {"High fidelity.", "High complexity (larger file size, harder to edit)."}),
        "photo_complexity_high.png");
    row(7, 1,
        expectedChoice("Medium", {"Medium fidelity.", "Medium complexity.", "This is usually <b>the best option</b>."}),
        "photo_complexity_medium.png");
    row(7, 2, expectedChoice("Low", {"Low fidelity.", "Low complexity (small file size, easier to edit)."}),
        "photo_complexity_low.png");
    const QStringList high = {"Is <b>sharp</b>.", "Is <b>not</b> degraded.",
                              "Has <b>no/few</b> compression artifacts or other noise."};
    const QStringList medium = {"Is <b>somewhat</b> degraded.", "Has <b>some</b> compression artifacts or other noise."};
    row(8, 0, expectedChoice("High", high), "type_logo_aa.png");
    row(8, 1, expectedChoice("Medium", medium), "logo_aa_complexity_medium.png");
    row(8, 2,
        expectedChoice("Low", {"Is <b>blurry</b>.", "Is <b>significantly</b> degraded.",
                               "Has <b>a lot</b> of compression artifacts or other noise."}),
        "logo_aa_complexity_low.png");
    row(9, 0, expectedChoice("High", high), "type_logo.png");
    row(9, 1, expectedChoice("Medium", medium), "logo_complexity_medium.png");
    row(9, 2,
        expectedChoice("Low",
                       {"Is <b>significantly</b> degraded.", "Has <b>a lot</b> of compression artifacts or other noise."}),
        "logo_complexity_low.png");
    row(10, 0, expectedChoice("Two Colors", {"Use only two colors."}), "two_color_image.png");
    row(10, 1,
        expectedChoice("Fixed Colors",
                       {"Use only colors you specify.", em("<b>Can reduce errors</b> from noise or blurriness.")}),
        "fixed_palette_alt.png");
    row(10, 2,
        expectedChoice("Flexible Colors",
                       {"Use all colors necessary.", em("<b>May leave errors</b> from noise or blurriness.")}),
        "flexible_palette_alt.png");
    const QString save = expectedChoice("Save As", {"Tip: try Drag and Drop below.", "Shortcut: Ctrl-S."});
    row(16, 0, save, "filesave-2.0.png");
    row(17, 0, save, "filesave-2.0.png");
    row(18, 0,
        expectedChoice("Done Reviewing",
                       {"Click here to continue.", "Skip this page next time by checking the box below."}),
        "checkmark.png");
  }
  void choiceTexts() {
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    ContentManager content;
    const WizardChoice& c = content.page(page)->choices.at(index);
    QCOMPARE(c.text, text);
    QCOMPARE(c.icon, icon);
  }

  void translatorReachesTextsButNotMarkup() {
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    ContentManager content;
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(content.page(0)->helpPage, QStringLiteral("wp_load_image_de.html"));
    QCOMPARE(content.page(17)->helpPage, QStringLiteral("wp_single_save_de.html"));
    QCOMPARE(content.page(16)->helpPage, QStringLiteral("wp_adv_save_de.html"));
    QCOMPARE(content.page(19)->helpPage, QString());
    QCOMPARE(content.page(0)->title, QStringLiteral("[Load Image]"));
    QCOMPARE(content.page(9)->title, QStringLiteral("[Input Quality]"));
    QCOMPARE(content.page(0)->choices[0].text,
             expectedChoice("[Browse for Image]", {"[Tip: try the recently used files and directories listed below.]",
                                                   "[Shortcut: ][Ctrl-O]."}));
    QCOMPARE(content.page(5)->choices[1].text,
             expectedChoice("[Logo <u>with</u> Blended Edges]", {"[<b>Anti-aliased</b>.]", em("[Most common category.]")}));
  }
};

QTEST_MAIN(ContentManagerTest)
#include "ContentManagerTest.moc"
