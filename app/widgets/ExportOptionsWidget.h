// The collapsible "Export Options" box: three drop-downs, one per export mode of
// the vector writers (shape stacking, stroking, DXF curve handling). An item's
// value is its position in its drop-down, and equals the mode value it stands for.
// A choice goes straight to the model's mode setter; the box shows the model's
// modes back whenever the model announces a change, through the silent setters, so
// several boxes over one model follow each other without echoing into the model.
// The box shows the model's modes from construction on. The EPS compatibility mode
// has no control here. The model is not owned and must outlive the box. Keys that
// reach the box itself stop here. GUI thread only.
#pragma once

#include "ToggleGroupBox.h"

class CustomMenuButton;
class MainModel;

class ExportOptionsWidget : public ToggleGroupBox {
  Q_OBJECT
public:
  ExportOptionsWidget(QWidget* parent, MainModel* model);

  CustomMenuButton* shapeModeButton() const { return shapeModeButton_; }
  CustomMenuButton* strokingModeButton() const { return strokingModeButton_; }
  CustomMenuButton* dxfModeButton() const { return dxfModeButton_; }

public slots:
  void updateExporterSettingsView();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  MainModel* model_;
  CustomMenuButton* shapeModeButton_ = nullptr;
  CustomMenuButton* strokingModeButton_ = nullptr;
  CustomMenuButton* dxfModeButton_ = nullptr;
};
