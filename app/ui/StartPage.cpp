/*
 * Fills the start page's column and keeps its Paste choice in step with the clipboard. The
 * constructor first draws the two note pictures and shows the clipboard's picture. It then adds
 * the recent folders box, the recent images list, a stretch and the bottom row. Clicks leave as
 * this object's signals, except Clear All, which goes straight to the model. The notes are drawn
 * once and kept, so a clipboard change only picks a note or scales the new picture. The Paste
 * choice is found by its LoadImageChoice index among the page's buttons, so the page must hold its
 * choices before this object is made.
 */
#include "StartPage.h"

#include "CustomToolButton.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "RecentDirectoriesBox.h"
#include "WidgetModelLinks.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WizardTypes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Larger clipboard pictures are not scaled down for the Paste choice.
constexpr int kClipboardPixelLimit = 2000000;

QFont clipboardNoteFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

} // namespace

StartPage::StartPage(WizardPage* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
    , page_(page)
{
    // Needs page_, which is already set above. It also connects the clipboard, so the Paste choice
    // follows every later change.
    buildClipboardPixmaps();

    recentDirectories_ = RecentDirectoriesBox::add(page, column, model);
    recentDirectories_->setObjectName(QStringLiteral("recentDirectoriesWidget"));
    // A signal-to-signal connection: the clicked index leaves unchanged as browseRecentFolder.
    connect(recentDirectories_, &MostRecentDirectoriesWidget::browseButtonClicked, this,
            &StartPage::browseRecentFolder);
    column->addSpacing(6);
    // The list is given a function rather than a copy, and asks the model for names, details and
    // icons each time it is filled, first in updateView below.
    recentImages_ = new MostRecentFilesWidget(tr("Recent &Images"), page, recentFilesOf(model));
    recentImages_->setObjectName(QStringLiteral("recentImagesWidget"));
    column->addWidget(recentImages_);
    column->addSpacing(6);
    connect(recentImages_, &MostRecentFilesWidget::browseButtonClicked, this, &StartPage::loadRecentImage);
    // Clear All goes to the model directly; no StartPage signal is emitted for it.
    connect(recentImages_, &MostRecentFilesWidget::clearAllClicked, model, &MainModel::clearMruFiles);
    recentImages_->updateView();

    // The recent folders and images stay above this stretch; the row stays at the bottom.
    column->addStretch(1);
    buildBottomRow(column);
}

void StartPage::buildBottomRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* update = new CustomToolButton(tr("Update"), row, false, page_);
    update->setMaximumWidth(80);
    update->setToolTip(tr("Check for updates to the software"));
    update->setFocusPolicy(Qt::NoFocus);
    update->setObjectName(QStringLiteral("center_text"));
    // The two expanding spacers take all free width, so More Options, added after them, sits at
    // the row's right end.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QWidget* window = page_->window();
    auto* menu = new QMenu(tr("More Options"), window);
    menu->setObjectName(QStringLiteral("moreOptionsMenu"));
    QAction* about = menu->addAction(tr("About Lumetra Ardwen"));
    connect(about, &QAction::triggered, this, &StartPage::aboutRequested);
    QAction* reset = menu->addAction(tr("Restore Default Settings"));
    connect(reset, &QAction::triggered, this, &StartPage::resetRequested);
    // Written in every language, so that it can be found whatever language is shown.
    QAction* language = menu->addAction(QIcon(QStringLiteral(":/Resources/flag_us.png")),
                                        QStringLiteral("Change Language/Langue/Sprache/Lingua/Idioma"));
    connect(language, &QAction::triggered, this, &StartPage::languageChoiceRequested);

    auto* more = new QToolButton(window);
    more->setFixedHeight(22);
    more->setFocusPolicy(Qt::NoFocus);
    more->setText(tr("More Options"));
    more->setObjectName(QStringLiteral("menu_tool_button"));
    more->setMenu(menu);
    more->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(more);
    column->addLayout(row);

    connect(update, &QPushButton::clicked, this, &StartPage::updateCheckRequested);
}

// The page's buttons are indexed by LoadImageChoice; at() requires the Paste index to lie within
// the list.
WizardButton* StartPage::pasteChoice() const
{
    return page_->buttons().at(int(LoadImageChoice::Paste));
}

// The notes drawn in place of a picture that is missing or too large to show.
void StartPage::buildClipboardPixmaps()
{
    noClipboardImagePixmap_ = QPixmap(98, 29);
    noClipboardImagePixmap_.fill(Qt::transparent);
    {
        QPainter painter(&noClipboardImagePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(noClipboardImagePixmap_.rect(), Qt::AlignCenter, tr("No image on\nclipboard"));
    }
    // If the resource is missing, the pixmap is null and stays unpainted. Otherwise the text goes
    // in the 98 by 27 band starting at y 35.
    clipboardTooLargePixmap_ = QPixmap(QStringLiteral(":/Resources/clipboard_too_large.png"));
    if (!clipboardTooLargePixmap_.isNull()) {
        QPainter painter(&clipboardTooLargePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(QRect(0, 35, 98, 27), Qt::AlignCenter, tr("Image too large\nto display"));
    }
    pasteChoice()->iconLabel()->setAlignment(Qt::AlignCenter);
    showClipboardPicture();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &StartPage::showClipboardPicture);
}

void StartPage::showClipboardPicture()
{
    const QPixmap pixmap = QApplication::clipboard()->pixmap();
    WizardButton* paste = pasteChoice();
    QPixmap shown;
    // A clipboard without a picture yields a null pixmap, whose width and height are zero.
    if (pixmap.width() <= 0 || pixmap.height() <= 0) {
        shown = noClipboardImagePixmap_;
        paste->setEnabled(false);
    } else {
        paste->setEnabled(true);
        // The product is taken in 64 bits so large sizes can't overflow int. A 1600 by 1200
        // picture (1,920,000 pixels) is scaled to fit 90 by 58, giving 77 by 58. A 1920 by 1080
        // one (2,073,600) shows the too-large note, but Paste stays enabled.
        if (qint64(pixmap.width()) * pixmap.height() <= kClipboardPixelLimit)
            shown = pixmap.scaled(90, 58, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            shown = clipboardTooLargePixmap_;
    }
    paste->iconLabel()->setPixmap(shown);
}
