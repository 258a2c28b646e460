#include "DragResultWidget.h"

#include "ExportFormats.h"
#include "FormatButton.h"
#include "MouseEventLabel.h"
#include "PlatformServices.h"
#include "SettingsKeysBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

DragResultWidget::DragResultWidget(QWidget* parent, ImageNameSource imageName)
    : CustomGroupBox(tr("Drag and Drop"), parent)
    , imageName_(std::move(imageName))
{
    pictureLabel_ =
        new MouseEventLabel(QStringLiteral("<div><center>") + tr("Drag me") + QStringLiteral("</center></div>"), this);
    // The picture's size, wider where a language's text needs it (the picture stays
    // centred above the text); the width follows the text once the style sheet has set
    // the font (eventFilter).
    pictureLabel_->setFixedHeight(kPictureHeight);
    pictureLabel_->setMinimumWidth(kPictureWidth);
    pictureLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pictureLabel_->installEventFilter(this);
    pictureLabel_->setStyleSheet(
        QStringLiteral("QLabel { background-image: url(:/Resources/vectorgfx.png); background-repeat: no-repeat; "
                       "background-position: top center; border: 1px solid #8f8f91; padding-top: 56px; "
                       "padding-left: 2px; padding-right: 2px; }QLabel:disabled { background-image: "
                       "url(:/Resources/vectorgfx_disabled.png); }"));
    dragPixmap_ = QPixmap(QStringLiteral(":/Resources/vectorgfx_icon.png"));

    // One message, so that a language breaks its lines where its words allow; the
    // no-break space keeps "or" with the words before it when the label wraps.
    hintLabel_ = new QLabel(
        tr("Drag the result to another application,\u00a0or\ndouble-click to open in default viewer."), this);
    hintLabel_->setWordWrap(true);
    hintLabel_->installEventFilter(this);
    formatButton_ = new FormatButton(this, vectorExportFormats());
    minimizeBox_ = new QCheckBox(tr("Minimize on drag"), this);

    rowLayout_ = new QHBoxLayout;
    columnLayout_ = new QVBoxLayout;
    rowLayout_->addWidget(pictureLabel_, 0, Qt::AlignTop);
    columnLayout_->addWidget(formatButton_);
    columnLayout_->addWidget(hintLabel_);
    columnLayout_->addWidget(minimizeBox_);
    rowLayout_->addLayout(columnLayout_);
    layout_->addLayout(rowLayout_);

    connect(pictureLabel_, &MouseEventLabel::mouseDoubleClicked, this, &DragResultWidget::mouseDoubleClicked);
    connect(pictureLabel_, &MouseEventLabel::mouseMoved, this, &DragResultWidget::mouseMoved);
    connect(pictureLabel_, &MouseEventLabel::mousePressed, this, &DragResultWidget::mousePressed);
    connect(pictureLabel_, &MouseEventLabel::mouseReleased, this, &DragResultWidget::mouseReleased);

    dragRunner_ = [](QDrag* drag) { return drag->exec(Qt::CopyAction); };
    leftButtonHeld_ = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
}

bool DragResultWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pictureLabel_ && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)) {
        // A minimum of the text's width, so that a narrow box shortens the hint beside it
        // rather than the text under the picture.
        pictureLabel_->setMinimumWidth(kPictureWidth);
        pictureLabel_->setMinimumWidth(std::max(kPictureWidth, pictureLabel_->sizeHint().width()));
    }
    if (watched == hintLabel_ && event->type() == QEvent::Resize) {
        const int height = hintLabel_->heightForWidth(hintLabel_->width());
        if (height > 0 && height != hintLabel_->minimumHeight())
            hintLabel_->setMinimumHeight(height);
    }
    return CustomGroupBox::eventFilter(watched, event);
}

DragResultWidget::~DragResultWidget()
{
    // Only what this box wrote and nobody has touched since: a file another program
    // changed, or one that was never written by us, stays.
    for (auto it = writtenFiles_.constBegin(); it != writtenFiles_.constEnd(); ++it) {
        const WrittenFile now = identify(it.key());
        if (now.size == it->size && now.modified == it->modified && now.digest == it->digest)
            QFile::remove(it.key());
    }
}

DragResultWidget::WrittenFile DragResultWidget::identify(const QString& path)
{
    WrittenFile file;
    const QFileInfo info(path);
    if (!info.isFile())
        return file;
    QFile reader(path);
    if (!reader.open(QIODevice::ReadOnly))
        return file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&reader))
        return file;
    file.size = info.size();
    file.modified = info.lastModified();
    file.digest = hash.result();
    return file;
}

QString DragResultWidget::makeTemporaryFileName()
{
    const QString folder = privateTemporaryFolder();
    if (folder.isEmpty())
        return QString();
    QString base = imageName_ ? QFileInfo(imageName_()).baseName() : QString();
    if (base.isEmpty())
        base = QStringLiteral("result");
    const QString extension = QLatin1Char('.') + formatButton_->currentExtension();
    const QDir dir(folder);
    // The first free name: never a file that exists, nor one asked for already whose
    // write has not happened yet.
    QString candidate = dir.absoluteFilePath(base + extension);
    for (int i = 1; QFileInfo::exists(candidate) || temporaryFiles_.contains(candidate); ++i)
        candidate = dir.absoluteFilePath(base + QString::number(i) + extension);
    temporaryFileName_ = candidate;
    temporaryFiles_.append(candidate);
    return candidate;
}

void DragResultWidget::mousePressed(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressPosition_ = event->position().toPoint();
}

void DragResultWidget::mouseReleased(QMouseEvent*)
{}

void DragResultWidget::mouseMoved(QMouseEvent* event)
{
    if (stateFlags_ != 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    requestWrite(Dragging | WritePending);
}

void DragResultWidget::mouseDoubleClicked(QMouseEvent*)
{
    if (stateFlags_ != 0)
        return;
    requestWrite(OpenWhenWritten | WritePending);
}

void DragResultWidget::requestWrite(int flags)
{
    const QString name = makeTemporaryFileName();
    if (name.isEmpty())
        return;
    stateFlags_ = flags;
    pictureLabel_->setCursor(Qt::BusyCursor);
    emit saveTemporaryFile(name);
}

void DragResultWidget::saveCompleted(const QString& fileName, bool succeeded)
{
    if (!(stateFlags_ & WritePending) || fileName != temporaryFileName_)
        return;
    stateFlags_ &= ~WritePending;
    if (!succeeded) {
        becomeIdle();
        return;
    }
    writtenFiles_.insert(fileName, identify(fileName));
    if (stateFlags_ & OpenWhenWritten) {
        becomeIdle();
        openWithShell(fileName);
        return;
    }
    // The drag runs its own event loop: it starts once the model has finished reporting
    // the save, never inside that report.
    QMetaObject::invokeMethod(this, &DragResultWidget::startDrag, Qt::QueuedConnection);
}

void DragResultWidget::startDrag()
{
    // The user may have let go while the file was written: then there is nothing to drag.
    if (!(stateFlags_ & Dragging) || !leftButtonHeld_ || !leftButtonHeld_()) {
        becomeIdle();
        return;
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(temporaryFileName_)});
    drag->setMimeData(data);
    if (!dragPixmap_.isNull())
        drag->setPixmap(dragPixmap_);
    pictureLabel_->unsetCursor();
    const bool minimize = minimizeBox_->isChecked();
    emit dragEvent(true);
    if (minimize)
        emit hideApp(true);
    dragRunner_(drag);
    emit dragEvent(false);
    if (minimize)
        emit hideApp(false);
    becomeIdle();
}

void DragResultWidget::becomeIdle()
{
    stateFlags_ = 0;
    pictureLabel_->unsetCursor();
}

void DragResultWidget::saveSettings(QSettings& store, const QString& prefix) const
{
    store.setValue(prefix + SettingsKeys::Boxes::extension, formatButton_->currentExtension());
    store.setValue(prefix + SettingsKeys::Boxes::minimizeOnDrag, minimizeBox_->isChecked());
}

void DragResultWidget::loadSettings(QSettings& store, const QString& prefix)
{
    formatButton_->trySetExtension(store.value(prefix + SettingsKeys::Boxes::extension, QString()).toString(), true);
    minimizeBox_->setChecked(
        store.value(prefix + SettingsKeys::Boxes::minimizeOnDrag, SettingsKeys::Boxes::minimizeOnDragDefault).toBool());
}

void DragResultWidget::resetToDefaults()
{
    formatButton_->resetToDefaults();
    minimizeBox_->setChecked(true);
}
