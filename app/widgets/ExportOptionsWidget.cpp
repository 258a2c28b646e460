#include "ExportOptionsWidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "AcceptOnlyKeyHandler.h"
#include "CustomMenuButton.h"
#include "MainModel.h"
#include "VectorRenderThread.h"

namespace {

// The width of a drop-down's text.
constexpr int kRowWidth = 275;

}  // namespace

ExportOptionsWidget::ExportOptionsWidget(QWidget* parent, MainModel* model)
    : ToggleGroupBox(tr("Export Options"), parent), model_(model) {
  auto* form = new QFormLayout;
  form->setHorizontalSpacing(10);
  form->setVerticalSpacing(3);
  // Each label above its drop-down: beside it, the side bar's width would leave the
  // choices' texts too little room to be read.
  form->setRowWrapPolicy(QFormLayout::WrapAllRows);
  contentLayout()->addLayout(form, 1);

  using Items = QList<CustomMenuButton::Item>;
  struct Row {
    QString label;
    Items items;
    CustomMenuButton** button;
    void (MainModel::*setter)(int);
  };
  const QList<Row> rows{
      {tr("Shape mode:"),
       {{tr("Stack shapes on top of each other"), 0},
        {tr("Place shapes in cut-outs in shapes below"), 1},
        {tr("Place shapes in cut-outs and group by color"), 2}},
       &shapeModeButton_,
       &MainModel::setCakeStackMode},
      {tr("Stroking mode:"),
       {{tr("Stroke shape boundaries"), 0}, {tr("Do not stroke shape boundaries"), 1}},
       &strokingModeButton_,
       &MainModel::setShapeStrokingMode},
      {tr("DXF mode:"),
       {{tr("Lines and spline curves"), 0},
        {tr("Lines only, convert splines to fewer lines (smaller file)"), 1},
        {tr("Lines only, convert splines to more lines (larger file)"), 2}},
       &dxfModeButton_,
       &MainModel::setDxfMode},
  };

  // With the labels above them, the drop-downs' texts have the whole row width.
  QList<QLabel*> labels;
  for (const Row& row : rows) labels.append(new QLabel(row.label, this));
  for (int i = 0; i < rows.size(); ++i) {
    auto* button = new CustomMenuButton(this, rows[i].items, kRowWidth);
    *rows[i].button = button;
    form->addRow(labels[i], button);
    connect(button, &CustomMenuButton::indexChanged, model_, rows[i].setter);
  }

  connect(model_, &MainModel::exporterSettingsChanged, this, &ExportOptionsWidget::updateExporterSettingsView);
  // Start from the model's modes rather than the first items, which would show
  // modes other than those the next save uses until the model next announces one.
  updateExporterSettingsView();
}

void ExportOptionsWidget::updateExporterSettingsView() {
  shapeModeButton_->setSelectedIndexNoSignal(model_->cakeStackMode());
  strokingModeButton_->setSelectedIndexNoSignal(model_->shapeStrokingMode());
  dxfModeButton_->setSelectedIndexNoSignal(model_->dxfMode());
}

void ExportOptionsWidget::keyPressEvent(QKeyEvent* event) { AcceptOnlyKeyHandler::handle(event); }

void ExportOptionsWidget::keyReleaseEvent(QKeyEvent* event) { AcceptOnlyKeyHandler::handle(event); }
