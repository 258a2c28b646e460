/*
 * Builds a fixed-size modal dialog with five languages as a radio grid, a restart note written in
 * each of them, and Ok and Cancel buttons that accept or reject it. The chosen language is read
 * and set as the group's checked id. resetFocus hands the focus to Ok. The dialog's size is worked
 * out once in the constructor from the polished layout, so the dialog is not resized afterwards to
 * fit its content.
 */
#include "LanguageDialog.h"

#include "CustomRadioGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

LanguageDialog::LanguageDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setModal(true);
    setWindowTitle(tr("Application Language"));

    auto* column = new QVBoxLayout(this);
    // Each language names itself, in every interface language; its position is its code.
    languageGroup_ = new CustomRadioGroup(
        this, QStringLiteral("<b>Language/Langue/Sprache/Lingua/Idioma:</b>"),
        QStringLiteral("English,Français,Deutsch,Italiano,Español").split(QLatin1Char(',')), CustomRadioGroup::Grid);
    column->addWidget(languageGroup_);
    column->addSpacing(10);

    auto* note = new QLabel(
        QStringLiteral("Please note that changing the language will cause the application to restart.\n\n"
                       "L'application redémarrera si vous changez la langue d'affichage.\n\n"
                       "Bitte beachten Sie, dass das Programm bei Änderung der Sprachauswahl neu startet.\n\n"
                       "Si fa presente che il cambiamento di lingua comporterà il riavvio dell'applicazione.\n\n"
                       "Por favor observe que cambiando el idioma causará que la aplicación se reinicie."),
        this);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(10);

    auto* row = new QHBoxLayout;
    row->addStretch();
    okButton_ = new QPushButton(QStringLiteral("Ok"), this);
    // Ok never takes focus by click or Tab, yet as the default button it answers Enter; resetFocus
    // still gives it focus directly.
    okButton_->setFocusPolicy(Qt::NoFocus);
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    row->addWidget(okButton_);
    row->addSpacing(5);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    row->addWidget(cancelButton_);
    column->addLayout(row);

    // Fixed size: 300 wide unless the heading needs more in the fonts at hand, and as
    // high as the wrapped note needs at that width (the fonts of the window's style
    // sheet count, hence the polish first).
    ensurePolished();
    const int width = std::max(kWidth, column->minimumSize().width());
    // The wrapped note gives the layout a height-for-width, so the height is what the note needs
    // at the chosen width; without one the size hint's height serves.
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(width) : sizeHint().height();
    setFixedSize(width, height);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

int LanguageDialog::currentLanguageId() const
{
    return languageGroup_->checkedId();
}

void LanguageDialog::setCurrentLanguageId(int id)
{
    languageGroup_->setCheckedId(id);
}

void LanguageDialog::resetFocus()
{
    okButton_->setFocus(Qt::PopupFocusReason);
}
