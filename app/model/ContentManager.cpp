/*
 * Builds the static content of every wizard page once, at construction. The constructor allocates
 * one WizardPageContent per page id, then buildPages fills each record's title, help page name,
 * bottom stretch, optional description and choice buttons. choiceText assembles a choice's text
 * from a heading and bullets, with emphasised and shortcut producing special bullets, and
 * addChoice pairs that text with a resource icon path. Callers read the finished records through
 * page(), which checks the id; the private at() used while building does not check it.
 */
#include "ContentManager.h"

namespace {

using Page = WizardPageIdType;

// Appends in call order, so the order of addChoice calls in buildPages is the order of a page's
// choices list; the icon is a Latin-1 resource path and is never translated.
void addChoice(WizardPageContent& page, const QString& text, const char* icon)
{
    page.choices.append(WizardChoice{text, QString::fromLatin1(icon)});
}

} // namespace

ContentManager::ContentManager(QObject* parent)
    : QObject(parent)
{
    pages_.reserve(kPageCount);
    // All kPageCount records must exist before buildPages runs, because at() indexes the vector
    // without a check. Each record's pageId is its own index, so pages_[i]->pageId equals
    // WizardPageIdType(i).
    for (int i = 0; i < kPageCount; ++i) {
        pages_.push_back(std::make_unique<WizardPageContent>());
        pages_.back()->pageId = WizardPageIdType(i);
    }
    buildPages();
}

ContentManager::~ContentManager() = default;

const WizardPageContent* ContentManager::page(WizardPageIdType id) const
{
    const int index = int(id);
    // Rejects ids outside 0 to pageCount()-1 instead of indexing: WizardPageIdType(-1) or
    // WizardPageIdType(21) yields null, and 20 yields the last record.
    if (index < 0 || index >= pageCount())
        return nullptr;
    return pages_[static_cast<size_t>(index)].get();
}

QString ContentManager::choiceText(const QString& heading, const QStringList& bullets)
{
    // The heading sits in a bold 12px div, and the list's zero top and bottom margins keep the
    // bullets tight beneath it; with no bullets the result is the div followed by an empty list.
    QString text = QStringLiteral("<div style=\"font-weight: bold; font-size: 12px; margin-bottom: 2px\">") + heading
                   + QStringLiteral("</div>") + QStringLiteral("<ul style='margin-top:0.0em; margin-bottom:0;'>");
    for (const QString& bullet : bullets)
        text += QStringLiteral("<li style='margin-left:-1.75em;'>") + bullet;
    return text + QStringLiteral("</ul>");
}

QString ContentManager::emphasised(const QString& text)
{
    // The text is inserted unescaped, so markup inside it, such as the <b> in the Color Mode
    // bullets, still renders within the italic dark-red span.
    return QStringLiteral("<i><font color='#660000'>") + text + QStringLiteral("</font></i>");
}

QString ContentManager::shortcut(QKeySequence::StandardKey key)
{
    // NativeText writes the key combination in this platform's own notation; the sentence is
    // translated as a whole, with %1 standing for the key text.
    return tr("Shortcut: %1.").arg(QKeySequence(key).toString(QKeySequence::NativeText));
}

// Fills each record by id through at(), one block per page. Every translated string is fetched
// here once and stored, so a language change after construction does not reach these records.
void ContentManager::buildPages()
{
    {
        WizardPageContent& p = at(Page::LoadImage);
        p.title = tr("Load Image");
        // The help page file name also passes through tr, so a translation can name a different
        // help file.
        p.helpPage = tr("wp_load_image.html");
        p.bottomStretch = -1;
        addChoice(
            p,
            choiceText(tr("Browse for Image"), {tr("Tip: try the recently used files and directories listed below."),
                                                shortcut(QKeySequence::Open)}),
            ":/Resources/folder_open.png");
        addChoice(p, choiceText(tr("Paste from Clipboard"), {tr("Image currently on clipboard shown to the left.")}),
                  ":/Resources/editpaste.png");
        addChoice(p, choiceText(tr("Batch Processing"), {tr("Process images in batch with the same settings.")}),
                  ":/Resources/wpi_batch.png");
    }
    {
        WizardPageContent& p = at(Page::BatchProcessing);
        p.title = tr("Batch Processing");
        p.helpPage = tr("wp_load_batch.html");
        p.bottomStretch = -1;
        addChoice(p, choiceText(tr("Add Images"), {tr("Tip: select more than one file at a time.")}),
                  ":/Resources/wpi_folder_open_plus.png");
    }
    {
        WizardPageContent& p = at(Page::BatchSettings);
        p.title = tr("Batch Settings");
        p.helpPage = tr("wp_batch_settings.html");
        // Pages with no addChoice call, like this one, keep an empty choices list.
        p.bottomStretch = 1;
    }
    {
        WizardPageContent& p = at(Page::BatchSummary);
        p.title = tr("Batch Summary");
        p.helpPage = tr("wp_batch_summary.html");
        p.bottomStretch = -1;
        addChoice(p, choiceText(tr("Show Export Folder"), {tr("View export folder in the file manager.")}),
                  ":/Resources/wpi_open_in_explorer.png");
    }
    {
        WizardPageContent& p = at(Page::WizardMode);
        p.title = tr("Wizard Mode");
        p.helpPage = tr("wp_wizard_mode.html");
        p.bottomStretch = 0;
        addChoice(p, choiceText(tr("Fully Automatic"), {tr("Single-click vectorization.")}),
                  ":/Resources/go_button.png");
        addChoice(
            p, choiceText(tr("Basic"), {tr("Simple multiple choice questions."), tr("Very similar to the web tool.")}),
            ":/Resources/basic_interface.png");
        addChoice(p, choiceText(tr("Advanced"), {tr("Fine-tuned control."), tr("More complicated choices.")}),
                  ":/Resources/control_panel.png");
    }
    {
        WizardPageContent& p = at(Page::ImageType);
        p.title = tr("Image Type");
        p.helpPage = tr("wp_image_type.html");
        p.bottomStretch = 0;
        addChoice(p, choiceText(tr("Photograph"), {tr("Was captured using a <b>camera</b>.")}),
                  ":/Resources/type_photo.png");
        // Markup such as <u> and <b> sits inside the translated strings, so a translation must
        // keep the tags for the formatting to survive.
        addChoice(p,
                  choiceText(tr("Logo <u>with</u> Blended Edges"),
                             {tr("<b>Anti-aliased</b>."), emphasised(tr("Most common category."))}),
                  ":/Resources/type_logo_aa.png");
        addChoice(p,
                  choiceText(tr("Logo <u>without</u> Blended Edges"),
                             {tr("<b>Not</b> anti-aliased."), emphasised(tr("Zoom in on edge to inspect."))}),
                  ":/Resources/type_logo.png");
    }
    {
        WizardPageContent& p = at(Page::Transparency);
        p.title = tr("Transparency");
        p.helpPage = tr("wp_transparency.html");
        p.bottomStretch = 1;
        // The spaces and <br> are part of the source string, and the source string is the
        // translator's lookup key, so editing them needs matching translation entries.
        p.description =
            tr("Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  "
               "It is then necessary to flatten the image to get good results.<br> <b>If a white outline shows up when "
               "hovering over 'Flatten to Custom Color', then the image should be flattened to white</b>.  ");
        addChoice(p,
                  choiceText(tr("Leave Transparent"),
                             {tr("Suitable if image is anti-aliased to transparent."), tr("Typical of PNG images.")}),
                  ":/Resources/flatten_to_transparent.png");
        addChoice(p,
                  choiceText(tr("Flatten to White"), {tr("Suitable if the image was anti-aliased to <b>white</b>."),
                                                      tr("Typical of GIF images.")}),
                  ":/Resources/flatten_to_color.png");
        // Shares flatten_to_color.png with the Flatten to White choice; only their text tells the
        // two apart.
        addChoice(p,
                  choiceText(tr("Flatten to Custom Color"),
                             {tr("Suitable if the image was anti-aliased to some other color."),
                              tr("Typical of GIF images.")}),
                  ":/Resources/flatten_to_color.png");
    }
    {
        WizardPageContent& p = at(Page::OutputDetail);
        p.title = tr("Output Detail");
        p.helpPage = tr("wp_photo_detail.html");
        p.bottomStretch = 0;
        addChoice(
            p,
            choiceText(tr("High"), {tr("High fidelity."), tr("High complexity (larger file size, harder to edit).")}),
            ":/Resources/photo_complexity_high.png");
        addChoice(p,
                  choiceText(tr("Medium"), {tr("Medium fidelity."), tr("Medium complexity."),
                                            tr("This is usually <b>the best option</b>.")}),
                  ":/Resources/photo_complexity_medium.png");
        addChoice(p,
                  choiceText(tr("Low"), {tr("Low fidelity."), tr("Low complexity (small file size, easier to edit).")}),
                  ":/Resources/photo_complexity_low.png");
    }
    // Pages 8 (logo with blended edges) and 9 (without) share title and
    // description; page 9's low choice has no blurriness bullet, and the icons differ.
    {
        WizardPageContent& p = at(Page::InputQualityBlended);
        p.title = tr("Input Quality");
        p.helpPage = tr("wp_logo_aa_quality.html");
        p.bottomStretch = 0;
        addChoice(p,
                  choiceText(tr("High"), {tr("Is <b>sharp</b>."), tr("Is <b>not</b> degraded."),
                                          tr("Has <b>no/few</b> compression artifacts or other noise.")}),
                  ":/Resources/type_logo_aa.png");
        addChoice(p,
                  choiceText(tr("Medium"), {tr("Is <b>somewhat</b> degraded."),
                                            tr("Has <b>some</b> compression artifacts or other noise.")}),
                  ":/Resources/logo_aa_complexity_medium.png");
        addChoice(p,
                  choiceText(tr("Low"), {tr("Is <b>blurry</b>."), tr("Is <b>significantly</b> degraded."),
                                         tr("Has <b>a lot</b> of compression artifacts or other noise.")}),
                  ":/Resources/logo_aa_complexity_low.png");
    }
    {
        WizardPageContent& p = at(Page::InputQualityFlat);
        // Copies from the InputQualityBlended record, so that block must run before this one.
        // Translating once and copying keeps the two titles identical in every language.
        p.title = at(Page::InputQualityBlended).title;
        p.description = at(Page::InputQualityBlended).description;
        p.helpPage = tr("wp_logo_quality.html");
        p.bottomStretch = 0;
        addChoice(p,
                  choiceText(tr("High"), {tr("Is <b>sharp</b>."), tr("Is <b>not</b> degraded."),
                                          tr("Has <b>no/few</b> compression artifacts or other noise.")}),
                  ":/Resources/type_logo.png");
        addChoice(p,
                  choiceText(tr("Medium"), {tr("Is <b>somewhat</b> degraded."),
                                            tr("Has <b>some</b> compression artifacts or other noise.")}),
                  ":/Resources/logo_complexity_medium.png");
        addChoice(p,
                  choiceText(tr("Low"), {tr("Is <b>significantly</b> degraded."),
                                         tr("Has <b>a lot</b> of compression artifacts or other noise.")}),
                  ":/Resources/logo_complexity_low.png");
    }
    {
        WizardPageContent& p = at(Page::ColorMode);
        p.title = tr("Color Mode");
        p.helpPage = tr("wp_palette_mode.html");
        p.bottomStretch = 0;
        addChoice(p, choiceText(tr("Two Colors"), {tr("Use only two colors.")}), ":/Resources/two_color_image.png");
        addChoice(
            p,
            choiceText(tr("Fixed Colors"), {tr("Use only colors you specify."),
                                            emphasised(tr("<b>Can reduce errors</b> from noise or blurriness."))}),
            ":/Resources/fixed_palette_alt.png");
        addChoice(
            p,
            choiceText(tr("Flexible Colors"), {tr("Use all colors necessary."),
                                               emphasised(tr("<b>May leave errors</b> from noise or blurriness."))}),
            ":/Resources/flexible_palette_alt.png");
    }
    {
        WizardPageContent& p = at(Page::PaletteSelection);
        p.title = tr("Palette Selection");
        p.helpPage = tr("wp_fixed_palette.html");
        p.bottomStretch = 1;
        p.description = tr("Palette to use for vectorizing your image:");
    }
    {
        WizardPageContent& p = at(Page::PaletteSelectionAdvanced);
        p.title = tr("Palette Selection");
        p.helpPage = tr("wp_adv_palette.html");
        p.bottomStretch = 0;
    }
    {
        WizardPageContent& p = at(Page::ImageSegmentation);
        p.title = tr("Image Segmentation");
        p.helpPage = tr("wp_adv_segment.html");
        p.bottomStretch = 1;
        p.description = tr("The segmentation is the crude partitioning of the image into pieces that are then "
                           "smoothed to produce the final vector art.");
    }
    {
        WizardPageContent& p = at(Page::EditSegmentation);
        p.title = tr("Edit Segmentation");
        p.helpPage = tr("wp_segedit.html");
        p.bottomStretch = 0;
    }
    {
        WizardPageContent& p = at(Page::PathSmoothing);
        p.title = tr("Path Smoothing");
        p.helpPage = tr("wp_contour_smoothing.html");
        p.bottomStretch = 1;
    }
    // The two export pages (single image and advanced) differ only in help page and stretch.
    struct ExportPage
    {
        Page id;
        const char* helpPage;
        int stretch;
    };
    // QT_TR_NOOP only marks the help names for extraction under this class's context, and
    // tr(e.helpPage) does the lookup at run time. That is why the table holds plain char pointers.
    // The Basic page gets stretch -1 and the Advanced page 0.
    for (const ExportPage& e : {ExportPage{Page::ExportResultBasic, QT_TR_NOOP("wp_single_save.html"), -1},
                                ExportPage{Page::ExportResultAdvanced, QT_TR_NOOP("wp_adv_save.html"), 0}}) {
        WizardPageContent& p = at(e.id);
        p.title = tr("Export Result");
        p.helpPage = tr(e.helpPage);
        p.bottomStretch = e.stretch;
        // Both export pages receive the same Save As choice, whose bullet names the platform's
        // Save shortcut.
        addChoice(p, choiceText(tr("Save As"), {tr("Tip: try Drag and Drop below."), shortcut(QKeySequence::Save)}),
                  ":/Resources/filesave-2.0.png");
    }
    {
        WizardPageContent& p = at(Page::ReviewResult);
        p.title = tr("Review Result");
        p.helpPage = tr("wp_review.html");
        p.bottomStretch = -1;
        addChoice(p,
                  choiceText(tr("Done Reviewing"), {tr("Click here to continue."),
                                                    tr("Skip this page next time by checking the box below.")}),
                  ":/Resources/checkmark.png");
    }
    {
        // ExportBitmap and Working set no helpPage and no choices, so those fields keep
        // WizardPageContent's defaults.
        WizardPageContent& p = at(Page::ExportBitmap);
        p.title = tr("Export Bitmap");
        p.bottomStretch = 0;
    }
    {
        WizardPageContent& p = at(Page::Working);
        p.title = tr("Working");
        p.bottomStretch = 0;
    }
}
