// One entry of the review page's troubleshooting list: a bold title above a
// column of action buttons. A click goes out as buttonClicked(item, id); the
// owner decides what the action does from the item's tag. An alert item
// (dynamic property "is_alert") is framed by the style sheet; the others end
// with a separator line.
#pragma once

#include <QFrame>
#include <QIcon>

class QButtonGroup;
class QLabel;
class QVBoxLayout;
class CustomHLine;

class TroubleShootingItem : public QFrame
{
    Q_OBJECT
public:
    TroubleShootingItem(int tag, const QString& title, const QString& toolTipText, bool alert, QWidget* parent);

    int tag() const { return tag_; }
    int alert() const { return alert_; }
    QString title() const { return title_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QButtonGroup* buttonGroup() const { return group_; }
    CustomHLine* separator() const { return separator_; }

    void addButton(int id, const QString& text, const QIcon& icon);
    void setButtonVisible(int id, bool visible);
    void setAlert(int alert);
    void setToolTipText(const QString& text);

signals:
    void buttonClicked(TroubleShootingItem* sender, int buttonId);

private slots:
    void relayButtonClicked(int id);

private:
    QString title_;
    QString toolTipText_;
    int alert_ = 0;
    int tag_;
    QVBoxLayout* layout_;
    QVBoxLayout* buttonColumn_;
    QLabel* titleLabel_;
    QButtonGroup* group_;
    CustomHLine* separator_ = nullptr;
};
