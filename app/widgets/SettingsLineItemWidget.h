// One row of a saved-settings list: the settings name, elided in the middle to the
// room the row has (the full name in its tool tip), followed by up to two icon
// buttons. The row kind chooses the buttons: rename (id 0) and delete (id 1), play
// (id 3) and fast-forward (id 2), or fast-forward only. A button click emits
// buttonClickedWithIds with the row's full name and the button's id. The name is
// always shown as plain text. The dynamic property "is_even" (from the row index)
// lets the style sheet stripe the rows. GUI thread only.
#pragma once

#include <QFrame>
#include <QString>

class CustomToolButton;
class QButtonGroup;
class QLabel;

// The buttons of a saved-settings row: editing the saved entry, applying it and going
// on step by step or running all steps, or only running all steps (the batch page).
enum class SettingsRowKind { RenameAndDelete, PlayAndFastForward, FastForwardOnly };

class SettingsLineItemWidget : public QFrame
{
    Q_OBJECT
public:
    enum ButtonId { RenameButton = 0, DeleteButton = 1, FastForwardButton = 2, PlayButton = 3 };

    SettingsLineItemWidget(QWidget* parent, int rowIndex, const QString& name, SettingsRowKind rowKind);

    int rowIndex() const { return rowIndex_; }
    SettingsRowKind rowKind() const { return rowKind_; }
    const QString& name() const { return name_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QButtonGroup* buttonGroup() const { return buttonGroup_; }
    CustomToolButton* fastForwardButton() const { return fastForwardButton_; }
    CustomToolButton* playButton() const { return playButton_; }
    CustomToolButton* renameButton() const { return renameButton_; }
    CustomToolButton* deleteButton() const { return deleteButton_; }

signals:
    void buttonClickedWithIds(QString name, int button_code);

public slots:
    void buttonClicked(int code);
    void setLabelText(const QString& name);
    void setLabelToolTip(const QString& tool_tip);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CustomToolButton* addButton(const QString& iconPath, const QString& toolTip, int id);

    int rowIndex_;
    QString name_;
    QLabel* nameLabel_;
    QButtonGroup* buttonGroup_;
    CustomToolButton* fastForwardButton_ = nullptr;
    CustomToolButton* playButton_ = nullptr;
    CustomToolButton* renameButton_ = nullptr;
    CustomToolButton* deleteButton_ = nullptr;
    SettingsRowKind rowKind_;
};
