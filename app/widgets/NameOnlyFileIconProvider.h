// The icons and type texts of the file and folder dialogs and of the file-name
// completer, decided from the kind of entry (folder or not) and its name alone. Qt's
// own provider asks the MIME database, which reads a file's first bytes when the name
// says nothing: on a special file (/proc/kmsg, a FIFO) that read never returns, and
// the dialog, then the whole window, waits for good. Nothing here opens a file.
//
// One instance serves the whole run and is never destroyed, so that a dialog's or a
// completer's background file-information thread can never outlive it. The icons are
// made once, in the GUI thread, before anyone asks for them.
#pragma once

#include <QFileIconProvider>

class NameOnlyFileIconProvider : public QFileIconProvider
{
public:
    // Call first from the GUI thread.
    static NameOnlyFileIconProvider* instance();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    NameOnlyFileIconProvider();

    QIcon folderIcon_;
    QIcon fileIcon_;
};
