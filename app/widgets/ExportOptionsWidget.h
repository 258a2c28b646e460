// The collapsible "Export Options" box: three drop-downs, one per export mode of
// the vector writers (shape stacking, stroking, DXF curve handling). An item's
// value is its position in its drop-down, and equals the mode value it stands for.
// A choice goes out as shapeModeChosen, strokingModeChosen or dxfModeChosen (the
// window connects them to the model's mode setters); setModes() shows the modes the
// owner feeds back without a signal, so several boxes over one model follow each
// other without echoing into the model. The EPS compatibility mode has no control
// here. Keys that reach the box itself stop here. GUI thread only.
#pragma once

#include "ToggleGroupBox.h"

class CustomMenuButton;

class ExportOptionsWidget : public ToggleGroupBox
{
    Q_OBJECT
public:
    explicit ExportOptionsWidget(QWidget* parent);

    CustomMenuButton* shapeModeButton() const { return shapeModeButton_; }
    CustomMenuButton* strokingModeButton() const { return strokingModeButton_; }
    CustomMenuButton* dxfModeButton() const { return dxfModeButton_; }

signals:
    void shapeModeChosen(int mode);
    void strokingModeChosen(int mode);
    void dxfModeChosen(int mode);

public slots:
    // Shows the three modes, emitting nothing.
    void setModes(int shapeMode, int strokingMode, int dxfMode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    CustomMenuButton* shapeModeButton_ = nullptr;
    CustomMenuButton* strokingModeButton_ = nullptr;
    CustomMenuButton* dxfModeButton_ = nullptr;
};
