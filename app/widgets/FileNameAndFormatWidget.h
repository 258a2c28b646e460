// A file-name field with path completion, its "Filename:" caption and a format
// button. The field holds a base name only: leaving it (or Return) resolves what
// was typed against the current directory; a known format extension at its end
// selects that format and is taken off, and a folder part is announced through
// directoryChanged() (the owner moves its folder field there and hands the folder
// back through setCurrentDirectory). ".." announces the parent folder and empties
// the field. A name is taken apart once: the text it leaves in the field (or a text
// the owner keeps, keepName()) stays as it is until the user edits it.
//
// The completer lists the current directory's folders and the files of the button's
// formats in a list under the field; what is typed stays in the field as typed (the
// list opening takes nothing from it, and a highlighted entry does not replace it).
// Choosing an entry (click, or Return on an entry chosen with the arrow keys) takes
// that path apart; Return without a chosen entry closes the list and is the field's
// Return. A click outside the open list closes it and still reaches what it was
// aimed at, so one click on a button beside the field presses it.
// GUI thread only; keys that reach the frame stop here.
#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QStringList>

class FormatButton;
class QCompleter;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QMouseEvent;

class FileNameAndFormatWidget : public QFrame
{
    Q_OBJECT
public:
    FileNameAndFormatWidget(QWidget* parent, const QList<QPair<QString, QString>>& formats);

    QString fileName() const;
    QString extension() const;
    QString currentDirectory() const { return currentDirectory_; }
    QLineEdit* nameField() const { return nameField_; }
    FormatButton* formatButton() const { return formatButton_; }
    QCompleter* completer() const { return completer_; }
    QFileSystemModel* directoryModel() const { return directoryModel_; }

signals:
    void directoryChanged(const QString& directory);
    void returnPressed();

public slots:
    void setCompleterFilters(const QStringList& filters);
    void updateCompletionPrefix(const QString& text);
    void resetToDefaults();
    void setCurrentDirectory(const QString& directory);
    void setFileName(const QString& fileName);
    void setFieldWidth(int width);
    void trySetExtension(const QString& extension);
    // Takes apart the text in the field, unless it was taken apart or kept already.
    void ensureFilenameValid();
    // The text in the field stays as it is (leaving the field does not take it apart)
    // until the user edits it: a name the owner refused keeps the box as it was.
    void keepName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void nameFieldEditingFinished();
    void nameFieldEdited(const QString& text);
    void folderRead(const QString& folder);

private:
    // The press that closes the completion list, handed on to the widget under it.
    void forwardPressOutsideList(QMouseEvent* press);

    QLineEdit* nameField_;
    QLabel* captionLabel_;
    FormatButton* formatButton_;
    QString currentDirectory_;
    QCompleter* completer_;
    QFileSystemModel* directoryModel_;
    // The field's text as last taken apart or kept, until the user types.
    bool nameSettled_ = false;
    QString settledName_;
    // The folder being read for a completion list that could not open yet.
    QString awaitedFolder_;
};
