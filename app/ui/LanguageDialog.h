#pragma once
// LanguageDialog: the choice of the interface language among English, French, German,
// Italian and Spanish (ids 0 to 4, the codes the start-up reads from "Language"/"code").
// The heading, the language names, the restart note and the two buttons are written
// in all five languages and never translated, so that a user who cannot read the
// current language still finds the choice. The dialog only shows and reports the
// choice; the main window stores it and restarts the interface (LuQt::showLanguageDialog).
// The main window creates it once and reuses it; the checked language stays what the
// user left until setCurrentLanguageId is called again. GUI thread only.

#include <QDialog>

class CustomRadioGroup;
class QPushButton;

class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    // The width the dialog keeps unless its heading needs more.
    static constexpr int kWidth = 300;

    explicit LanguageDialog(QWidget* parent);

    // The id of the checked language, -1 when none is checked.
    int currentLanguageId() const;

    CustomRadioGroup* languageGroup() const { return languageGroup_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void setCurrentLanguageId(int id);
    // The Ok button takes the keyboard focus, as when the dialog pops up.
    void resetFocus();

private:
    CustomRadioGroup* languageGroup_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
