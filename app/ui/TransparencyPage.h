#pragma once
// The Transparency page's own parts: the "Change Custom Color" box with the chooser of
// the custom flatten colour, below the page's three choices. The chooser samples
// colours through the image view's flatten eye-dropper; the colour it takes tints the
// custom choice's icon and, when that choice is taken, flattens the image to it. While
// the mouse is over a choice the image previews that choice's colour. On the page the
// chooser shows the model's flatten colour; leaving the page ends its eye-dropper.
// The box is made as a child of the page and added to its column. GUI thread only;
// the box and its controls are owned by the page.

#include "ColorDialogRunner.h"
#include "WizardTypes.h"

#include <QColor>
#include <QObject>

class CustomFlattenColorWidget;
class LuMainView;
class MainModel;
class QVBoxLayout;
class WizardPage;

class TransparencyPage : public QObject
{
    Q_OBJECT
public:
    TransparencyPage(WizardPage* page, QVBoxLayout* column, MainModel* model, LuMainView* view,
                     ColorDialogRunner runDialog);

    // The wizard shows page p.
    void follow(WizardPageIdType p);

public slots:
    void setCustomColor(QColor color);

private:
    void previewChoice(int choice, bool entered);

    WizardPage* page_;
    MainModel* model_;
    CustomFlattenColorWidget* flattenColorWidget_ = nullptr;
};
