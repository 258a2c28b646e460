#include "WizardPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "AcceptOnlyKeyHandler.h"
#include "CustomHelpWidget.h"
#include "CustomToolButton.h"
#include "WizardButton.h"
#include "WizardPageContent.h"

namespace {

// Between the help button and the right end of the title bar.
constexpr int kHelpButtonGap = 10;

} // namespace

WizardPage::WizardPage(QWidget* parent, WizardPageIdType pageId, CustomHelpWidget* helpPanel, const QString& helpFile,
                       int bottomStretch)
    : QFrame(parent)
    , pageId_(pageId)
    , helpPanel_(helpPanel)
    , helpFile_(helpFile)
{
    setObjectName(QStringLiteral("wizard_page"));

    titleLabel_ = new QLabel(tr("Page Title"), this);
    titleLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    titleLabel_->setObjectName(QStringLiteral("wizard_page_title_label"));
    // The help button sits over the title's right end, in a row that shares the title's
    // cell. A title too long for the rest of the bar wraps before the button: the label
    // keeps the button's room free of text.
    titleLabel_->setWordWrap(true);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->addStretch(1);

    // A translation that leaves "Help" blank gets an icon-only button.
    const QString helpText = tr("Help") + QStringLiteral(" ");
    if (helpText == QStringLiteral("  ")) {
        helpButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/question_mark.png")), this);
        helpButton_->setCheckable(true);
        titleRow->addWidget(helpButton_);
    } else {
        helpButton_ =
            new CustomToolButton(QStringLiteral(":/Resources/question_mark.png"), helpText, titleRow, true, this);
    }
    titleRow->addSpacing(kHelpButtonGap);
    // The button sits inside the title's border and padding, which the style sheet gives
    // the label as contents margins, beside the title's first line.
    titleLabel_->ensurePolished();
    const QMargins inset = titleLabel_->contentsMargins();
    titleRow->setContentsMargins(0, inset.top(), inset.right(), 0);
    titleRow->setAlignment(helpButton_, Qt::AlignRight | Qt::AlignTop);
    // Between the end of the title's text and the button, two blanks of the title's
    // font: a title that fills its line still stands clear of the button.
    const int textGap = titleLabel_->fontMetrics().horizontalAdvance(QStringLiteral("  "));
    const int helpRoom = helpButton_->sizeHint().width() + kHelpButtonGap + textGap;
    titleLabel_->setContentsMargins(inset + QMargins(0, 0, helpRoom, 0));
    auto* titleBar = new QGridLayout;
    titleBar->setContentsMargins(0, 0, 0, 0);
    titleBar->addWidget(titleLabel_, 0, 0);
    titleBar->addLayout(titleRow, 0, 0);

    descriptionLabel_ = new QLabel(tr("Please select the best option:"), this);
    descriptionLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    descriptionLabel_->setWordWrap(true);

    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->addLayout(titleBar);
    mainLayout_->addWidget(descriptionLabel_);
    choiceLayout_ = new QVBoxLayout;
    choiceLayout_->setSpacing(3);
    mainLayout_->addLayout(choiceLayout_, 1);
    if (bottomStretch >= 0)
        mainLayout_->addStretch(bottomStretch);

    connect(helpButton_, &QPushButton::clicked, this, &WizardPage::toggleHelp);
}

void WizardPage::setContent(const WizardPageContent& content)
{
    titleLabel_->setText(content.title);
    if (content.description.isEmpty()) {
        descriptionLabel_->hide();
    } else {
        descriptionLabel_->setText(content.description);
        descriptionLabel_->show();
    }
    for (const WizardChoice& choice : content.choices)
        addChoice(choice.text, choice.icon);
}

WizardButton* WizardPage::addChoice(const QString& text, const QString& icon)
{
    auto* button = new WizardButton(this, WizardChoice{text, icon}, static_cast<int>(buttons_.size()));
    buttons_.append(button);
    choiceLayout_->addWidget(button, 0);
    connect(button, &WizardButton::clickedWithButtonId, this, &WizardPage::choiceClicked);
    connect(button, &WizardButton::hoveredWithButtonId, this, &WizardPage::choiceHovered);
    return button;
}

void WizardPage::seekHelp()
{
    if (!helpFile_.isEmpty() && helpPanel_)
        helpPanel_->showPage(helpFile_);
}

void WizardPage::toggleHelp(bool open)
{
    if (open)
        seekHelp();
    helpButton_->setChecked(open);
    emit helpOpenChanged(open);
}

void WizardPage::setHelpButtonChecked(bool checked)
{
    helpButton_->setChecked(checked);
}

void WizardPage::updateButtons()
{
    const WizardMarkState s = markStateSource_ ? markStateSource_() : WizardMarkState{};
    if (s.helpOpen)
        seekHelp();
    helpButton_->setChecked(s.helpOpen);
    emit helpOpenChanged(s.helpOpen);

    // Pages whose choices stand for a setting mark the current and the recommended one.
    switch (pageId_) {
    case WizardPageIdType::LoadImage:
    case WizardPageIdType::PaletteSelection:
        clearRecommendedButtons();
        clearSelectedButtons();
        break;
    case WizardPageIdType::WizardMode:
        clearRecommendedButtons();
        setSelectedButton(int(s.useAdvanced ? WizardModeChoice::Advanced : WizardModeChoice::Basic));
        break;
    case WizardPageIdType::ImageType:
        setRecommendedButton(s.recommendedCategory);
        setSelectedButton(s.category);
        break;
    case WizardPageIdType::Transparency:
        setRecommendedButton(s.recommendedFlattenMode);
        setSelectedButton(s.flattenMode);
        break;
    case WizardPageIdType::OutputDetail:
    case WizardPageIdType::InputQualityBlended:
    case WizardPageIdType::InputQualityFlat:
        clearRecommendedButtons();
        setSelectedButton(s.quality);
        break;
    case WizardPageIdType::ColorMode:
        clearRecommendedButtons();
        setSelectedButton(s.paletteMode);
        break;
    default: break;
    }
}

void WizardPage::markAll(int i, bool recommended)
{
    for (WizardButton* b : buttons_) {
        b->setSelectedState(recommended ? b->recommendedLabel() : b->selectedLabel(),
                            b->index() == i ? WbSelectionStateType::Marked : WbSelectionStateType::Unmarked,
                            recommended);
    }
}

void WizardPage::clearAll(bool recommended)
{
    for (WizardButton* b : buttons_)
        b->setSelectedState(recommended ? b->recommendedLabel() : b->selectedLabel(), WbSelectionStateType::Cleared,
                            recommended);
}

void WizardPage::setSelectedButton(int i)
{
    markAll(i, false);
}
void WizardPage::setRecommendedButton(int i)
{
    markAll(i, true);
}
void WizardPage::clearSelectedButtons()
{
    clearAll(false);
}
void WizardPage::clearRecommendedButtons()
{
    clearAll(true);
}

void WizardPage::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
void WizardPage::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
