#pragma once
// A dialog runner for window tests that answers from scripts and records what it was
// asked; it never blocks. Dialogs it has no script for are dismissed as QuietDialogs
// dismisses them.
#include "QuietDialogs.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class ScriptedDialogs : public QuietDialogs {
public:
    // Message boxes take the answers in turn, then `otherwise` (NoButton: the box is
    // closed unanswered); each box's title and text are recorded.
    QList<QMessageBox::StandardButton> answers;
    QMessageBox::StandardButton otherwise = QMessageBox::NoButton;
    QStringList titles;
    QStringList texts;
    // The folder dialog takes the folders in turn, then none; each question is recorded
    // as "title|start folder".
    QStringList folders;
    QStringList askedFolders;
    // The text input is accepted with newName, and cancelled while it is empty.
    QString newName;
    // The save dialog answers saveName (the proposed name while it is empty) with
    // saveFilter as the chosen file type.
    QString saveName;
    QString saveFilter;

    void runMessageBox(QMessageBox* box) override
    {
        titles << box->windowTitle();
        texts << box->text();
        const QMessageBox::StandardButton answer = answers.isEmpty() ? otherwise : answers.takeFirst();
        if (QAbstractButton* button = box->button(answer))
            button->click();
    }
    QString existingDirectory(QWidget*, const QString& title, const QString& folder) override
    {
        askedFolders << title + QStringLiteral("|") + folder;
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    QString text(QWidget*, const QString&, const QString&, const QString&, bool* accepted) override
    {
        *accepted = !newName.isEmpty();
        return newName;
    }
    QString saveFileName(QWidget*, const QString&, const QString& proposedName, const QString&,
                         QString* selectedFilter) override
    {
        if (selectedFilter)
            *selectedFilter = saveFilter;
        return saveName.isEmpty() ? proposedName : saveName;
    }
};
