/*
 * Builds Qt's file, text and message dialogs for the window's questions and runs each one modally.
 * Each file dialog is made on the stack and prepared alike, so it takes its icons and types from
 * names only. A cancelled dialog gives an empty list, or an empty string from the single-answer
 * calls. Saving also hands the chosen filter back to the caller.
 */
#include "LuQtDialogs.h"

#include "NameOnlyFileIconProvider.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Qt's own dialog (the platform's may sniff file contents, out of our hands), with
// icons and types from names only.
void prepare(QFileDialog& dialog, QFileDialog::FileMode mode)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(NameOnlyFileIconProvider::instance());
    dialog.setFileMode(mode);
}

QStringList run(QFileDialog& dialog)
{
    // exec() blocks until the dialog closes; any result but Accepted counts as a cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

QString LuQtDialogs::openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    prepare(dialog, QFileDialog::ExistingFile);
    // value(0) on an empty list gives an empty QString, so a cancel returns "".
    return run(dialog).value(0);
}

QStringList LuQtDialogs::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    prepare(dialog, QFileDialog::ExistingFiles);
    return run(dialog);
}

QString LuQtDialogs::existingDirectory(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder);
    prepare(dialog, QFileDialog::Directory);
    // In Directory mode this hides plain files, leaving folders only.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog).value(0);
}

QString LuQtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                  const QString& filter, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, proposedName, filter);
    prepare(dialog, QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // With no filter given, the dialog keeps its first filter selected.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const QString answer = run(dialog).value(0);
    if (selectedFilter)
        *selectedFilter = answer.isEmpty() ? QString() : dialog.selectedNameFilter();
    return answer;
}

QString LuQtDialogs::text(QWidget* parent, const QString& title, const QString& label, const QString& proposal,
                          bool* accepted)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposal, accepted);
}

void LuQtDialogs::runMessageBox(QMessageBox* box)
{
    box->exec();
}

int LuQtDialogs::runDialog(QDialog* dialog)
{
    return dialog->exec();
}
