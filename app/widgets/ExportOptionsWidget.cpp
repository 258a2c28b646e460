/*
 * Builds the collapsible export-options box from a table of three rows. Each row pairs a caption,
 * the drop-down's items, the member that receives the created button, and the signal that a choice
 * re-emits. The constructor fills all three button members, so setModes relies on construction
 * having finished. A choice travels from the button's indexChanged straight to the row's signal,
 * while setModes sets all three indices through the no-signal setter.
 */
#include "ExportOptionsWidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "AcceptOnlyKeyHandler.h"
#include "CustomMenuButton.h"

namespace {

// The width of a drop-down's text.
constexpr int kRowWidth = 275;

} // namespace

ExportOptionsWidget::ExportOptionsWidget(QWidget* parent)
    : ToggleGroupBox(tr("Export Options"), parent)
{
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(3);
    // Each label above its drop-down: beside it, the side bar's width would leave the
    // choices' texts too little room to be read.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    contentLayout()->addLayout(form, 1);

    using Items = QList<CustomMenuButton::Item>;
    // One drop-down per row: `button` points at the member to fill and `chosen` at the signal its
    // indexChanged drives. Adding a mode means adding a row here and a member and signal in the
    // header.
    struct Row
    {
        QString label;
        Items items;
        CustomMenuButton** button;
        void (ExportOptionsWidget::*chosen)(int);
    };
    const QList<Row> rows{
        {tr("Shape mode:"),
         {{tr("Stack shapes on top of each other"), 0},
          {tr("Place shapes in cut-outs in shapes below"), 1},
          {tr("Place shapes in cut-outs and group by color"), 2}},
         &shapeModeButton_,
         &ExportOptionsWidget::shapeModeChosen},
        {tr("Stroking mode:"),
         {{tr("Stroke shape boundaries"), 0}, {tr("Do not stroke shape boundaries"), 1}},
         &strokingModeButton_,
         &ExportOptionsWidget::strokingModeChosen},
        {tr("DXF mode:"),
         {{tr("Lines and spline curves"), 0},
          {tr("Lines only, convert splines to fewer lines (smaller file)"), 1},
          {tr("Lines only, convert splines to more lines (larger file)"), 2}},
         &dxfModeButton_,
         &ExportOptionsWidget::dxfModeChosen},
    };

    // With the labels above them, the drop-downs' texts have the whole row width.
    QList<QLabel*> labels;
    for (const Row& row : rows)
        labels.append(new QLabel(row.label, this));
    for (int i = 0; i < rows.size(); ++i) {
        // kRowWidth is passed to each drop-down as the width of its text.
        auto* button = new CustomMenuButton(this, rows[i].items, kRowWidth);
        *rows[i].button = button;
        form->addRow(labels[i], button);
        // The index is relayed unchanged as the mode, which holds only because each row's item
        // values run 0, 1, 2 in order.
        connect(button, &CustomMenuButton::indexChanged, this, rows[i].chosen);
    }
}

// Dereferences all three buttons, which the constructor has always created by then.
void ExportOptionsWidget::setModes(int shapeMode, int strokingMode, int dxfMode)
{
    shapeModeButton_->setSelectedIndexNoSignal(shapeMode);
    strokingModeButton_->setSelectedIndexNoSignal(strokingMode);
    dxfModeButton_->setSelectedIndexNoSignal(dxfMode);
}

void ExportOptionsWidget::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

void ExportOptionsWidget::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
