// The push button behind every small button of the side bar. The style sheet
// selects it by class name (and by object names such as "center_text" and
// "wide_button_99"), so it stays a class of its own even though it adds no
// behaviour. Every constructor leaves the button without keyboard focus.
#pragma once

#include <QIcon>
#include <QPushButton>

class QBoxLayout;

class CustomToolButton : public QPushButton
{
    Q_OBJECT
public:
    // Icon only: 26 x 22, icon 18 x 18.
    CustomToolButton(const QIcon& icon, QWidget* parent);
    // Bare: fixed size policy, 22 high.
    explicit CustomToolButton(QWidget* parent);
    // Horizontally expanding, 22 high, icon loaded from a resource path; added
    // to `layout` when one is given.
    CustomToolButton(const QString& iconPath, const QString& text, QBoxLayout* layout, bool checkable, QWidget* parent);
    CustomToolButton(const QString& text, QBoxLayout* layout, bool checkable, QWidget* parent);
    // Fixed size, 22 high, not checkable.
    CustomToolButton(const QString& text, const QIcon& icon, QWidget* parent);
    CustomToolButton(const QString& text, QWidget* parent);

private:
    void setUp(const QString& text, QBoxLayout* layout, bool checkable);
};
