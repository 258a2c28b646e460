#include "FileNameAndFormatWidget.h"

#include "AcceptOnlyKeyHandler.h"
#include "FormatButton.h"
#include "NameOnlyFileIconProvider.h"

#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

FileNameAndFormatWidget::FileNameAndFormatWidget(QWidget* parent, const QList<QPair<QString, QString>>& formats)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    captionLabel_ = new QLabel(tr("Filename:"), this);
    captionLabel_->setFixedHeight(22);
    layout->addWidget(captionLabel_, 0, Qt::AlignLeft);
    layout->addSpacing(4);

    nameField_ = new QLineEdit(this);
    nameField_->setFixedHeight(22);
    layout->addWidget(nameField_, 10);
    setFocusProxy(nameField_);

    completer_ = new QCompleter(this);
    directoryModel_ = new QFileSystemModel(completer_);
    // Completing in /proc or beside a FIFO must never read a file to find its icon.
    directoryModel_->setIconProvider(NameOnlyFileIconProvider::instance());
    // The model reads folders in the background; it needs a root to watch before it lists anything.
    directoryModel_->setRootPath(QString());
    completer_->setModel(directoryModel_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    nameField_->setCompleter(completer_);

    QStringList filters;
    for (const auto& format : formats)
        filters << QStringLiteral("*.") + format.first.toLower();
    setCompleterFilters(filters);

    formatButton_ = new FormatButton(this, formats);
    formatButton_->setFixedHeight(22);
    layout->addWidget(formatButton_, 0, Qt::AlignLeft | Qt::AlignVCenter);

    connect(nameField_, &QLineEdit::editingFinished, this, &FileNameAndFormatWidget::ensureFilenameValid);
    connect(nameField_, &QLineEdit::textEdited, this, &FileNameAndFormatWidget::updateCompletionPrefix);
    connect(nameField_, &QLineEdit::returnPressed, this, &FileNameAndFormatWidget::returnPressed);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &FileNameAndFormatWidget::setFileName);

    formatButton_->resetToDefaults();
}

QString FileNameAndFormatWidget::fileName() const
{
    return nameField_->text();
}

QString FileNameAndFormatWidget::extension() const
{
    return formatButton_->currentExtension();
}

void FileNameAndFormatWidget::setCompleterFilters(const QStringList& filters)
{
    directoryModel_->setNameFilters(filters);
    // Files of other formats are left out rather than greyed.
    directoryModel_->setNameFilterDisables(false);
    // Every folder whatever the name filters, the matching files, and the drives.
    directoryModel_->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
}

void FileNameAndFormatWidget::updateCompletionPrefix(const QString& text)
{
    const QFileInfo resolved(QDir(currentDirectory_), text);
    const QString canonical = resolved.canonicalFilePath();
    QString prefix = text != QLatin1String(".") && !canonical.isEmpty()
                         ? QDir::toNativeSeparators(canonical)
                         : QDir::toNativeSeparators(resolved.absoluteFilePath());
    // An empty name lists the current directory itself.
    if (text.isEmpty())
        prefix += QDir::separator();
    completer_->setCompletionPrefix(prefix);
    if (isVisible())
        completer_->complete();
}

void FileNameAndFormatWidget::resetToDefaults()
{
    formatButton_->resetToDefaults();
}

void FileNameAndFormatWidget::setCurrentDirectory(const QString& directory)
{
    currentDirectory_ = directory;
}

void FileNameAndFormatWidget::setFileName(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    if (fileName == QLatin1String("..")) {
        emit directoryChanged(currentDirectory_ + QStringLiteral("/../"));
        nameField_->clear();
        return;
    }

    const QDir current(currentDirectory_);
    QFileInfo resolved(current, fileName);
    const bool endsInSeparator = fileName.endsWith(QLatin1Char('/')) || fileName.endsWith(QLatin1Char('\\'));
    const bool hasFolderPart = fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'));
    // A path that names an existing folder moves there and leaves the name empty.
    if (!endsInSeparator && hasFolderPart && QFileInfo(resolved.absoluteFilePath() + QLatin1Char('/')).isDir())
        resolved = QFileInfo(current, fileName + QLatin1Char('/'));

    // An extension that the button lacks leaves the format as it is.
    if (!resolved.suffix().isEmpty())
        formatButton_->trySetExtension(resolved.suffix(), true);
    // Only the last extension is taken off: the other dots belong to the name ("logo.v2").
    nameField_->setText(resolved.fileName().isEmpty() ? QString() : resolved.completeBaseName());
    emit directoryChanged(resolved.absoluteDir().path());
    if (nameField_->text().isEmpty())
        updateCompletionPrefix(QString());
}

void FileNameAndFormatWidget::ensureFilenameValid()
{
    setFileName(nameField_->text());
}

void FileNameAndFormatWidget::setFieldWidth(int width)
{
    captionLabel_->setFixedWidth(width);
}

void FileNameAndFormatWidget::trySetExtension(const QString& extension)
{
    formatButton_->trySetExtension(extension, true);
}

void FileNameAndFormatWidget::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

void FileNameAndFormatWidget::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
