/*
 * Builds the title label and one radio button per label into the layout picked by the arrangement
 * number, registering each button in one exclusive QButtonGroup through addRadio(). The group and
 * the title label are members, while the buttons and layouts are children of the frame. The
 * group's idClicked is forwarded as buttonChanged, and setCheckedId() moves or clears the check
 * without going through that signal.
 */
#include "CustomRadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

CustomRadioGroup::CustomRadioGroup(QWidget* parent, const QString& title, const QStringList& labels, int arrangement,
                                   const QList<int>& ids)
    : QFrame(parent)
    , group_(this)
    , titleLabel_(title, this)
{
    const int n = static_cast<int>(labels.size());
    switch (arrangement) {
    case TitleInRow:
    case TitleAboveRow: {
        rowLayout_ = new QHBoxLayout;
        rowLayout_->setContentsMargins(0, 0, 0, 0);
        rowLayout_->setSpacing(0);
        // TitleInRow puts the title at the start of the row; TitleAboveRow indents the row by 25
        // px instead and stacks the title above it further down.
        if (arrangement == TitleInRow) {
            rowLayout_->addWidget(&titleLabel_);
            rowLayout_->addSpacing(10);
        } else {
            rowLayout_->addSpacing(25);
        }
        for (int i = 0; i < n; ++i) {
            rowLayout_->addWidget(addRadio(labels[i], i, ids));
            // Buttons are 10 px apart; the stretch after the last one keeps the row packed to the
            // left.
            if (i + 1 < n)
                rowLayout_->addSpacing(10);
            else
                rowLayout_->addStretch();
        }
        if (arrangement == TitleAboveRow) {
            // Only TitleAboveRow needs the outer column, with the row nested in it. The row was
            // made without a parent so that either branch can adopt it.
            columnLayout_ = new QVBoxLayout(this);
            columnLayout_->setContentsMargins(0, 0, 0, 0);
            columnLayout_->setSpacing(4);
            columnLayout_->addWidget(&titleLabel_);
            columnLayout_->addLayout(rowLayout_);
        } else {
            setLayout(rowLayout_);
        }
        break;
    }
    case Column: {
        columnLayout_ = new QVBoxLayout(this);
        columnLayout_->setContentsMargins(0, 0, 0, 0);
        columnLayout_->setSpacing(0);
        columnLayout_->addWidget(&titleLabel_);
        columnLayout_->addSpacing(3);
        for (int i = 0; i < n; ++i) {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            row->addSpacing(25);
            row->addWidget(addRadio(labels[i], i, ids));
            if (i + 1 < n)
                row->addSpacing(10);
            else
                row->addStretch();
            columnLayout_->addLayout(row);
        }
        break;
    }
    case Grid: {
        gridLayout_ = new QGridLayout(this);
        gridLayout_->setContentsMargins(0, 0, 0, 0);
        gridLayout_->setSpacing(0);
        gridLayout_->addWidget(&titleLabel_, 0, 0, 1, 2, Qt::AlignLeft);
        gridLayout_->addItem(new QSpacerItem(5, 3, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0, 1, 2);
        for (int i = 0; i < n; ++i) {
            // Rows 0 and 1 hold the title and a spacer, so buttons start at row 2, two per row: i
            // = 2 lands at row 3, column 1, and i = 3 at row 3, column 3.
            const int row = i / 2 + 2;
            const bool even = i % 2 == 0;
            if (even)
                gridLayout_->addItem(new QSpacerItem(25, 5, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
            gridLayout_->addWidget(addRadio(labels[i], i, ids), row, 2 * (i % 2) + 1);
            // After an even button, a 15 px gap in column 2 that does not ask for extra width;
            // after an odd one, an expanding spacer in column 4 takes the leftover width.
            gridLayout_->addItem(even ? new QSpacerItem(15, 5, QSizePolicy::Minimum, QSizePolicy::Expanding)
                                      : new QSpacerItem(15, 5, QSizePolicy::Expanding, QSizePolicy::Minimum),
                                 row, 2 * (i % 2) + 2);
        }
        break;
    }
    // An unknown arrangement adds no layout and no buttons, so buttons() stays empty.
    default: break;
    }
    connect(&group_, &QButtonGroup::idClicked, this, &CustomRadioGroup::buttonChanged);
}

QRadioButton* CustomRadioGroup::addRadio(const QString& label, int position, const QList<int>& ids)
{
    auto* button = new QRadioButton(label, this);
    // With ids given, a position past the end of the list gets 0 from value(), so a short list
    // gives the extra buttons id 0.
    const int id = ids.isEmpty() ? position : ids.value(position);
    group_.addButton(button, id);
    buttons_.append(button);
    return button;
}

void CustomRadioGroup::setCheckedId(int id)
{
    // Covers a repeated id, and also -1 when nothing is checked.
    if (id == group_.checkedId())
        return;
    // Any negative id means clearing the check.
    if (id >= 0) {
        // An id with no button is ignored. Checking a button unchecks the previous one, because
        // the group is exclusive.
        if (QAbstractButton* b = group_.button(id))
            b->setChecked(true);
        return;
    }
    // An exclusive group will not let its last checked button go unchecked.
    if (QAbstractButton* checked = group_.checkedButton()) {
        group_.setExclusive(false);
        checked->setChecked(false);
        group_.setExclusive(true);
    }
}
