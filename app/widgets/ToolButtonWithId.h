// A side-bar push button that reports its row: a click emits clickedWithId with the
// id it was given. Used for the per-row buttons of the recent-folders box.
#pragma once

#include "CustomToolButton.h"

class ToolButtonWithId : public CustomToolButton
{
    Q_OBJECT
public:
    ToolButtonWithId(QWidget* parent, int id);

    int id() const { return id_; }

signals:
    void clickedWithId(int id);

public slots:
    void repeatClickWithId();

private:
    int id_;
};
