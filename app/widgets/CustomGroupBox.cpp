/*
 * Gives the box a column layout for owners to fill, and the fixed vertical policy holds its height
 * at its contents' hint.
 */
#include "CustomGroupBox.h"

#include <QVBoxLayout>

CustomGroupBox::CustomGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    setObjectName(QStringLiteral("custom_groupbox"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(9, 15, 9, 6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}
