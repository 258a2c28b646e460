/*
 * Sets up QPushButtons as compact tool buttons. Every constructor fixes the height at 22 px and
 * turns off keyboard focus; they differ in icon, text, width and whether the button stretches
 * across its row.
 */
#include "CustomToolButton.h"

#include <QBoxLayout>

CustomToolButton::CustomToolButton(const QIcon& icon, QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(22);
    // Icon-only buttons are also fixed in width: 26 px around an 18 px icon.
    setFixedWidth(26);
    setIconSize(QSize(18, 18));
    setIcon(icon);
}

CustomToolButton::CustomToolButton(QWidget* parent)
    : QPushButton(parent)
{
    // No icon, text or width is set here; arrowButton() in the spinner sets them afterwards.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(22);
}

CustomToolButton::CustomToolButton(const QString& iconPath, const QString& text, QBoxLayout* layout, bool checkable,
                                   QWidget* parent)
    : QPushButton(parent)
{
    setUp(text, layout, checkable);
    setIcon(QIcon(iconPath));
}

CustomToolButton::CustomToolButton(const QString& text, QBoxLayout* layout, bool checkable, QWidget* parent)
    : QPushButton(parent)
{
    setUp(text, layout, checkable);
}

CustomToolButton::CustomToolButton(const QString& text, const QIcon& icon, QWidget* parent)
    : QPushButton(parent)
{
    setText(text);
    setCheckable(false);
    setFocusPolicy(Qt::NoFocus);
    setIcon(icon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(22);
    setIconSize(QSize(18, 18));
}

CustomToolButton::CustomToolButton(const QString& text, QWidget* parent)
    : QPushButton(parent)
{
    setText(text);
    setCheckable(false);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(22);
    setIconSize(QSize(18, 18));
}

void CustomToolButton::setUp(const QString& text, QBoxLayout* layout, bool checkable)
{
    setText(text);
    // Unlike the other constructors, these buttons expand to fill their row. Given a layout, they
    // add themselves to it; otherwise the caller has to place them.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(22);
    setIconSize(QSize(18, 18));
    setCheckable(checkable);
    setFocusPolicy(Qt::NoFocus);
    if (layout)
        layout->addWidget(this);
}
