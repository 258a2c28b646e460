/*
 * Builds the side-bar panels' columns: a vertical layout on the panel, with no margins or spacing,
 * where each box added is followed by a 6-pixel gap.
 */
#include "PanelColumn.h"

#include "CustomGroupBox.h"

#include <QLabel>
#include <QVBoxLayout>

PanelColumn::PanelColumn(QWidget* panel)
    : panel_(panel)
    , column_(new QVBoxLayout(panel))
{
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

CustomGroupBox* PanelColumn::addBox(const QString& title)
{
    auto* box = new CustomGroupBox(title, panel_);
    column_->addWidget(box);
    // The gap follows every box, the last one too, so a column always ends 6 below its final box.
    column_->addSpacing(6);
    return box;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
