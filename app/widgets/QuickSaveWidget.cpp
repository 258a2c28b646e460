#include "QuickSaveWidget.h"

#include "AcceptOnlyKeyHandler.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "SettingsKeysBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The name field holds a name, never a path: what is written is the folder shown, the
// name shown and the format shown, and nothing outside that folder.
bool holdsFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
           || name == QLatin1String("..");
}

} // namespace

QuickSaveWidget::QuickSaveWidget(QWidget* parent, MostRecentItemList* recentDirectories,
                                 const QList<QPair<QString, QString>>& formats)
    : ToggleGroupBox(tr("&Quick Save"), parent)
    , recentDirectories_(recentDirectories)
{
    folderWidget_ = new DirBrowseAndOpenWidget(contentFrame_, QString(), tr("Bro&wse"), recentDirectories_);
    contentLayout_->addWidget(folderWidget_);
    contentLayout_->addSpacing(1);
    fileNameWidget_ = new FileNameAndFormatWidget(contentFrame_, formats);
    fileNameWidget_->setCurrentDirectory(folderWidget_->directory());
    contentLayout_->addWidget(fileNameWidget_);
    contentLayout_->addSpacing(1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    savedNotice_ = new QLabel(
        QStringLiteral("<div style=\"font-weight: bold; color: darkgreen\">%1</div>").arg(tr("(Result saved)")),
        contentFrame_);
    savedNotice_->setTextFormat(Qt::RichText);
    savedNotice_->hide();
    row->addWidget(savedNotice_, 0, Qt::AlignRight);
    row->addSpacing(10);
    saveButton_ = new CustomToolButton(tr("&Save"), contentFrame_);
    saveButton_->setObjectName(QStringLiteral("center_text"));
    saveButton_->setFixedHeight(22);
    saveButton_->setMinimumWidth(60);
    row->addWidget(saveButton_, 0, Qt::AlignRight);
    contentLayout_->addLayout(row);

    noticeTimer_ = new QTimer(this);
    noticeTimer_->setInterval(kNoticeMilliseconds);
    noticeTimer_->setSingleShot(true);
    connect(noticeTimer_, &QTimer::timeout, savedNotice_, &QWidget::hide);

    connect(fileNameWidget_, &FileNameAndFormatWidget::returnPressed, this, &QuickSaveWidget::returnInNameField);
    connect(folderWidget_, &DirBrowseAndOpenWidget::directorySet, fileNameWidget_,
            &FileNameAndFormatWidget::setCurrentDirectory);
    connect(fileNameWidget_, &FileNameAndFormatWidget::directoryChanged, folderWidget_,
            qOverload<const QString&>(&DirBrowseAndOpenWidget::setDirectory));
    connect(folderWidget_, &DirBrowseAndOpenWidget::browseClicked, this,
            &QuickSaveWidget::browseForTargetDirectoryRepeater);
    connect(saveButton_, &QAbstractButton::clicked, this, &QuickSaveWidget::savePressed);
}

QMessageBox::StandardButton QuickSaveWidget::ask(const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, this);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (runner_)
        runner_(&box);
    else
        box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

void QuickSaveWidget::savePressed()
{
    if (holdsFolder(fileNameWidget_->fileName())) {
        // The refused name stays in the field as typed and the folder as it was: neither
        // the message taking the focus from the field (or Return's end of editing) nor
        // leaving the field later takes the path apart and moves the folder.
        fileNameWidget_->keepName();
        ask(tr("Invalid filename."),
            tr("A filename cannot contain a folder.  Please choose the folder with Browse and enter the name alone."),
            QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // A name still as typed (Save takes no focus, so the field may not have been left)
    // is taken apart first: "logo.svg" is logo in the svg format, not "logo.svg.ai".
    fileNameWidget_->ensureFilenameValid();
    const QString name = fileNameWidget_->fileName();
    if (name.isEmpty()) {
        ask(tr("Invalid filename."), tr("Filename is empty.  Please enter a valid filename."), QMessageBox::Ok,
            QMessageBox::NoButton);
        return;
    }
    const QFileInfo resolved(QDir(folderWidget_->directory()), name);

    const QString folder = resolved.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (ask(tr("Directory Does Not Exist."),
                tr("Directory does not exist.") + QStringLiteral("\n\n") + tr("Create directory?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // A folder that cannot be made (a file in the way, no permission) is said, not skipped in silence.
        if (!QDir().mkpath(folder)) {
            ask(tr("Directory Not Created."),
                tr("Could not create the directory:") + QLatin1Char('\n') + QDir::toNativeSeparators(folder),
                QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
    }

    const QStringList extensions{QLatin1Char('.') + fileNameWidget_->extension()};
    const QString base = resolved.absoluteFilePath();
    const QString target = base + extensions.first();
    QStringList existing;
    if (QFileInfo::exists(target))
        existing << target;

    // The writer's check also catches another spelling of the same file (a link, "..").
    if (isSourceFile_ && isSourceFile_(target)) {
        ask(tr("Cannot Overwrite Source File."),
            tr("Export filename is the same as the source filename.  Please enter a different filename."),
            QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }

    if (!existing.isEmpty()) {
        // Whole messages for one file and for several, the title with the count.
        const int count = int(existing.size());
        const QString list = existing.join(QLatin1Char('\n'));
        const QString text = count == 1 ? tr("This file already exists:\n\n%1\n\nOverwrite?").arg(list)
                                        : tr("These files already exist:\n\n%1\n\nOverwrite?").arg(list);
        if (ask(tr("Overwrite Existing Files?", nullptr, count), text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }

    for (const QString& extension : extensions)
        awaitedFiles_ << base + extension;
    emit saveAsFile(base, extensions);
    // Unlinked, nothing reports back; the request itself is all there is to show.
    if (!isSourceFile_)
        showSavedNotification();
}

void QuickSaveWidget::saveCompleted(const QString& fileName, bool succeeded)
{
    // Only the files this box asked for: a drag-out file or the other box's save says nothing here.
    if (!awaitedFiles_.removeOne(fileName))
        return;
    if (succeeded)
        showSavedNotification();
}

void QuickSaveWidget::browseForTargetDirectoryRepeater()
{
    emit browseForTargetDirectory(folderWidget_->directory());
}

void QuickSaveWidget::setFilename(const QString& fileName)
{
    fileNameWidget_->setFileName(fileName);
}

void QuickSaveWidget::setDirectory(const QString& directory)
{
    folderWidget_->setDirectory(directory, true);
}

void QuickSaveWidget::showSavedNotification()
{
    savedNotice_->show();
    noticeTimer_->start();
}

void QuickSaveWidget::returnInNameField()
{
    // A typed path is refused as Save refuses it, before taking the name apart would
    // move the folder and save where the user never saw it.
    if (holdsFolder(fileNameWidget_->fileName())) {
        savePressed();
        return;
    }
    fileNameWidget_->ensureFilenameValid();
    saveButton_->animateClick();
}

void QuickSaveWidget::saveSettings(QSettings& store, const QString& prefix) const
{
    ToggleGroupBox::saveSettings(store, prefix);
    store.setValue(prefix + SettingsKeys::Boxes::extension, fileNameWidget_->extension());
    store.setValue(prefix + SettingsKeys::Boxes::directory, folderWidget_->directory());
}

void QuickSaveWidget::loadSettings(QSettings& store, const QString& prefix)
{
    ToggleGroupBox::loadSettings(store, prefix);
    fileNameWidget_->trySetExtension(store.value(prefix + SettingsKeys::Boxes::extension, QString()).toString());
    folderWidget_->setDirectory(store.value(prefix + SettingsKeys::Boxes::directory, QString()).toString(), true);
}

void QuickSaveWidget::resetToDefaults()
{
    ToggleGroupBox::resetToDefaults();
    fileNameWidget_->resetToDefaults();
    folderWidget_->setDirectory(QString(), true);
}

void QuickSaveWidget::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

void QuickSaveWidget::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
