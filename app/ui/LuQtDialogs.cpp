#include "LuQtDialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QString LuQtDialogs::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                  const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QStringList LuQtDialogs::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

QString LuQtDialogs::existingDirectory(QWidget* parent, const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

QString LuQtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                  const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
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
