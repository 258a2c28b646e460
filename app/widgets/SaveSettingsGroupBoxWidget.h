// The "Name:" field with a Save button that stores the current advanced settings
// under a name (addOrOverwriteMruAdvSettings, which the window connects to the
// model's slot of that name). Saving under a name that is already saved asks first, and No sends nothing
// and keeps the typed name. Save is enabled exactly while the field holds a name.
// initializeName(), called by the window after every model reset, proposes "Settings N", the smallest N whose name
// is not saved yet (exact comparison); after a save the field is left empty.
//
// The overwrite question runs through the runner the owner installs (the main window
// passes its dialogs; tests answer in place of the user); without one it runs
// modally. The list of names is not owned and must outlive the box.
// GUI thread only.
#pragma once

#include <QFrame>
#include <QMessageBox>

#include <functional>

class CustomToolButton;
class MostRecentItemList;
class QLineEdit;

class SaveSettingsGroupBoxWidget : public QFrame
{
    Q_OBJECT
public:
    using MessageBoxRunner = std::function<void(QMessageBox*)>;

    SaveSettingsGroupBoxWidget(QWidget* parent, MostRecentItemList* names);

    void setMessageBoxRunner(MessageBoxRunner runner) { runner_ = std::move(runner); }

    QLineEdit* nameField() const { return nameField_; }
    CustomToolButton* saveButton() const { return saveButton_; }

signals:
    void addOrOverwriteMruAdvSettings(QString name);

public slots:
    void onSaveButtonClicked();
    void initializeName();

private slots:
    void checkNewName();

private:
    QLineEdit* nameField_;
    CustomToolButton* saveButton_;
    MostRecentItemList* names_;
    MessageBoxRunner runner_;
};
