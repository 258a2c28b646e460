#include "FileNameAndFormatWidget.h"

#include "AcceptOnlyKeyHandler.h"
#include "FormatButton.h"
#include "NameOnlyFileIconProvider.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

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
    // The completer works for the field, not through it: a field that owns a completer
    // completes its text against the file system's root instead of the current
    // directory, and puts each highlighted entry in place of what was typed.
    completer_->setWidget(nameField_);
    QAbstractItemView* list = completer_->popup();
    list->installEventFilter(this);
    // A press outside the list is handed on from here; Qt must not deliver it a second time.
    list->setAttribute(Qt::WA_NoMouseReplay);

    QStringList filters;
    for (const auto& format : formats)
        filters << QStringLiteral("*.") + format.first.toLower();
    setCompleterFilters(filters);

    formatButton_ = new FormatButton(this, formats);
    formatButton_->setFixedHeight(22);
    layout->addWidget(formatButton_, 0, Qt::AlignLeft | Qt::AlignVCenter);

    connect(nameField_, &QLineEdit::editingFinished, this, &FileNameAndFormatWidget::nameFieldEditingFinished);
    connect(nameField_, &QLineEdit::textEdited, this, &FileNameAndFormatWidget::nameFieldEdited);
    connect(nameField_, &QLineEdit::returnPressed, this, &FileNameAndFormatWidget::returnPressed);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &FileNameAndFormatWidget::setFileName);
    connect(directoryModel_, &QFileSystemModel::directoryLoaded, this, &FileNameAndFormatWidget::folderRead);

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
    // An empty name lists the current directory itself, and a name ending in a
    // separator the folder it names.
    const bool endsInSeparator = text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
    if ((text.isEmpty() || endsInSeparator) && !prefix.endsWith(QDir::separator()))
        prefix += QDir::separator();
    completer_->setCompletionPrefix(prefix);
    // The model reads a folder only when asked, and in the background: the folder whose
    // entries complete the name is asked for here, and the list opens once it is read.
    const QString path = QDir::fromNativeSeparators(prefix);
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = cut > 0 ? path.left(cut) : QStringLiteral("/");
    directoryModel_->setRootPath(folder);
    awaitedFolder_.clear();
    if (!isVisible())
        return;
    completer_->complete();
    if (!completer_->popup()->isVisible())
        awaitedFolder_ = folder;
}

void FileNameAndFormatWidget::folderRead(const QString& folder)
{
    if (folder != awaitedFolder_)
        return;
    awaitedFolder_.clear();
    if (nameField_->hasFocus())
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
        keepName();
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
    keepName();
    emit directoryChanged(resolved.absoluteDir().path());
    if (nameField_->text().isEmpty())
        updateCompletionPrefix(QString());
}

void FileNameAndFormatWidget::ensureFilenameValid()
{
    // Taking a name apart twice would take more off it ("my.logo.eps" gives "my.logo", then "my").
    if (nameSettled_ && nameField_->text() == settledName_)
        return;
    setFileName(nameField_->text());
}

void FileNameAndFormatWidget::keepName()
{
    nameSettled_ = true;
    settledName_ = nameField_->text();
    // The list served the name being typed. A folder read from now on (the file a save
    // has just written there) must not open it over the box: neither our wait for the
    // folder nor the completer's own, which reopens a list it found empty once the
    // folder under its prefix is read again, outlives the typing. An open list keeps
    // its prefix: the entry chosen in it is still to be taken.
    awaitedFolder_.clear();
    if (!completer_->popup()->isVisible())
        completer_->setCompletionPrefix(QString());
}

void FileNameAndFormatWidget::nameFieldEditingFinished()
{
    // The completion list opening under the field sends the field a focus-out, but the
    // focus stays there: the user is still typing, and the name is not taken apart yet.
    if (nameField_->hasFocus() && QApplication::activePopupWidget() == completer_->popup())
        return;
    ensureFilenameValid();
}

void FileNameAndFormatWidget::nameFieldEdited(const QString& text)
{
    nameSettled_ = false;
    updateCompletionPrefix(text);
}

bool FileNameAndFormatWidget::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* list = completer_->popup();
    if (watched != list)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (!list->rect().contains(press->position().toPoint())) {
            forwardPressOutsideList(press);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return picks an entry only when the user chose one with the arrow keys; the
        // entry the list merely scrolled to is not a choice. Otherwise Return closes the
        // list and is the field's own.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !list->selectionModel()->hasSelection()) {
            list->hide();
            QCoreApplication::sendEvent(nameField_, key);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void FileNameAndFormatWidget::forwardPressOutsideList(QMouseEvent* press)
{
    const QPointF global = press->globalPosition();
    completer_->popup()->hide();
    QWidget* target = QApplication::widgetAt(global.toPoint());
    if (!target)
        return;
    // As a press of its own would: the focus first, to the first widget up the chain that takes it on a click.
    for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    // Through the window, as the window system's press goes: the window then also sends
    // the coming release to the widget pressed.
    QWindow* window = target->window()->windowHandle();
    if (!window)
        return;
    const QPointF local = window->mapFromGlobal(global.toPoint());
    QMouseEvent forwarded(QEvent::MouseButtonPress, local, local, global, press->button(), press->buttons(),
                          press->modifiers(), press->pointingDevice());
    QCoreApplication::sendEvent(window, &forwarded);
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
