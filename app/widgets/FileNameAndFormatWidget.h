// A file-name field with path completion, its "Filename:" caption and a format
// button. The field holds a base name only: leaving it (or Return) resolves what
// was typed against the current directory; a known format extension at its end
// selects that format and is taken off, and a folder part is announced through
// directoryChanged() (the owner moves its folder field there and hands the folder
// back through setCurrentDirectory). ".." announces the parent folder and empties
// the field. The completer lists the current directory's folders and the files of
// the button's formats. GUI thread only; keys that reach the frame stop here.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void ensureFilenameValid();

private:
    QLineEdit* nameField_;
    QLabel* captionLabel_;
    FormatButton* formatButton_;
    QString currentDirectory_;
    QCompleter* completer_;
    QFileSystemModel* directoryModel_;
};
