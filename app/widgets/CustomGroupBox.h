// A titled group box with a column layout that owners fill; the style sheet
// draws its rounded frame through the object name "custom_groupbox".
#pragma once

#include <QGroupBox>

class QVBoxLayout;

class CustomGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    CustomGroupBox(const QString& title, QWidget* parent);

    QVBoxLayout* contentLayout() const { return layout_; }

protected:
    QVBoxLayout* layout_;
};
