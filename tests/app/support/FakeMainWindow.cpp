/*
 * Implements a scripted main window for tests. Each method appends one line to calls, holding its
 * name, its arguments and, for questions, the answer given, so a test can compare the whole
 * sequence. Each question takes the next queued answer from its own list, or a fixed default when
 * that list is empty. The visibility and check queries return flags the test sets beforehand.
 */
#include "FakeMainWindow.h"

void FakeMainWindow::showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    const QString& detailedText, QMessageBox::StandardButtons buttons)
{
    // The icon and buttons are logged as integers. The strings go in brackets so that an empty
    // title or text still shows in the line.
    calls << QStringLiteral("showMessageBox %1 [%2] [%3] [%4] %5")
                 .arg(int(icon))
                 .arg(title, text, detailedText)
                 .arg(int(buttons));
}

void FakeMainWindow::tryBrowsingForFile()
{
    calls << QStringLiteral("tryBrowsingForFile");
}

void FakeMainWindow::tryCopyFromClipboard()
{
    calls << QStringLiteral("tryCopyFromClipboard");
}

void FakeMainWindow::tryAddBatchFiles()
{
    calls << QStringLiteral("tryAddBatchFiles");
}

OverwriteAnswer FakeMainWindow::askOverwrite(const QString& fileListText)
{
    // takeFirst consumes the answer, so successive calls walk the script. For example, queuing
    // [Yes, No] gives Yes, then No, then Cancel for every later call.
    const OverwriteAnswer answer = overwriteAnswers.isEmpty() ? OverwriteAnswer::Cancel : overwriteAnswers.takeFirst();
    calls << QStringLiteral("askOverwrite [%1] -> %2").arg(fileListText).arg(int(answer));
    return answer;
}

void FakeMainWindow::warnOnBitmapSaveWithFlatten()
{
    calls << QStringLiteral("warnOnBitmapSaveWithFlatten");
}

QMessageBox::StandardButton FakeMainWindow::askMessageBox(QMessageBox::Icon icon, const QString& title,
                                                          const QString& text, QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    // When the script is empty, the answer is the defaultButton the caller passed, not a fixed
    // value.
    const QMessageBox::StandardButton answer =
        messageBoxAnswers.isEmpty() ? defaultButton : messageBoxAnswers.takeFirst();
    calls << QStringLiteral("askMessageBox %1 [%2] [%3] %4 -> %5")
                 .arg(int(icon))
                 .arg(title, text)
                 .arg(int(buttons))
                 .arg(int(answer));
    return answer;
}

QString FakeMainWindow::askText(const QString& title, const QString& label, const QString& proposal, bool* accepted)
{
    // With an empty script the answer is an empty string that was not accepted.
    const QPair<QString, bool> answer = textAnswers.isEmpty() ? qMakePair(QString(), false) : textAnswers.takeFirst();
    // The accepted pointer may be null, and it is written only when given.
    if (accepted)
        *accepted = answer.second;
    calls << QStringLiteral("askText [%1] [%2] [%3] -> [%4] %5")
                 .arg(title, label, proposal, answer.first)
                 .arg(answer.second ? "accepted" : "cancelled");
    return answer.first;
}

QString FakeMainWindow::askSaveFileName(const QString& title, const QString& proposedName, const QString& filter)
{
    // An empty name stands for a cancelled dialog, as the header's default notes.
    const QString answer = saveFileNames.isEmpty() ? QString() : saveFileNames.takeFirst();
    calls << QStringLiteral("askSaveFileName [%1] [%2] [%3] -> [%4]").arg(title, proposedName, filter, answer);
    return answer;
}

bool FakeMainWindow::isNextButtonVisible() const
{
    // The method is const but can still log, because calls is mutable.
    calls << QStringLiteral("isNextButtonVisible");
    return nextVisible;
}

bool FakeMainWindow::isBackButtonVisible() const
{
    calls << QStringLiteral("isBackButtonVisible");
    return backVisible;
}

bool FakeMainWindow::isSkipReviewChecked() const
{
    calls << QStringLiteral("isSkipReviewChecked");
    return skipReviewChecked;
}

void FakeMainWindow::setTaskProgressRange(int minimum, int maximum)
{
    // The range is stored as well as logged, so a test can check the last values directly. Both
    // fields start at -1 before any call.
    progressMinimum = minimum;
    progressMaximum = maximum;
    calls << QStringLiteral("setTaskProgressRange %1 %2").arg(minimum).arg(maximum);
}
