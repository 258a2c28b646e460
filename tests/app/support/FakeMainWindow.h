#pragma once
// A main window for model tests: answers every question from a script (first queued
// answer first; a default when the script runs out) and records every call, one line
// each, in the order made.

#include "MainWindowInterface.h"

#include <QList>
#include <QPair>
#include <QStringList>

class FakeMainWindow : public MainWindowInterface
{
public:
    // Scripted answers.
    QList<OverwriteAnswer> overwriteAnswers;              // default Cancel
    QList<QMessageBox::StandardButton> messageBoxAnswers; // default: the box's default button
    QList<QPair<QString, bool>> textAnswers;              // default: cancelled
    QStringList saveFileNames;                            // default: cancelled (empty)
    bool nextVisible = true;
    bool backVisible = true;
    bool skipReviewChecked = false;

    // What the model did and asked.
    mutable QStringList calls;
    int progressMinimum = -1;
    int progressMaximum = -1;

    void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& detailedText,
                        QMessageBox::StandardButtons buttons) override;
    void tryBrowsingForFile() override;
    void tryCopyFromClipboard() override;
    void tryAddBatchFiles() override;
    OverwriteAnswer askOverwrite(const QString& fileListText) override;
    void warnOnBitmapSaveWithFlatten() override;
    QMessageBox::StandardButton askMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) override;
    QString askText(const QString& title, const QString& label, const QString& proposal, bool* accepted) override;
    QString askSaveFileName(const QString& title, const QString& proposedName, const QString& filter) override;
    bool isNextButtonVisible() const override;
    bool isBackButtonVisible() const override;
    bool isSkipReviewChecked() const override;
    void setTaskProgressRange(int minimum, int maximum) override;
};
