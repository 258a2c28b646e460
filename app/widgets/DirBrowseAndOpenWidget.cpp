#include "DirBrowseAndOpenWidget.h"

#include "AcceptOnlyKeyHandler.h"
#include "CustomToolButton.h"
#include "MostRecentItemList.h"
#include "PlatformServices.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

// Keeps a drop-down menu inside its window: a menu that would open past the window's
// right edge (long folder names under a button at the side bar's edge) opens to the
// left instead, its right edge on the window's.
class MenuInsideWindow : public QObject
{
public:
    explicit MenuInsideWindow(QMenu* menu)
        : QObject(menu)
        , menu_(menu)
    {
        menu->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == menu_ && event->type() == QEvent::Show) {
            const QWidget* window = menu_->parentWidget() ? menu_->parentWidget()->window() : nullptr;
            if (window) {
                const int windowRight = window->mapToGlobal(QPoint(window->width(), 0)).x();
                const int windowLeft = window->mapToGlobal(QPoint(0, 0)).x();
                const QRect r = menu_->geometry();
                if (r.right() + 1 > windowRight)
                    menu_->move(std::max(windowLeft, windowRight - r.width()), r.top());
            }
        }
        return false;
    }

private:
    QMenu* menu_;
};

} // namespace

namespace {

// Room left between the elided path and the label's right edge.
constexpr int kLabelMargin = 5;

} // namespace

DirBrowseAndOpenWidget::DirBrowseAndOpenWidget(QWidget* parent, const QString& initialDirectory,
                                               const QString& buttonLabel, MostRecentItemList* recentDirectories)
    : QFrame(parent)
    , recentDirectories_(recentDirectories)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    directoryLabel_ = new QLabel(this);
    directoryLabel_->setObjectName(QStringLiteral("directory_browse_label"));
    directoryLabel_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    directoryLabel_->setFixedHeight(22);
    // The label shows an elided path, so its text must never hold the frame wide.
    directoryLabel_->setMinimumWidth(20);
    layout_->addWidget(directoryLabel_);
    layout_->addSpacing(1);

    openButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/open-folder.png")), this);
    openButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    openButton_->setFocusPolicy(Qt::NoFocus);
    openButton_->setFixedSize(22, 22);
    openButton_->setToolTip(tr("Open folder"));
    connect(openButton_, &QAbstractButton::clicked, this, &DirBrowseAndOpenWidget::openClicked);
    connect(openButton_, &QAbstractButton::clicked, this, &DirBrowseAndOpenWidget::openFolder);
    layout_->addWidget(openButton_);
    layout_->addSpacing(1);

    setDirectory(initialDirectory, true);

    browseButton_ = new QToolButton(this);
    browseButton_->setFocusPolicy(Qt::NoFocus);
    browseButton_->setText(buttonLabel);
    browseButton_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    browseButton_->setFixedHeight(22);
    browseButton_->setMinimumWidth(60);
    layout_->addWidget(browseButton_);

    browseMenu_ = new QMenu(tr("Browse"), this);
    new MenuInsideWindow(browseMenu_);
    if (recentDirectories_)
        connect(recentDirectories_, &MostRecentItemList::listChanged, this, &DirBrowseAndOpenWidget::updateMrsMenu);
    connect(browseMenu_, &QMenu::triggered, this, &DirBrowseAndOpenWidget::updateDirFromMrs);
    browseButton_->setMenu(browseMenu_);
    browseButton_->setPopupMode(QToolButton::InstantPopup);
    browseButton_->setObjectName(QStringLiteral("menu_tool_button"));
    // Filled now rather than at the list's next change, so the button never opens an empty menu.
    updateMrsMenu();
}

void DirBrowseAndOpenWidget::setDirectory(const QString& directory, bool emitSignal)
{
    // An empty name is the working directory, which exists.
    const QFileInfo info(directory.isEmpty() ? QDir::currentPath() : directory);
    if (info.isDir() && !info.canonicalFilePath().isEmpty())
        directory_ = QDir::toNativeSeparators(info.canonicalFilePath());
    else
        directory_ = QDir::toNativeSeparators(directory);
    if (recentDirectories_)
        recentDirectories_->addMruItem(directory_);
    updateLabel();
    if (emitSignal)
        emit directorySet(directory_);
}

void DirBrowseAndOpenWidget::setDirectory(const QString& directory)
{
    setDirectory(directory, true);
}

void DirBrowseAndOpenWidget::setDirectoryNoSignal(const QString& directory)
{
    setDirectory(directory, false);
}

void DirBrowseAndOpenWidget::resetToDefaults()
{
    setDirectory(QString(), true);
}

void DirBrowseAndOpenWidget::updateLabel()
{
    // The width the layout gives the label: from its cell's left edge to the next cell's.
    int width = directoryLabel_->width();
    const int labelIndex = layout_->indexOf(directoryLabel_);
    if (QLayoutItem* next = layout_->itemAt(labelIndex + 1); next && !next->geometry().isNull())
        width = next->geometry().left() - layout_->itemAt(labelIndex)->geometry().left();
    const int room = std::max(0, width - kLabelMargin);
    directoryLabel_->setText(directoryLabel_->fontMetrics().elidedText(directory_, Qt::ElideMiddle, room));
    directoryLabel_->setToolTip(directory_);
}

void DirBrowseAndOpenWidget::resizeEvent(QResizeEvent* event)
{
    setDirectory(directory_, true);
    QFrame::resizeEvent(event);
}

void DirBrowseAndOpenWidget::updateMrsMenu()
{
    // Choosing a recent folder rebuilds the menu from inside its own triggered signal, so the
    // old actions go later rather than at once.
    for (QAction* old : browseMenu_->actions()) {
        browseMenu_->removeAction(old);
        old->deleteLater();
    }
    browseAction_ = browseMenu_->addAction(tr("Browse folders..."));
    connect(browseAction_, &QAction::triggered, this, &DirBrowseAndOpenWidget::browseClicked);
    browseMenu_->addSeparator();
    if (!recentDirectories_)
        return;
    for (const QString& item : recentDirectories_->items) {
        // The folder travels in the action's data: its text may carry '&' or read like the browse entry.
        QString text = item;
        QAction* action = browseMenu_->addAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(item);
    }
}

void DirBrowseAndOpenWidget::updateDirFromMrs(QAction* action)
{
    if (!action || action == browseAction_ || !action->data().isValid())
        return;
    setDirectory(action->data().toString(), true);
}

void DirBrowseAndOpenWidget::openFolder()
{
    openWithShell(QDir::toNativeSeparators(directory_));
}

void DirBrowseAndOpenWidget::setButtonLabel(const QString& buttonLabel)
{
    browseButton_->setText(buttonLabel);
}

void DirBrowseAndOpenWidget::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

void DirBrowseAndOpenWidget::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
