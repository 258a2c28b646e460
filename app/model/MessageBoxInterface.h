#pragma once
// MessageBoxInterface: how the model shows a message to the user. The main window
// implements it with its shared message box (run modally, the answer not returned);
// tests install a recording fake. Callers never hold a lock while calling it, since
// a modal box runs the event loop.

#include <QMessageBox>
#include <QString>

class MessageBoxInterface
{
public:
    virtual ~MessageBoxInterface() = default;
    virtual void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                const QString& detailedText, QMessageBox::StandardButtons buttons) = 0;
};
