#pragma once
// The shared message box of the main window, as the model layer sees it: one modal
// box with an icon, a title, a text, a detailed text and standard buttons; the answer
// is not returned. The main window implements it; tests give a recording fake.

#include <QMessageBox>
#include <QString>

class MessageBoxInterface {
public:
    virtual ~MessageBoxInterface() = default;
    virtual void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                const QString& detailedText, QMessageBox::StandardButtons buttons) = 0;
};
