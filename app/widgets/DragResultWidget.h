// The "Drag and Drop" box of the export pages: a picture of a vector file that the
// user drags into another program, or double-clicks to open the result in the
// desktop's default viewer, in the format chosen on the box's own format button.
//
// Either gesture first asks the program (saveTemporaryFile; the window connects it to
// the model) to write the result to a fresh file in the run's private temporary
// folder, named after the loaded image; the box never writes files itself. Only when
// the writer reports that exactly this file was written
// (saveCompleted with its name and true) is it offered: the drag starts then, as a
// file URL (text/uri-list), provided the left button is still held; the double click
// opens it through the platform's shell. A failed, cancelled or dropped write offers
// nothing and leaves the box idle again. While a drag runs, "Minimize on drag" asks
// the window to get out of the way (hideApp) and to come back afterwards, and
// dragEvent lets the window refuse the box's own drop.
//
// A name is never one that exists already. When the box is destroyed it removes the
// files it wrote that nobody has changed since (same size, time and contents); any
// other file is left alone.
//
// The drag itself and the button state are reached through functions the owner may
// replace (tests do; the default runs QDrag::exec and asks the application). The
// loaded image's name is read through a function the owner gives. GUI thread only.
#pragma once

#include "CustomGroupBox.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include <functional>

class FormatButton;
class MouseEventLabel;
class QCheckBox;
class QDrag;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QSettings;
class QVBoxLayout;

class DragResultWidget : public CustomGroupBox
{
    Q_OBJECT
public:
    // The state bits: a drag waits for its file or runs; open the file once written; a
    // write was asked for and has not been reported yet.
    enum StateFlag { Dragging = 1, OpenWhenWritten = 2, WritePending = 4 };
    using DragRunner = std::function<Qt::DropAction(QDrag*)>;
    using ButtonState = std::function<bool()>;
    // The loaded image's name; an empty one names the files "result".
    using ImageNameSource = std::function<QString()>;

    DragResultWidget(QWidget* parent, ImageNameSource imageName);
    ~DragResultWidget() override;

    // Chooses the next temporary path and remembers it; empty when the run's private
    // folder cannot be made.
    QString makeTemporaryFileName();

    // Top-level keys prefix + "extension" and prefix + "minimize_on_drag".
    void saveSettings(QSettings& store, const QString& prefix) const;
    void loadSettings(QSettings& store, const QString& prefix);
    // The first format, "Minimize on drag" checked.
    void resetToDefaults();

    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }
    void setButtonState(ButtonState leftButtonHeld) { leftButtonHeld_ = std::move(leftButtonHeld); }

    int stateFlags() const { return stateFlags_; }
    QString temporaryFileName() const { return temporaryFileName_; }
    const QStringList& temporaryFiles() const { return temporaryFiles_; }
    MouseEventLabel* pictureLabel() const { return pictureLabel_; }
    FormatButton* formatButton() const { return formatButton_; }
    QLabel* hintLabel() const { return hintLabel_; }
    QCheckBox* minimizeBox() const { return minimizeBox_; }

signals:
    void dragEvent(bool started);
    void saveTemporaryFile(const QString& filename);
    void hideApp(bool hide);

public slots:
    // The writer's report on one written (or failed) file; other files are not this box's.
    void saveCompleted(const QString& fileName, bool succeeded);

private slots:
    void mouseDoubleClicked(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    // Runs the drag of the written file while the left button is still held.
    void startDrag();

protected:
    // Keeps the wrapped hint whole: the box has a fixed height, taken from the hint's
    // height at its real width. Keeps the picture at least as wide as its text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kPictureWidth = 66;
    static constexpr int kPictureHeight = 80;

    // What the box wrote, to tell at exit whether someone changed it since.
    struct WrittenFile
    {
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest;
    };
    static WrittenFile identify(const QString& path);
    // Asks for the file; the gesture continues in saveCompleted.
    void requestWrite(int flags);
    void becomeIdle();

    QHBoxLayout* rowLayout_;
    QVBoxLayout* columnLayout_;
    MouseEventLabel* pictureLabel_;
    FormatButton* formatButton_;
    QLabel* hintLabel_;
    QCheckBox* minimizeBox_;
    QPixmap dragPixmap_;
    ImageNameSource imageName_;
    QPoint pressPosition_;
    int stateFlags_ = 0;
    QString temporaryFileName_;
    QStringList temporaryFiles_;
    QHash<QString, WrittenFile> writtenFiles_;
    DragRunner dragRunner_;
    ButtonState leftButtonHeld_;
};
