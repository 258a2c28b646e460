/*
 * Builds one recent-file row. A square thumbnail link sits beside a column that holds the name
 * link over a details label, and both links carry the row's id. Highlight is copied both ways
 * between the two links, and entering or leaving the whole frame also sets it, so the pair always
 * lights together. Clicks on either link and a release inside the frame all end in the same
 * clickedWithId signal.
 */
#include "MostRecentFileLineItem.h"

#include "LabelLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Row height; the thumbnail link is a square of this same side, so the icon spans the full row
// height.
constexpr int kRowHeight = 34;

} // namespace

MostRecentFileLineItem::MostRecentFileLineItem(const QString& name, const QString& details, const QPixmap& thumbnail,
                                               int id, QWidget* parent)
    : QFrame(parent)
    , id_(id)
{
    setFixedHeight(kRowHeight);
    rowLayout_ = new QHBoxLayout(this);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(5);
    textLayout_ = new QVBoxLayout;
    textLayout_->setContentsMargins(0, 0, 0, 0);
    textLayout_->setSpacing(0);

    nameLink_ = new LabelLink(this, id, LabelLinkMode::Text);
    nameLink_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The path is elided to the room there is; it must never hold the row wide.
    nameLink_->setMinimumWidth(1);
    nameLink_->highlightOnHover = false;

    detailsLabel_ = new QLabel(this);
    detailsLabel_->setStyleSheet(QStringLiteral(".QLabel {margin-left: 5px}"));

    thumbnailLink_ = new LabelLink(this, id, LabelLinkMode::Icon);
    thumbnailLink_->setFixedSize(kRowHeight, kRowHeight);
    thumbnailLink_->setAlignment(Qt::AlignCenter);
    thumbnailLink_->highlightOnHover = false;

    // Both links forward their clicks as the row's own signal, so owners need to connect only to
    // the row.
    connect(nameLink_, &LabelLink::clickedWithId, this, &MostRecentFileLineItem::clickedWithId);
    connect(thumbnailLink_, &LabelLink::clickedWithId, this, &MostRecentFileLineItem::clickedWithId);
    // These four connections keep name and thumbnail lit together, whichever of the two the
    // pointer is over.
    connect(nameLink_, &LabelLink::highlighted, thumbnailLink_, &LabelLink::setHighlighted);
    connect(nameLink_, &LabelLink::unhighlighted, thumbnailLink_, &LabelLink::unsetHighlighted);
    connect(thumbnailLink_, &LabelLink::highlighted, nameLink_, &LabelLink::setHighlighted);
    connect(thumbnailLink_, &LabelLink::unhighlighted, nameLink_, &LabelLink::unsetHighlighted);

    rowLayout_->addWidget(thumbnailLink_);
    rowLayout_->addLayout(textLayout_);
    textLayout_->addWidget(nameLink_);
    textLayout_->addWidget(detailsLabel_);

    // The constructor fills the row through setEntry, the same path an owner takes to reuse the
    // row for another entry.
    setEntry(name, details, thumbnail);
    setCursor(Qt::PointingHandCursor);
}

void MostRecentFileLineItem::setEntry(const QString& name, const QString& details, const QPixmap& thumbnail)
{
    // The name goes into fullText, and updateText() then refreshes the shown text from it.
    nameLink_->fullText = name;
    nameLink_->updateText();
    detailsLabel_->setText(details);
    thumbnailLink_->setPixmap(thumbnail);
}

void MostRecentFileLineItem::enterEvent(QEnterEvent* event)
{
    // The base handler runs first, then both links are lit, so the row lights even when the
    // pointer enters over the details label, which is no link.
    QFrame::enterEvent(event);
    nameLink_->setHighlighted();
    thumbnailLink_->setHighlighted();
}

void MostRecentFileLineItem::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    nameLink_->unsetHighlighted();
    thumbnailLink_->unsetHighlighted();
}

void MostRecentFileLineItem::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // A release counts only inside the row's own rectangle: pressing on the row and dragging off
    // before releasing emits nothing.
    if (LabelLink::isInside(event->position(), size()))
        emit clickedWithId(id_);
}
