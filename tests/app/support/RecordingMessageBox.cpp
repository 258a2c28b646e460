/*
 * Each call appends its arguments to messages, in call order; nothing is shown.
 */
#include "RecordingMessageBox.h"

void RecordingMessageBox::showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                         const QString& detailedText, QMessageBox::StandardButtons buttons)
{
    messages.append({icon, title, text, detailedText, buttons});
}
