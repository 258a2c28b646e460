// The Edit Segmentation page: the instructions for the editing tools, with their
// demonstration pictures. The tools themselves are the image view's editing tool bar.
#include "LuQt.h"

#include "WizardPage.h"

#include <QTextEdit>
#include <QVBoxLayout>

void LuQt::buildEditSegmentationPage()
{
    WizardPage* editPage = page(WizardPageIdType::EditSegmentation);
    auto* instructions = new QTextEdit(editPage);
    // The object name is what the window's style sheet selects to give this editor a transparent
    // background and no border.
    instructions->setObjectName(QStringLiteral("segedit_instructions"));
    // With both scroll bars off, any text or picture below these 550 pixels cannot be reached, so
    // the whole content has to fit this height.
    instructions->setFixedHeight(550);
    instructions->setContentsMargins(0, 0, 0, 0);
    instructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The editor only displays: nothing can be selected or edited, and the arrow cursor replaces
    // the text cursor over the viewport.
    instructions->setTextInteractionFlags(Qt::NoTextInteraction);
    instructions->viewport()->setCursor(Qt::ArrowCursor);
    // Only the sentences go through tr(). The image markup stays literal, and its sources are Qt
    // resource paths (":/..."), so the pictures load from the program's own resources.
    instructions->setHtml(
        tr("<p>The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. ")
        + tr("<p>Flip between the original <i>bitmap</i>, the <i>segments</i> and the <i>vector</i> result to see "
             "where there are errors.")
        + tr("<p>Sometimes the finer details are not recovered automatically and you get a <b>pinching</b> effect in "
             "the result. You need to edit the pixels so that the region you are interested in has a clear path.")
        + QStringLiteral("<div align=\"center\"><img src=\":/Resources/pinched.png\"></div><hr>")
        + QStringLiteral("<p><img src=\":/Resources/divide_and_conquer.png\" align=\"left\">")
        + tr("Sometimes there are remnants of anti-aliasing left in the segmentation. ")
        + tr("The <i>Zap</i> tool helps you here by <b>splitting a segment</b> into pieces and merging these with the "
             "neighboring segments.")
        + QStringLiteral("<div align=\"center\"><img src=\":/Resources/zap_demo.png\"></div><hr>")
        + QStringLiteral("<p><img src=\":/Resources/undo_dark.png\" align=\"left\">&nbsp;")
        + tr("<b>Try it out!</b> You can always <i>undo/reset</i> your edits."));
    // The page's widget area lays it out and makes it a child of the area's widget.
    pageWidgetArea(WizardPageIdType::EditSegmentation)->addWidget(instructions);
}
