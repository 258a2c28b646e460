#pragma once
// The modal dialogs the main window opens: the file and folder choosers, the text
// input, every message box it builds and its own dialogs (the language choice). The
// window asks through this class so that tests can answer in place of the user (a
// subclass that returns scripted answers and never blocks). The default answers by
// running the real dialogs. GUI thread only.

#include <QString>
#include <QStringList>

class QDialog;
class QMessageBox;
class QWidget;

class LuQtDialogs {
public:
    virtual ~LuQtDialogs() = default;

    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter);
    virtual QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter);
    virtual QString existingDirectory(QWidget* parent, const QString& title, const QString& folder);
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                 const QString& filter);
    virtual QString text(QWidget* parent, const QString& title, const QString& label, const QString& proposal,
                         bool* accepted);
    // Runs a prepared box modally; the caller reads the clicked button from the box.
    virtual void runMessageBox(QMessageBox* box);
    // Runs a prepared dialog modally; answers its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog* dialog);
};
