#pragma once
// The column of boxes that a side-bar panel of the advanced pages is made of, and the
// wrapped explanation labels inside its boxes.
#include <QString>

class CustomGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

class PanelColumn
{
public:
    // Lays the panel out as a column without margins, as tall as its boxes and gaps:
    // the page's spare height goes below the panel, not between its boxes.
    explicit PanelColumn(QWidget* panel);

    QVBoxLayout* layout() const { return column_; }
    // A box with the title at the column's end, followed by a gap of 6.
    CustomGroupBox* addBox(const QString& title);

private:
    QWidget* panel_;
    QVBoxLayout* column_;
};

QLabel* wrappedLabel(const QString& text, QWidget* parent);
