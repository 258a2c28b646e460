// One page of the wizard side bar: a title bar with a help button, a
// description, and a column of choice buttons (one per choice of the page's
// record) followed by the page's own widgets. updateButtons() marks the
// choices that stand for the current and recommended settings, by the rules
// of each page, from the state that markStateSource() supplies. The page owns
// no model: the help button asks for the help panel through helpOpenChanged()
// and follows it through setHelpButtonChecked(); choice clicks and hovers go
// out as choiceClicked() and choiceHovered(). Keys pressed on the page stop
// here.
#pragma once

#include <QFrame>
#include <QList>
#include <functional>

#include "WizardMarkState.h"
#include "WizardTypes.h"

class QLabel;
class QVBoxLayout;
class CustomHelpWidget;
class CustomToolButton;
class WizardButton;
struct WizardPageContent;

class WizardPage : public QFrame
{
    Q_OBJECT
public:
    using MarkStateSource = std::function<WizardMarkState()>;

    // A negative bottom stretch adds none.
    WizardPage(QWidget* parent, WizardPageIdType pageId, CustomHelpWidget* helpPanel, const QString& helpFile,
               int bottomStretch);

    // Title, description (hidden when empty) and one choice button per choice.
    void setContent(const WizardPageContent& content);
    WizardButton* addChoice(const QString& text, const QString& icon);

    void setMarkStateSource(MarkStateSource source) { markStateSource_ = std::move(source); }

    WizardPageIdType pageId() const { return pageId_; }
    QString helpFile() const { return helpFile_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* descriptionLabel() const { return descriptionLabel_; }
    QVBoxLayout* choiceLayout() const { return choiceLayout_; }
    CustomToolButton* helpButton() const { return helpButton_; }
    const QList<WizardButton*>& buttons() const { return buttons_; }

    void setSelectedButton(int i);
    void setRecommendedButton(int i);
    void clearSelectedButtons();
    void clearRecommendedButtons();

signals:
    void choiceClicked(int index);
    void choiceHovered(int index, bool entered);
    void helpOpenChanged(bool open);

public slots:
    void updateButtons();
    void toggleHelp(bool open);
    void seekHelp();
    void setHelpButtonChecked(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void markAll(int i, bool recommended);
    void clearAll(bool recommended);

    QVBoxLayout* mainLayout_;
    QVBoxLayout* choiceLayout_;
    QLabel* titleLabel_;
    QLabel* descriptionLabel_;
    QList<WizardButton*> buttons_;
    CustomToolButton* helpButton_;
    WizardPageIdType pageId_;
    CustomHelpWidget* helpPanel_;
    QString helpFile_;
    MarkStateSource markStateSource_;
};
