// The main window's construction: the central widget and its three columns, the status
// bar, one wizard page per page record, the control buttons, the connections to the
// model and the keyboard shortcuts. Each group of pages adds its own side-bar contents
// in a file of its own.
#include "LuQt.h"
#include "LuQt_p.h"

#include "BatchModel.h"
#include "BatchSettingsForm.h"
#include "ContentManager.h"
#include "ControlButtonRow.h"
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

// kApplicationName serves as the product title and as the window's default object name.
QString LuQt::productTitle()
{
    return QString::fromLatin1(kApplicationName);
}

MainModel* LuQt::model() const
{
    // The window owns the model through d, and the model lives until the destructor resets it.
    return d->model_.get();
}

bool LuQt::isSkipReviewChecked() const
{
    // Valid only after the constructor has created reviewPage_.
    return d->reviewPage_->skipBox()->isChecked();
}

QString LuQt::versionText()
{
    return QStringLiteral(LUAR_VERSION);
}

// The model is created first because the view, every page builder and connectModel take its
// pointer. The page builders run before the control buttons, and the settings load only after
// every connection exists.
LuQt::LuQt(QWidget* parent, Qt::WindowFlags flags, bool openCommandLineImage, std::unique_ptr<LuQtDialogs> dialogs)
    : QMainWindow(parent, flags)
    , d(std::make_unique<LuQtPrivate>())
{
    // A caller may supply its own dialogs object. When it supplies null, a default LuQtDialogs is
    // used.
    d->dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<LuQtDialogs>();
    d->model_ = std::make_unique<MainModel>(nullptr, this);
    if (objectName().isEmpty())
        setObjectName(productTitle());
    setWindowIcon(QIcon(QStringLiteral(":/Resources/luar.png")));

    d->centralWidget_ = new QWidget(this);
    d->centralWidget_->setObjectName(QStringLiteral("central_widget"));
    setCentralWidget(d->centralWidget_);
    d->centralWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->centralWidget_->setMinimumSize(kMinimumWidth, kMinimumHeight);

    setStyleSheet(buildStyleSheet());
    buildStatusBar();

    // The title starts without a document name. The model later sends updates through
    // updateWindowTitle.
    updateWindowTitle(QString());
    connect(d->model_.get(), &MainModel::updateWindowTitle, this, qOverload<QString>(&LuQt::updateWindowTitle));

    d->view_ = new LuMainView(d->centralWidget_, d->model_.get());
    // The view keeps its own minimum width, which its floating panels decide.
    d->view_->setMinimumHeight(LuMainView::kMinimumSide);
    connect(d->view_, &LuMainView::zoomChanged, this, &LuQt::updateZoomMessage);
    connect(d->view_, &LuMainView::minimumWidthChanged, this, &LuQt::updateCentralMinimumWidth);
    BatchModel* batch = d->model_->batchModel();
    connect(batch, &BatchModel::batchImageAdded, d->view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageAdded, d->view_, &LuMainView::setIsAcceptingBatchFileListEdits);
    // For a removal, Qt calls these three slots in connection order: the view lays out again, the
    // remaining button ids are renumbered, then the button status is updated.
    connect(batch, &BatchModel::batchImageRemoved, d->view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageRemoved, batch, &BatchModel::renumberButtonIds);
    connect(batch, &BatchModel::batchImageRemoved, d->model_.get(), &MainModel::updateButtonStatus);

    // The help panel starts as a child of the view. Adding it to the central layout below moves it
    // to the central widget. It stays hidden until helpVisibilityChanged shows it.
    d->helpPanel_ = new CustomHelpWidget(d->view_);
    d->helpPanel_->setObjectName(QStringLiteral("sidebar"));
    d->helpPanel_->setFocusPolicy(Qt::NoFocus);
    d->helpPanel_->setFixedWidth(kSideBarWidth);
    d->helpPanel_->setCursor(Qt::ArrowCursor);
    d->helpPanel_->hide();
    connect(d->model_.get(), &MainModel::helpVisibilityChanged, this, &LuQt::setHelpVisible);
    connect(d->helpPanel_, &CustomHelpWidget::closeRequested, d->model_.get(), &MainModel::setHelpClosed);

    // buildPages adds one scroll area per page id in ascending order, so each stack index equals
    // its page id.
    d->pageStack_ = new QStackedWidget(d->centralWidget_);
    d->pageStack_->setObjectName(QStringLiteral("stack"));
    d->pageStack_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    d->sideFrame_ = new QFrame(d->centralWidget_);
    d->sideFrame_->setFocusPolicy(Qt::NoFocus);
    d->sideFrame_->setObjectName(QStringLiteral("sidebar"));
    d->sideFrame_->setCursor(Qt::ArrowCursor);
    // The side bar and the help panel both have the fixed width kSideBarWidth.
    d->sideFrame_->setFixedWidth(kSideBarWidth);
    d->sideFrame_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    d->sideLayout_ = new QVBoxLayout(d->sideFrame_);
    d->sideLayout_->setContentsMargins(4, 3, 3, 3);
    d->sideLayout_->setSpacing(5);
    // A stretch of 10000 gives the page stack nearly all the spare height. The control stack and
    // the final stretch added in buildControlButtons get almost none.
    d->sideLayout_->addWidget(d->pageStack_, 10000);

    d->centralLayout_ = new QHBoxLayout(d->centralWidget_);
    d->centralLayout_->setContentsMargins(0, 0, 0, 0);
    d->centralLayout_->setSpacing(0);
    // All three columns share stretch 10, but the help panel and side bar have fixed widths, so
    // the view takes all the remaining width.
    d->centralLayout_->addWidget(d->view_, 10);
    d->centralLayout_->addWidget(d->helpPanel_, 10, Qt::AlignTop);
    d->centralLayout_->addWidget(d->sideFrame_, 10, Qt::AlignTop);

    d->messageBox_ = new QMessageBox(d->centralWidget_);
    d->overwriteBox_ = new QMessageBox(d->centralWidget_);
    d->overwriteBox_->setDetailedText(QString());
    // The question's buttons are as wide as their texts, without the style sheet's
    // 80-pixel minimum (runMessageBox keeps them from being narrower).
    d->overwriteBox_->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; }"));
    // The three roles let the caller tell Overwrite, Skip and Cancel apart. Skip is the default,
    // so Enter never overwrites a file.
    d->overwriteButton_ = d->overwriteBox_->addButton(tr("Overwrite"), QMessageBox::YesRole);
    d->skipButton_ = d->overwriteBox_->addButton(tr("Skip"), QMessageBox::NoRole);
    d->overwriteBox_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    d->overwriteBox_->setDefaultButton(d->skipButton_);

    // The pages first, then each group of pages' own side-bar contents, then the
    // control buttons below the page stack.
    buildPages();
    // The working page fills the widget area that buildPages prepared for the Working page id.
    // page() and pageWidgetArea() assert when the pages do not exist yet.
    d->workingPage_ =
        new WorkingPage(page(WizardPageIdType::Working), pageWidgetArea(WizardPageIdType::Working), d->model_.get());
    buildStartPage();
    buildBatchPages();
    buildWizardModePage();
    buildPalettePages();
    buildAdvancedPages();
    buildEditSegmentationPage();
    buildResultPages();
    d->reviewPage_ = new ReviewPage(page(WizardPageIdType::ReviewResult),
                                    pageWidgetArea(WizardPageIdType::ReviewResult), d->model_.get());
    // The control buttons must exist before connectModel, which wires their clicks and the
    // progress widget.
    buildControlButtons();
    connectModel();

    loadSettings();
    d->model_->addOrOverwriteMruAdvSettings(MainModel::defaultAdvancedSettingsName());
    d->advancedResultBoxes_->saveSettingsWidget()->initializeName();
    // Re-applies the model's current page now that every page and connection exists.
    // updateWizardView then runs directly as well.
    d->model_->setWizardPage(d->model_->wizardPage());
    updateWizardView();
    d->batchSettingsForm_->showSettings();
    // The view starts in the no-image state.
    d->view_->setHaveImage(false);

    createShortcuts();
    setAcceptDrops(true);
    // A command-line image is loaded only after the whole window is built and connected.
    if (openCommandLineImage)
        checkLoadFromArgs();
}

LuQt::~LuQt()
{
    // Settings are saved while the model and every widget still exist.
    saveSettings();
    // The model's threads and a running task stop here, while every widget it talks to still exists.
    d->model_.reset();
}

void LuQt::buildStatusBar()
{
    // The message label sits on the left as a normal widget. The permanent ones line up on the
    // right in the order added: zoom, link, version.
    d->statusBar_ = new QStatusBar(this);
    d->statusBar_->setObjectName(QStringLiteral("status_bar"));
    auto* version = new QLabel(QStringLiteral("v") + versionText(), d->statusBar_);
    d->zoomLabel_ = new QLabel(d->statusBar_);
    d->statusMessageLabel_ = new QLabel(d->statusBar_);
    // The maker's home page; the address opens in the desktop's browser.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a> ").arg(QLatin1String(kHomePage), tr("Lumetra")),
                            d->statusBar_);
    link->setTextFormat(Qt::RichText);
    // QLabel does not open external links by default, so every activated address goes through
    // lumetraUrlClicked and its check.
    connect(link, &QLabel::linkActivated, this, &LuQt::lumetraUrlClicked);
    for (QLabel* label : {version, link, d->zoomLabel_, d->statusMessageLabel_})
        label->setObjectName(QStringLiteral("padded_label"));
    d->statusBar_->addWidget(d->statusMessageLabel_);
    d->statusBar_->addPermanentWidget(d->zoomLabel_);
    d->statusBar_->addPermanentWidget(link);
    d->statusBar_->addPermanentWidget(version);
    setStatusBar(d->statusBar_);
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
    // pages_ is indexed by page id because buildPages appends in id order. value() gives null for
    // an id out of range, and the assertion reports that in debug builds.
    WizardPage* found = d->pages_.value(int(id));
    Q_ASSERT_X(found, "LuQt::page", "every real page id has a page");
    return found;
}

QVBoxLayout* LuQt::pageWidgetArea(WizardPageIdType id) const
{
    QVBoxLayout* area = d->pageWidgetAreas_.value(int(id));
    Q_ASSERT_X(area, "LuQt::pageWidgetArea", "every real page id has a page");
    return area;
}

// Each content record gets a WizardPage inside a scroll area on the stack, with a button group for
// its choices. It also gets an empty vertical layout, appended to the choice layout, where the
// page builders add their own widgets. Finally, a mark-state source is set, and help and choice
// clicks are connected to the model.
void LuQt::buildPages()
{
    ContentManager* content = d->model_->contentManager();
    for (int id = 0; id < content->pageCount(); ++id) {
        const WizardPageContent* record = content->page(WizardPageIdType(id));
        auto* page =
            new WizardPage(d->centralWidget_, record->pageId, d->helpPanel_, record->helpPage, record->bottomStretch);
        d->pages_.append(page);
        auto* scroll = new QScrollArea(d->centralWidget_);
        scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The vertical scroll bar always shows, so the page width does not shift when the content
        // grows past the height.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setObjectName(QStringLiteral("scroll_area"));
        d->pageStack_->addWidget(scroll);

        page->setContent(*record);
        // A QButtonGroup is exclusive by default, so only one choice button on a page is checked
        // at a time.
        auto* group = new QButtonGroup(page);
        for (WizardButton* button : page->buttons())
            group->addButton(button);

        auto* area = new QVBoxLayout;
        area->setObjectName(QStringLiteral("pageWidgetArea"));
        area->setContentsMargins(0, 0, 0, 0);
        page->choiceLayout()->addLayout(area);
        // pageWidgetAreas_ grows in the same id order as pages_, so pageWidgetArea can index it by
        // id.
        d->pageWidgetAreas_.append(area);

        // The source reads the model's current settings on each call, so the page's marks follow
        // the settings at the moment it asks. It captures this, which outlives the pages.
        page->setMarkStateSource([this] {
            const VectorizationSettings* s = d->model_->currentSettings();
            WizardMarkState state;
            state.helpOpen = d->model_->isHelpOpen();
            state.useAdvanced = s->useAdvancedMode();
            state.recommendedCategory = s->recommendedImageCategory();
            state.category = s->imageCategory();
            state.recommendedFlattenMode = s->recommendedFlattenImageMode();
            state.flattenMode = s->flattenImageMode();
            state.quality = s->imageQuality();
            state.paletteMode = s->paletteMode();
            return state;
        });
        connect(page, &WizardPage::helpOpenChanged, d->model_.get(), &MainModel::setHelpOpen);
        connect(d->model_.get(), &MainModel::helpVisibilityChanged, page, &WizardPage::setHelpButtonChecked);
        connect(page, &WizardPage::choiceClicked, d->model_.get(), qOverload<int>(&MainModel::processButtonPress));
    }
}

void LuQt::buildControlButtons()
{
    d->undoIcon_ = QIcon(QStringLiteral(":/Resources/undo-small.png"));
    d->redoIcon_ = QIcon(QStringLiteral(":/Resources/redo-small.png"));
    d->cancelIcon_ = QIcon(QStringLiteral(":/Resources/kill.png"));
    d->startIcon_ = QIcon(QStringLiteral(":/Resources/player_start.png"));
    d->nextIcon_ = QIcon(QStringLiteral(":/Resources/1rightarrow.png"));
    d->backIcon_ = QIcon(QStringLiteral(":/Resources/1leftarrow.png"));

    d->startOverButton_ = new CustomToolButton(d->centralWidget_);
    d->nextButton_ = new CustomToolButton(d->centralWidget_);
    d->backButton_ = new CustomToolButton(d->centralWidget_);
    // The three control buttons share one look: they expand sideways, are 43 pixels high and use
    // 32-pixel icons.
    for (CustomToolButton* button : {d->startOverButton_, d->nextButton_, d->backButton_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setFixedHeight(43);
        button->setObjectName(QStringLiteral("control_flow_button"));
        button->setIconSize(QSize(32, 32));
    }

    d->controlRow_ = new ControlButtonRow(d->centralWidget_);
    d->controlRow_->setObjectName(QStringLiteral("controlButtons"));
    // From left to right the row shows start over, back, next.
    d->controlRow_->addButton(d->startOverButton_);
    d->controlRow_->addButton(d->backButton_);
    d->controlRow_->addButton(d->nextButton_);
    // All three buttons start disabled until the model reports a button status.
    qtUpdateButtonStatus(StartOverButtonType::ResetDisabled, BackButtonType::BackDisabled,
                         NextButtonType::NextDisabled);

    // Index 0 of the control stack is the button row and index 1 is the progress widget.
    d->controlStack_ = new QStackedLayout;
    d->controlStack_->addWidget(d->controlRow_);
    d->progressWidget_ = new CustomProgressWidget(d->centralWidget_);
    d->controlStack_->addWidget(d->progressWidget_);
    d->sideLayout_->addLayout(d->controlStack_);
    d->sideLayout_->addStretch(0);
}

void LuQt::connectModel()
{
    connect(d->model_.get(), &MainModel::taskProgressNotification, d->progressWidget_,
            &CustomProgressWidget::setProgress);
    connect(d->model_.get(), &MainModel::taskStartedNotification, d->progressWidget_,
            &CustomProgressWidget::taskStarted);
    connect(d->model_.get(), &MainModel::taskCancellingNotification, d->progressWidget_,
            &CustomProgressWidget::cancelling);
    connect(d->progressWidget_, &CustomProgressWidget::cancel, d->model_.get(), &MainModel::cancelTask);
    connect(d->nextButton_, &QPushButton::clicked, d->model_.get(), &MainModel::processNextPress);
    connect(d->backButton_, &QPushButton::clicked, d->model_.get(), &MainModel::processBackPress);
    connect(d->startOverButton_, &QPushButton::clicked, d->model_.get(), &MainModel::startOver);
    // The signal's int becomes the stack index directly: 0 shows the buttons and 1 shows progress.
    connect(d->model_.get(), &MainModel::taskShowProgressNotification, d->controlStack_,
            &QStackedLayout::setCurrentIndex);
    connect(d->model_.get(), &MainModel::wizardPageChanged, this, &LuQt::updateWizardView);
    // Both slots run on each page change, in this order.
    connect(d->model_.get(), &MainModel::wizardPageChanged, this, &LuQt::qtWizardPageChanged);
    connect(d->model_.get(), &MainModel::advancedSettingsReverted, this, &LuQt::updateWizardView);
    // A reset (Reset on the first page, a new image) empties the image without a page change.
    connect(d->model_.get(), &MainModel::mainModelReset, this, &LuQt::updateStatusMessage);
    connect(d->model_.get(), &MainModel::buttonStatusChanged, this, &LuQt::qtUpdateButtonStatus);
    VectorizationSettings* current = d->model_->currentSettings();
    connect(current, &VectorizationSettings::basicSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::advancedSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::paletteSetFromList, this, &LuQt::updateWizardView);
    // Adding or deleting a colour changes the count the summary shows.
    connect(current, &VectorizationSettings::paletteChanged, this, &LuQt::updateStatusMessage);

    // Progress also updates the window title through the int overload.
    connect(d->model_.get(), &MainModel::taskProgressNotification, this, qOverload<int>(&LuQt::updateWindowTitle));
}

void LuQt::createShortcuts()
{
    // animateClick shows a visible press and then emits clicked. A shortcut therefore goes through
    // the same connection as a mouse click.
    auto animate = [](CustomToolButton* button) { return [button] { button->animateClick(); }; };
    const QList<QKeySequence> nextKeys{QKeySequence(QKeySequence::Forward), QKeySequence(Qt::Key_PageDown)};
    for (const QKeySequence& key : nextKeys) {
        auto* shortcut = new QShortcut(key, d->nextButton_);
        // WindowShortcut lets next and back fire from anywhere in the window.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, d->nextButton_, animate(d->nextButton_));
    }
    const QList<QKeySequence> backKeys{QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Backspace),
                                       QKeySequence(Qt::Key_PageUp)};
    for (const QKeySequence& key : backKeys) {
        auto* shortcut = new QShortcut(key, d->backButton_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, d->backButton_, animate(d->backButton_));
    }
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, d->sideFrame_);
        // Return and Enter count only while focus is inside the side frame, so the view and other
        // widgets keep these keys.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &LuQt::enterPressed);
    }
    // Open, Save and Help use the platform's standard key sequences.
    auto* open = new QShortcut(QKeySequence(QKeySequence::Open), d->centralWidget_);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, &LuQt::tryBrowsingForFile);
    auto* save = new QShortcut(QKeySequence(QKeySequence::Save), d->centralWidget_);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, d->model_.get(), &MainModel::trySaveAsSingleFile);
    auto* help = new QShortcut(QKeySequence(QKeySequence::HelpContents), d->centralWidget_);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, d->model_.get(), &MainModel::ToggleHelpView);
}
