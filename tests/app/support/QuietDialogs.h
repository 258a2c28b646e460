#pragma once
// Dialog runners for window tests that never block: every message box and dialog is
// dismissed, or the colour dialog answers a scripted colour.
#include "LuQtDialogs.h"

#include <QColor>
#include <QColorDialog>
#include <QDialog>

class QuietDialogs : public LuQtDialogs
{
public:
    void runMessageBox(QMessageBox*) override {}
    int runDialog(QDialog*) override { return QDialog::Rejected; }
};

// The colour dialog takes `answer` and is accepted while the answer is valid; with
// `acceptAsOpened` it is accepted as it opened, Ok without a change. `opened` keeps the
// colour the last colour dialog opened on.
class ColorAnsweringDialogs : public QuietDialogs
{
public:
    QColor answer;
    bool acceptAsOpened = false;
    QColor opened;
    int runDialog(QDialog* dialog) override
    {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        if (colors)
            opened = colors->currentColor();
        if (colors && acceptAsOpened)
            return QDialog::Accepted;
        if (!colors || !answer.isValid())
            return QDialog::Rejected;
        colors->setCurrentColor(answer);
        return QDialog::Accepted;
    }
};
