// The start page ("Load Image"): the clipboard picture on the Paste choice, the recent
// folders and images, and the bottom row with the update button and the "More Options"
// menu (About box, restoring every default, the language choice).
#include "LuQt.h"

#include "CustomToolButton.h"
#include "LanguageDialog.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "PlatformServices.h"
#include "WidgetModelLinks.h"
#include "WizardButton.h"
#include "WizardPage.h"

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

void LuQt::buildStartPage()
{
    buildClipboardPixmaps();

    WizardPage* start = page(WizardPageIdType::LoadImage);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::LoadImage);
    recentDirectoriesWidget_ = addRecentDirectoriesWidget(WizardPageIdType::LoadImage, &LuQt::tryBrowsingMruDirectory);
    recentDirectoriesWidget_->setObjectName(QStringLiteral("recentDirectoriesWidget"));
    area->addSpacing(6);
    recentImagesWidget_ = new MostRecentFilesWidget(tr("Recent &Images"), start, recentFilesOf(model_.get()));
    recentImagesWidget_->setObjectName(QStringLiteral("recentImagesWidget"));
    area->addWidget(recentImagesWidget_);
    area->addSpacing(6);
    connect(recentImagesWidget_, &MostRecentFilesWidget::browseButtonClicked, this, &LuQt::tryLoadingMruFile);
    connect(recentImagesWidget_, &MostRecentFilesWidget::clearAllClicked, model_.get(), &MainModel::clearMruFiles);
    recentImagesWidget_->updateView();

    // The recent folders and images stay above this stretch; the row stays at the bottom.
    area->addStretch(1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    updateButton_ = new CustomToolButton(tr("Update"), row, false, start);
    updateButton_->setMaximumWidth(80);
    updateButton_->setToolTip(tr("Check for updates to the software"));
    updateButton_->setFocusPolicy(Qt::NoFocus);
    updateButton_->setObjectName(QStringLiteral("center_text"));
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    moreOptionsMenu_ = new QMenu(tr("More Options"), this);
    moreOptionsMenu_->setObjectName(QStringLiteral("moreOptionsMenu"));
    QAction* about = moreOptionsMenu_->addAction(tr("About Lumetra Ardwen"));
    connect(about, &QAction::triggered, this, &LuQt::showAboutBox);
    QAction* reset = moreOptionsMenu_->addAction(tr("Restore Default Settings"));
    connect(reset, &QAction::triggered, this, &LuQt::resetEverything);
    // Written in every language, so that it can be found whatever language is shown.
    QAction* language = moreOptionsMenu_->addAction(QIcon(QStringLiteral(":/Resources/flag_us.png")),
                                                    QStringLiteral("Change Language/Langue/Sprache/Lingua/Idioma"));
    connect(language, &QAction::triggered, this, &LuQt::showLanguageDialog);

    moreOptionsButton_ = new QToolButton(this);
    moreOptionsButton_->setFixedHeight(22);
    moreOptionsButton_->setFocusPolicy(Qt::NoFocus);
    moreOptionsButton_->setText(tr("More Options"));
    moreOptionsButton_->setObjectName(QStringLiteral("menu_tool_button"));
    moreOptionsButton_->setMenu(moreOptionsMenu_);
    moreOptionsButton_->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(moreOptionsButton_);
    area->addLayout(row);

    connect(updateButton_, &QPushButton::clicked, this, &LuQt::checkForUpdate);
    languageDialog_ = new LanguageDialog(this);
    languageDialog_->setObjectName(QStringLiteral("languageDialog"));
}

// The recent image folders, after a gap at the top of the page's own area; a folder's
// Browse button goes to browse.
MostRecentDirectoriesWidget* LuQt::addRecentDirectoriesWidget(WizardPageIdType pageId, void (LuQt::*browse)(int))
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* recent =
        new MostRecentDirectoriesWidget(tr("Recent &Directories"), page(pageId), &model_->recentImageDirectories());
    area->addWidget(recent);
    connect(recent, &MostRecentDirectoriesWidget::browseButtonClicked, this, browse);
    recent->updateView();
    return recent;
}

QString LuQt::updatePageAddress()
{
    // The update page learns the running version and platform from its query.
    return QStringLiteral("https://%1/desktop/update_check?version=%2&platform=pc").arg(makerHost(), versionText());
}

void LuQt::checkForUpdate()
{
    openWithShell(updatePageAddress());
}

WizardButton* LuQt::pasteChoice() const
{
    return page(WizardPageIdType::LoadImage)->buttons().at(int(LoadImageChoice::Paste));
}

// The Paste choice shows the clipboard's picture, or a note when there is none or it is
// too large to show.
void LuQt::buildClipboardPixmaps()
{
    noClipboardImagePixmap_ = QPixmap(98, 29);
    noClipboardImagePixmap_.fill(Qt::transparent);
    {
        QPainter painter(&noClipboardImagePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(noClipboardImagePixmap_.rect(), Qt::AlignCenter, tr("No image on\nclipboard"));
    }
    clipboardTooLargePixmap_ = QPixmap(QStringLiteral(":/Resources/clipboard_too_large.png"));
    if (!clipboardTooLargePixmap_.isNull()) {
        QPainter painter(&clipboardTooLargePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(QRect(0, 35, 98, 27), Qt::AlignCenter, tr("Image too large\nto display"));
    }
    pasteChoice()->iconLabel()->setAlignment(Qt::AlignCenter);
    updateClipboardPixmap();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &LuQt::updateClipboardPixmap);
}

void LuQt::updateClipboardPixmap()
{
    const QPixmap pixmap = QApplication::clipboard()->pixmap();
    WizardButton* paste = pasteChoice();
    if (pixmap.width() <= 0 || pixmap.height() <= 0) {
        clipboardPixmap_ = noClipboardImagePixmap_;
        paste->setEnabled(false);
    } else {
        paste->setEnabled(true);
        if (qint64(pixmap.width()) * pixmap.height() <= kClipboardPixelLimit)
            clipboardPixmap_ = pixmap.scaled(90, 58, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            clipboardPixmap_ = clipboardTooLargePixmap_;
    }
    paste->iconLabel()->setPixmap(clipboardPixmap_);
}
