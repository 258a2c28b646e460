#pragma once
// The modal dialogs the main window opens: the file and folder choosers, the text
// input, every message box it builds and its own dialogs (the language choice). The
// window asks through this class so that tests can answer in place of the user (a
// subclass that returns scripted answers and never blocks). The default answers by
// running the real dialogs. Its file and folder dialogs are Qt's own, with icons and
// types told from names only (NameOnlyFileIconProvider), so that a folder such as /proc
// never makes them read a special file and hang. GUI thread only.

#include <QString>
#include <QStringList>

class QDialog;
class QMessageBox;
class QWidget;

class LuQtDialogs
{
public:
    virtual ~LuQtDialogs() = default;

    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
    virtual QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter);
    virtual QString existingDirectory(QWidget* parent, const QString& title, const QString& folder);
    // selectedFilter, when given, receives the filter (file type) chosen in the dialog;
    // when it is not empty on the way in, the dialog opens on that filter.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                 const QString& filter, QString* selectedFilter = nullptr);
    virtual QString text(QWidget* parent, const QString& title, const QString& label, const QString& proposal,
                         bool* accepted);
    // Runs a prepared box modally; the caller reads the clicked button from the box.
    virtual void runMessageBox(QMessageBox* box);
    // Runs a prepared dialog modally; answers its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog* dialog);
};
