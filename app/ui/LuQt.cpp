// The main window's construction: the central widget and its three columns, the status
// bar, one wizard page per page record, the control buttons, the connections to the
// model and the keyboard shortcuts. Each group of pages adds its own side-bar contents
// in a file of its own.
#include "LuQt.h"

#include "BatchModel.h"
#include "BatchSettingsForm.h"
#include "ContentManager.h"
#include "CustomHelpWidget.h"
#include "CustomProgressWidget.h"
#include "CustomToolButton.h"
#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "PlatformServices.h"
#include "Product.h"
#include "ReviewPage.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "VectorizationSettings.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WizardPageContent.h"
#include "WorkingPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The maker's home page, offered as a link in the status bar.
constexpr const char* kHomePage = "https://lumetra.example/";

} // namespace

QString LuQt::productTitle()
{
    return QString::fromLatin1(kApplicationName);
}

bool LuQt::isSkipReviewChecked() const
{
    return reviewPage_->skipBox()->isChecked();
}

QString LuQt::versionText()
{
    return QStringLiteral(LUAR_VERSION);
}

LuQt::LuQt(QWidget* parent, Qt::WindowFlags flags, bool openCommandLineImage, std::unique_ptr<LuQtDialogs> dialogs)
    : QMainWindow(parent, flags), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<LuQtDialogs>())
{
    model_ = std::make_unique<MainModel>(nullptr, this);
    if (objectName().isEmpty())
        setObjectName(productTitle());
    setWindowIcon(QIcon(QStringLiteral(":/Resources/luar.png")));

    centralWidget_ = new QWidget(this);
    centralWidget_->setObjectName(QStringLiteral("central_widget"));
    setCentralWidget(centralWidget_);
    centralWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    centralWidget_->setMinimumSize(kMinimumWidth, kMinimumHeight);

    setStyleSheet(buildStyleSheet());
    buildStatusBar();

    updateWindowTitle(QString());
    connect(model_.get(), &MainModel::updateWindowTitle, this, qOverload<QString>(&LuQt::updateWindowTitle));

    view_ = new LuMainView(centralWidget_, model_.get());
    // The view keeps its own minimum width, which its floating panels decide.
    view_->setMinimumHeight(LuMainView::kMinimumSide);
    connect(view_, &LuMainView::zoomChanged, this, &LuQt::updateZoomMessage);
    connect(view_, &LuMainView::minimumWidthChanged, this, &LuQt::updateCentralMinimumWidth);
    BatchModel* batch = model_->batchModel();
    connect(batch, &BatchModel::batchImageAdded, view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageAdded, view_, &LuMainView::setIsAcceptingBatchFileListEdits);
    connect(batch, &BatchModel::batchImageRemoved, view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageRemoved, batch, &BatchModel::renumberButtonIds);
    connect(batch, &BatchModel::batchImageRemoved, model_.get(), &MainModel::updateButtonStatus);

    helpPanel_ = new CustomHelpWidget(view_);
    helpPanel_->setObjectName(QStringLiteral("sidebar"));
    helpPanel_->setFocusPolicy(Qt::NoFocus);
    helpPanel_->setFixedWidth(kSideBarWidth);
    helpPanel_->setCursor(Qt::ArrowCursor);
    helpPanel_->hide();
    connect(model_.get(), &MainModel::helpVisibilityChanged, this, &LuQt::setHelpVisible);
    connect(helpPanel_, &CustomHelpWidget::closeRequested, model_.get(), &MainModel::setHelpClosed);

    pageStack_ = new QStackedWidget(centralWidget_);
    pageStack_->setObjectName(QStringLiteral("stack"));
    pageStack_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    sideFrame_ = new QFrame(centralWidget_);
    sideFrame_->setFocusPolicy(Qt::NoFocus);
    sideFrame_->setObjectName(QStringLiteral("sidebar"));
    sideFrame_->setCursor(Qt::ArrowCursor);
    sideFrame_->setFixedWidth(kSideBarWidth);
    sideFrame_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    sideLayout_ = new QVBoxLayout(sideFrame_);
    sideLayout_->setContentsMargins(4, 3, 3, 3);
    sideLayout_->setSpacing(5);
    sideLayout_->addWidget(pageStack_, 10000);

    centralLayout_ = new QHBoxLayout(centralWidget_);
    centralLayout_->setContentsMargins(0, 0, 0, 0);
    centralLayout_->setSpacing(0);
    centralLayout_->addWidget(view_, 10);
    centralLayout_->addWidget(helpPanel_, 10, Qt::AlignTop);
    centralLayout_->addWidget(sideFrame_, 10, Qt::AlignTop);

    messageBox_ = new QMessageBox(centralWidget_);
    overwriteBox_ = new QMessageBox(centralWidget_);
    overwriteBox_->setDetailedText(QString());
    // The box sizes itself by its buttons' minimum widths, and the style sheet's fixed
    // minimum would cut a longer translation of Qt's own "Show Details..." button: here
    // each button is as wide as its text needs.
    overwriteBox_->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; }"));
    overwriteButton_ = overwriteBox_->addButton(tr("Overwrite"), QMessageBox::YesRole);
    skipButton_ = overwriteBox_->addButton(tr("Skip"), QMessageBox::NoRole);
    cancelButton_ = overwriteBox_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    overwriteBox_->setDefaultButton(skipButton_);

    // The pages first, then each group of pages' own side-bar contents, then the
    // control buttons below the page stack.
    buildPages();
    workingPage_ =
        new WorkingPage(page(WizardPageIdType::Working), pageWidgetArea(WizardPageIdType::Working), model_.get());
    buildStartPage();
    buildBatchPages();
    buildWizardModePage();
    buildPalettePages();
    buildAdvancedPages();
    buildEditSegmentationPage();
    buildResultPages();
    reviewPage_ =
        new ReviewPage(page(WizardPageIdType::ReviewResult), pageWidgetArea(WizardPageIdType::ReviewResult), model_.get());
    buildControlButtons();
    connectModel();

    loadSettings();
    model_->addOrOverwriteMruAdvSettings(MainModel::defaultAdvancedSettingsName());
    advancedResultBoxes_->saveSettingsWidget()->initializeName();
    model_->setWizardPage(model_->wizardPage());
    updateWizardView();
    batchSettingsForm_->showSettings();
    view_->setHaveImage(false);

    createShortcuts();
    setAcceptDrops(true);
    if (openCommandLineImage)
        checkLoadFromArgs();
}

LuQt::~LuQt()
{
    saveSettings();
    // The model's threads and a running task stop here, while every widget it talks to still exists.
    model_.reset();
}

void LuQt::buildStatusBar()
{
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("status_bar"));
    auto* version = new QLabel(QStringLiteral("v") + versionText(), statusBar_);
    zoomLabel_ = new QLabel(statusBar_);
    statusMessageLabel_ = new QLabel(statusBar_);
    // The maker's home page; the address opens in the desktop's browser.
    linkLabel_ = new QLabel(QStringLiteral("<a href=\"%1\">%2</a> ").arg(QLatin1String(kHomePage), tr("Lumetra")),
                            statusBar_);
    linkLabel_->setTextFormat(Qt::RichText);
    connect(linkLabel_, &QLabel::linkActivated, this, &LuQt::lumetraUrlClicked);
    for (QLabel* label : {version, linkLabel_, zoomLabel_, statusMessageLabel_})
        label->setObjectName(QStringLiteral("padded_label"));
    statusBar_->addWidget(statusMessageLabel_);
    statusBar_->addPermanentWidget(zoomLabel_);
    statusBar_->addPermanentWidget(linkLabel_);
    statusBar_->addPermanentWidget(version);
    setStatusBar(statusBar_);
}

QString LuQt::makerHost()
{
    return QString::fromLatin1(kOrganisationDomain);
}

bool LuQt::isMakerWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    return host == makerHost() || host.endsWith(QLatin1Char('.') + makerHost());
}

void LuQt::lumetraUrlClicked(const QString& address)
{
    // A link text could name a local file or a program; only the maker's web pages open.
    if (isMakerWebAddress(address))
        openWithShell(address);
}

WizardPage* LuQt::page(WizardPageIdType id) const
{
    WizardPage* found = pages_.value(int(id));
    Q_ASSERT_X(found, "LuQt::page", "every real page id has a page");
    return found;
}

QVBoxLayout* LuQt::pageWidgetArea(WizardPageIdType id) const
{
    QVBoxLayout* area = pageWidgetAreas_.value(int(id));
    Q_ASSERT_X(area, "LuQt::pageWidgetArea", "every real page id has a page");
    return area;
}

void LuQt::buildPages()
{
    ContentManager* content = model_->contentManager();
    for (int id = 0; id < content->pageCount(); ++id) {
        const WizardPageContent* record = content->page(WizardPageIdType(id));
        auto* page = new WizardPage(centralWidget_, record->pageId, helpPanel_, record->helpPage,
                                    record->bottomStretch);
        pages_.append(page);
        auto* scroll = new QScrollArea(centralWidget_);
        scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setObjectName(QStringLiteral("scroll_area"));
        pageStack_->addWidget(scroll);

        page->setContent(*record);
        auto* group = new QButtonGroup(page);
        for (WizardButton* button : page->buttons())
            group->addButton(button);

        auto* area = new QVBoxLayout;
        area->setObjectName(QStringLiteral("pageWidgetArea"));
        area->setContentsMargins(0, 0, 0, 0);
        page->choiceLayout()->addLayout(area);
        pageWidgetAreas_.append(area);

        page->setMarkStateSource([this] {
            const VectorizationSettings* s = model_->currentSettings();
            WizardMarkState state;
            state.helpOpen = model_->isHelpOpen();
            state.useAdvanced = s->useAdvancedMode();
            state.recommendedCategory = s->recommendedImageCategory();
            state.category = s->imageCategory();
            state.recommendedFlattenMode = s->recommendedFlattenImageMode();
            state.flattenMode = s->flattenImageMode();
            state.quality = s->imageQuality();
            state.paletteMode = s->paletteMode();
            return state;
        });
        connect(page, &WizardPage::helpOpenChanged, model_.get(), &MainModel::setHelpOpen);
        connect(model_.get(), &MainModel::helpVisibilityChanged, page, &WizardPage::setHelpButtonChecked);
        connect(page, &WizardPage::choiceClicked, model_.get(), qOverload<int>(&MainModel::processButtonPress));
    }
}

void LuQt::buildControlButtons()
{
    undoIcon_ = QIcon(QStringLiteral(":/Resources/undo-small.png"));
    redoIcon_ = QIcon(QStringLiteral(":/Resources/redo-small.png"));
    cancelIcon_ = QIcon(QStringLiteral(":/Resources/kill.png"));
    startIcon_ = QIcon(QStringLiteral(":/Resources/player_start.png"));
    nextIcon_ = QIcon(QStringLiteral(":/Resources/1rightarrow.png"));
    backIcon_ = QIcon(QStringLiteral(":/Resources/1leftarrow.png"));

    startOverButton_ = new CustomToolButton(centralWidget_);
    nextButton_ = new CustomToolButton(centralWidget_);
    backButton_ = new CustomToolButton(centralWidget_);
    for (CustomToolButton* button : {startOverButton_, nextButton_, backButton_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setFixedHeight(43);
        button->setObjectName(QStringLiteral("control_flow_button"));
        button->setIconSize(QSize(32, 32));
    }
    qtUpdateButtonStatus(StartOverButtonType::ResetDisabled, BackButtonType::BackDisabled,
                         NextButtonType::NextDisabled);

    auto* container = new QWidget(centralWidget_);
    container->setObjectName(QStringLiteral("controlButtons"));
    controlLayout_ = new QHBoxLayout(container);
    controlLayout_->setContentsMargins(0, 0, 0, 0);
    controlLayout_->setSpacing(10);
    controlLayout_->addWidget(startOverButton_);
    controlLayout_->addWidget(backButton_);
    controlLayout_->addWidget(nextButton_);

    controlStack_ = new QStackedLayout;
    controlStack_->addWidget(container);
    progressWidget_ = new CustomProgressWidget(centralWidget_);
    controlStack_->addWidget(progressWidget_);
    sideLayout_->addLayout(controlStack_);
    sideLayout_->addStretch(0);
}

void LuQt::connectModel()
{
    connect(model_.get(), &MainModel::taskProgressNotification, progressWidget_, &CustomProgressWidget::setProgress);
    connect(model_.get(), &MainModel::taskStartedNotification, progressWidget_, &CustomProgressWidget::taskStarted);
    connect(model_.get(), &MainModel::taskCancellingNotification, progressWidget_, &CustomProgressWidget::cancelling);
    connect(progressWidget_, &CustomProgressWidget::cancel, model_.get(), &MainModel::cancelTask);
    connect(nextButton_, &QPushButton::clicked, model_.get(), &MainModel::processNextPress);
    connect(backButton_, &QPushButton::clicked, model_.get(), &MainModel::processBackPress);
    connect(startOverButton_, &QPushButton::clicked, model_.get(), &MainModel::startOver);
    connect(model_.get(), &MainModel::taskShowProgressNotification, controlStack_, &QStackedLayout::setCurrentIndex);
    connect(model_.get(), &MainModel::wizardPageChanged, this, &LuQt::updateWizardView);
    connect(model_.get(), &MainModel::wizardPageChanged, this, &LuQt::qtWizardPageChanged);
    connect(model_.get(), &MainModel::advancedSettingsReverted, this, &LuQt::updateWizardView);
    // A reset (Reset on the first page, a new image) empties the image without a page change.
    connect(model_.get(), &MainModel::mainModelReset, this, &LuQt::updateStatusMessage);
    connect(model_.get(), &MainModel::buttonStatusChanged, this, &LuQt::qtUpdateButtonStatus);
    VectorizationSettings* current = model_->currentSettings();
    connect(current, &VectorizationSettings::basicSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::advancedSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::paletteSetFromList, this, &LuQt::updateWizardView);
    // Adding or deleting a colour changes the count the summary shows.
    connect(current, &VectorizationSettings::paletteChanged, this, &LuQt::updateStatusMessage);

    connect(model_.get(), &MainModel::taskProgressNotification, this, qOverload<int>(&LuQt::updateWindowTitle));
}

void LuQt::createShortcuts()
{
    auto animate = [](CustomToolButton* button) { return [button] { button->animateClick(); }; };
    const QList<QKeySequence> nextKeys{QKeySequence(QKeySequence::Forward), QKeySequence(Qt::Key_PageDown)};
    for (const QKeySequence& key : nextKeys) {
        auto* shortcut = new QShortcut(key, nextButton_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, nextButton_, animate(nextButton_));
    }
    const QList<QKeySequence> backKeys{QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Backspace),
                                       QKeySequence(Qt::Key_PageUp)};
    for (const QKeySequence& key : backKeys) {
        auto* shortcut = new QShortcut(key, backButton_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, backButton_, animate(backButton_));
    }
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, sideFrame_);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &LuQt::enterPressed);
    }
    auto* open = new QShortcut(QKeySequence(QKeySequence::Open), centralWidget_);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, &LuQt::tryBrowsingForFile);
    auto* save = new QShortcut(QKeySequence(QKeySequence::Save), centralWidget_);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, model_.get(), &MainModel::trySaveAsSingleFile);
    auto* help = new QShortcut(QKeySequence(QKeySequence::HelpContents), centralWidget_);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, model_.get(), &MainModel::ToggleHelpView);
}
