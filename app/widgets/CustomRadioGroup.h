// A titled group of radio buttons in one of four arrangements: 0 title and
// buttons in one row, 1 title above an indented row, 2 title above one
// indented button per row, 3 title above a two-column grid. buttonChanged()
// fires on user clicks only (also on the already checked button) and carries
// the button's id; setCheckedId() emits nothing.
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QStringList>

class QRadioButton;
class QHBoxLayout;
class QVBoxLayout;
class QGridLayout;

class CustomRadioGroup : public QFrame
{
    Q_OBJECT
public:
    enum Arrangement { TitleInRow = 0, TitleAboveRow = 1, Column = 2, Grid = 3 };

    // `ids`, when given, holds one id per label; otherwise the ids are the label
    // positions.
    CustomRadioGroup(QWidget* parent, const QString& title, const QStringList& labels, int arrangement,
                     const QList<int>& ids = {});

    int checkedId() const { return group_.checkedId(); }
    void setCheckedId(int id);
    const QList<QRadioButton*>& buttons() const { return buttons_; }
    QLabel* titleLabel() { return &titleLabel_; }

signals:
    void buttonChanged(int id);

private:
    QRadioButton* addRadio(const QString& label, int position, const QList<int>& ids);

    QButtonGroup group_;
    QList<QRadioButton*> buttons_;
    QLabel titleLabel_;
    QHBoxLayout* rowLayout_ = nullptr;
    QVBoxLayout* columnLayout_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
};
