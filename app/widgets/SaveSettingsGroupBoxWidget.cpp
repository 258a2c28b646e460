/*
 * A name field and a Save button whose slots check the name against the shared list of saved names
 * before emitting it. The button's enabled state follows the text through checkNewName, which runs
 * at construction, on every edit and after each save or refusal. Overwriting an existing name asks
 * first, through the installed runner or a modal box.
 */
#include "SaveSettingsGroupBoxWidget.h"

#include "CustomToolButton.h"
#include "MostRecentItemList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

SaveSettingsGroupBoxWidget::SaveSettingsGroupBoxWidget(QWidget* parent, MostRecentItemList* names)
    : QFrame(parent)
    , names_(names)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(tr("Name: "), this), 0, Qt::AlignLeft);
    nameField_ = new QLineEdit(this);
    layout->addWidget(nameField_, 1);
    // Focus given to the frame passes on to the field, so the owner can focus the box and type at
    // once.
    setFocusProxy(nameField_);
    saveButton_ = new CustomToolButton(tr("Save"), this);
    saveButton_->setMinimumWidth(60);
    saveButton_->setFixedHeight(20);
    layout->addWidget(saveButton_, 0, Qt::AlignHCenter);

    connect(saveButton_, &QPushButton::clicked, this, &SaveSettingsGroupBoxWidget::onSaveButtonClicked);
    connect(nameField_, &QLineEdit::returnPressed, this, &SaveSettingsGroupBoxWidget::onSaveButtonClicked);
    connect(nameField_, &QLineEdit::textChanged, this, &SaveSettingsGroupBoxWidget::checkNewName);
    // Sets the button's first state; the empty starting text never fires textChanged.
    checkNewName();
}

void SaveSettingsGroupBoxWidget::checkNewName()
{
    saveButton_->setEnabled(!nameField_->text().isEmpty());
}

void SaveSettingsGroupBoxWidget::initializeName()
{
    // The proposal is in the program's language; once saved it is the user's name.
    const auto proposal = [](int i) { return tr("Settings %1").arg(i); };
    int i = 1;
    // Counts up from 1 past every proposal already saved: with "Settings 1" and "Settings 2" in
    // the list, the field gets "Settings 3".
    while (names_->items.contains(proposal(i)))
        ++i;
    nameField_->setText(proposal(i));
}

void SaveSettingsGroupBoxWidget::onSaveButtonClicked()
{
    const QString name = nameField_->text();
    // Return in an empty field reaches this slot even while Save is disabled, so the empty case is
    // checked again here.
    if (name.isEmpty())
        return;
    if (names_->items.contains(name)) {
        QMessageBox box(QMessageBox::Question, tr("Overwrite Settings"),
                        tr("Do you want to overwrite the previous '%1' settings?").arg(name),
                        QMessageBox::Yes | QMessageBox::No);
        if (runner_)
            runner_(&box);
        else
            box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // A box closed without any button clicked counts as No.
        if (!clicked || box.standardButton(clicked) != QMessageBox::Yes) {
            checkNewName();
            return;
        }
    }
    emit addOrOverwriteMruAdvSettings(name);
    // Emptying the field disables Save until a new name is typed.
    nameField_->clear();
    checkNewName();
}
