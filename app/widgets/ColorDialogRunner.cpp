#include "ColorDialogRunner.h"

#include <QColorDialog>

QColor askColorWithAlpha(QWidget* parent, const QColor& initial, const ColorDialogRunner& runner)
{
    QColorDialog dialog(parent);
    // The alpha channel first, so that the start colour keeps its alpha.
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setCurrentColor(initial);
    const int result = runner ? runner(&dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}
