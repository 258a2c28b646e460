#pragma once
// A dialog runner for window tests that answers from scripts and records what it was
// asked; it never blocks. Dialogs it has no script for are dismissed as QuietDialogs
// dismisses them.
#include "QuietDialogs.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

class ScriptedDialogs : public QuietDialogs
{
public:
    // Every question in turn: "box:title|text" for a message box, "open:title" for the
    // open dialog.
    QStringList asked;
    // A message box clicks the button whose text (mnemonic aside) is the next of
    // buttonsToClick; once those run out it takes the answers in turn, then `otherwise`
    // (NoButton: the box is closed unanswered). Each box's title, text, parent and
    // default button are recorded.
    QStringList buttonsToClick;
    QList<QMessageBox::StandardButton> answers;
    QMessageBox::StandardButton otherwise = QMessageBox::NoButton;
    QStringList titles;
    QStringList texts;
    QWidget* lastBoxParent = nullptr;
    QMessageBox::StandardButton lastBoxDefault = QMessageBox::NoButton;
    // The open dialog takes the names in turn, then none.
    QStringList openNames;
    // The folder dialog takes the folders in turn, then none; each question is recorded
    // as "title|start folder".
    QStringList folders;
    QStringList askedFolders;
    // The text input is accepted with newName, and cancelled while it is empty.
    QString newName;
    // The save dialog takes saveNames in turn (an empty one is Cancel); once they run out
    // it answers saveName (the proposed name while it is empty). saveFilter is the chosen
    // file type. Each opening is recorded as "proposed name|file type it opened on".
    QString saveName;
    QString saveFilter;
    QStringList saveNames;
    QStringList askedSaves;

    void runMessageBox(QMessageBox* box) override
    {
        asked << QStringLiteral("box:") + box->windowTitle() + QStringLiteral("|") + box->text();
        titles << box->windowTitle();
        texts << box->text();
        lastBoxParent = box->parentWidget();
        lastBoxDefault = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        if (!buttonsToClick.isEmpty()) {
            const QString wanted = buttonsToClick.takeFirst().remove(QLatin1Char('&'));
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == wanted) {
                    button->click();
                    return;
                }
            }
            return;
        }
        const QMessageBox::StandardButton answer = answers.isEmpty() ? otherwise : answers.takeFirst();
        if (QAbstractButton* button = box->button(answer))
            button->click();
    }
    QString openFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        asked << QStringLiteral("open:") + title;
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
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
        askedSaves << proposedName + QStringLiteral("|") + (selectedFilter ? *selectedFilter : QString());
        if (selectedFilter)
            *selectedFilter = saveFilter;
        if (!saveNames.isEmpty())
            return saveNames.takeFirst();
        return saveName.isEmpty() ? proposedName : saveName;
    }
};
