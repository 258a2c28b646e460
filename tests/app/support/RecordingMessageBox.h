/*
 * A test reads messages afterwards, oldest first, each Message holding the icon, title, text,
 * detail and buttons exactly as they were passed.
 */
#pragma once
// A MessageBoxInterface that records every message instead of showing it.

#include "MessageBoxInterface.h"

#include <QList>

class RecordingMessageBox : public MessageBoxInterface
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString detailedText;
        QMessageBox::StandardButtons buttons;
    };

    void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& detailedText,
                        QMessageBox::StandardButtons buttons) override;

    // Never emptied by this class; a message shown twice appears twice.
    QList<Message> messages;
};
