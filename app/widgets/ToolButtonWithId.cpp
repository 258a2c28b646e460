/*
 * Relays the button's clicked signal as clickedWithId, carrying the id fixed at construction.
 */
#include "ToolButtonWithId.h"

ToolButtonWithId::ToolButtonWithId(QWidget* parent, int id)
    : CustomToolButton(parent)
    , id_(id)
{
    connect(this, &QPushButton::clicked, this, &ToolButtonWithId::repeatClickWithId);
}

void ToolButtonWithId::repeatClickWithId()
{
    emit clickedWithId(id_);
}
