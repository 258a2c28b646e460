// One row of the recent-images box: the thumbnail in a link frame on the left, the
// file's path as a text link above its details ("WxH, size") on the right. The row
// highlights as a whole: entering it highlights both links, leaving it clears both,
// and a click anywhere inside it (or on either link) emits clickedWithId with the
// row's id. Its owner refreshes the texts and the thumbnail through the accessors.
#pragma once

#include <QFrame>
#include <QPixmap>

class LabelLink;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class MostRecentFileLineItem : public QFrame
{
    Q_OBJECT
public:
    MostRecentFileLineItem(const QString& name, const QString& details, const QPixmap& thumbnail, int id,
                           QWidget* parent);

    int id() const { return id_; }
    LabelLink* nameLink() const { return nameLink_; }
    QLabel* detailsLabel() const { return detailsLabel_; }
    LabelLink* thumbnailLink() const { return thumbnailLink_; }

    // The row shows another entry: name, details and thumbnail.
    void setEntry(const QString& name, const QString& details, const QPixmap& thumbnail);

signals:
    void clickedWithId(int id);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int id_;
    QHBoxLayout* rowLayout_;
    QVBoxLayout* textLayout_;
    LabelLink* nameLink_;
    QLabel* detailsLabel_;
    LabelLink* thumbnailLink_;
};
