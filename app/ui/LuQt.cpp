#include "LuQt.h"

#include "AppSettings.h"
#include "BatchModel.h"
#include "ContentManager.h"
#include "ControllerState.h"
#include "CustomFileList.h"
#include "CustomGroupBox.h"
#include "CustomHelpWidget.h"
#include "CustomMenuButton.h"
#include "CustomProgressWidget.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "LabelLink.h"
#include "LanguageDialog.h"
#include "LinkListWidget.h"
#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "LuStartup.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "PlatformServices.h"
#include "QuickSaveWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WizardPageContent.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPastePage = 0;
constexpr int kPasteChoice = 1;
constexpr int kWizardModePage = int(WizardPageIdType::WizardMode);
constexpr int kReviewPage = int(WizardPageIdType::ReviewResult);
constexpr int kLoadImagePage = int(WizardPageIdType::LoadImage);
constexpr int kBatchSettingsPage = int(WizardPageIdType::BatchSettings);
// The batch form's label column and menu texts share this width.
constexpr int kBatchFormWidth = 250;
// The maker's home page, offered as a link in the status bar.
constexpr const char* kHomePage = "https://lumetra.example/";
constexpr const char* kMakerHost = "lumetra.example";
// The update page learns the running version and platform from its query.
constexpr const char* kUpdatePage = "https://lumetra.example/desktop/update_check?version=1.12&platform=pc";
constexpr int kWorkingPage = int(WizardPageIdType::Working);
constexpr int kClipboardPixelLimit = 2000000;
const QSize kDefaultWindowSize(890, 685);
const QPoint kDefaultWindowPosition(100, 10);
// The part of the title strip that must lie on a screen for the user to grab the window.
constexpr int kGrabbableStrip = 40;

bool menuCarriesValue(const CustomMenuButton* menu, int value)
{
    for (const QAction* action : menu->actions()) {
        if (action->data().toInt() == value)
            return true;
    }
    return false;
}

QFont clipboardNoteFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

} // namespace

QString LuQt::productTitle()
{
    return QStringLiteral("Lumetra Ardwen");
}

LuQt::LuQt(QWidget* parent, Qt::WindowFlags flags, bool openCommandLineImage, std::unique_ptr<LuQtDialogs> dialogs)
    : QMainWindow(parent, flags), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<LuQtDialogs>())
{
    MainModel::registerMetaTypes();
    model_ = new MainModel(parent, this);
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
    connect(model_, &MainModel::updateWindowTitle, this, qOverload<QString>(&LuQt::updateWindowTitle));

    view_ = new LuMainView(centralWidget_, model_);
    view_->setMinimumSize(150, 150);
    connect(view_, &LuMainView::zoomChanged, this, &LuQt::updateZoomMessage);
    BatchModel* batch = model_->batchModel();
    connect(batch, &BatchModel::batchImageAdded, view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageAdded, view_, &LuMainView::setIsAcceptingBatchFileListEdits);
    connect(batch, &BatchModel::batchImageRemoved, view_, &LuMainView::reLayoutBatchImages);
    connect(batch, &BatchModel::batchImageRemoved, batch, &BatchModel::renumberButtonIds);
    connect(batch, &BatchModel::batchImageRemoved, model_, &MainModel::updateButtonStatus);

    helpPanel_ = new CustomHelpWidget(view_);
    helpPanel_->setObjectName(QStringLiteral("sidebar"));
    helpPanel_->setFocusPolicy(Qt::NoFocus);
    helpPanel_->setFixedWidth(kSideBarWidth);
    helpPanel_->setCursor(Qt::ArrowCursor);
    helpPanel_->hide();
    connect(model_, &MainModel::helpVisibilityChanged, this, &LuQt::setHelpVisible);
    connect(helpPanel_, &CustomHelpWidget::closeRequested, model_, &MainModel::setHelpClosed);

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
    overwriteButton_ = overwriteBox_->addButton(tr("Overwrite"), QMessageBox::YesRole);
    skipButton_ = overwriteBox_->addButton(tr("Skip"), QMessageBox::NoRole);
    cancelButton_ = overwriteBox_->addButton(tr("Cancel"), QMessageBox::RejectRole);
    overwriteBox_->setDefaultButton(skipButton_);

    buildPages();
    buildClipboardPixmaps();
    buildWorkingPage();
    buildReviewPage();
    buildRecentItemWidgets();
    buildWizardModePage();
    buildStartPageOptions();
    buildBatchSummaryPage();
    buildBatchFileList();
    buildBatchSettingsPage();
    buildResultSaveWidgets();
    buildExportOptions();
    buildBatchSavedSettings();
    finishResultPages();
    buildControlButtons();
    connectModel();

    loadSettings();
    model_->addOrOverwriteMruAdvSettings(MainModel::defaultAdvancedSettingsName());
    model_->setWizardPage(WizardPageIdType(model_->wizardPage()));
    updateWizardView();
    updateBatchSettingsPage();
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
    delete model_;
    model_ = nullptr;
}

void LuQt::buildStatusBar()
{
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("status_bar"));
    auto* version = new QLabel(QStringLiteral("v1.12"), statusBar_);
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
    return QString::fromLatin1(kMakerHost);
}

QString LuQt::updatePageAddress()
{
    return QString::fromLatin1(kUpdatePage);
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

void LuQt::checkForUpdate()
{
    openWithShell(updatePageAddress());
}

void LuQt::buildPages()
{
    ContentManager* content = model_->contentManager();
    for (int id = 0; id < content->pageCount(); ++id) {
        const WizardPageContent* record = content->page(id);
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
        scrollAreas_.append(scroll);
        pageStack_->addWidget(scroll);

        page->setContent(*record);
        auto* group = new QButtonGroup(page);
        for (WizardButton* button : page->buttons())
            group->addButton(button);

        auto* area = new QVBoxLayout;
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
        connect(page, &WizardPage::helpOpenChanged, model_, &MainModel::setHelpOpen);
        connect(page, &WizardPage::choiceClicked, model_, qOverload<int>(&MainModel::processButtonPress));
        if (id == int(WizardPageIdType::Transparency))
            connect(page, &WizardPage::choiceHovered, this, &LuQt::setPreviewFlattenImageColorFromButton);
    }
}

void LuQt::buildWorkingPage()
{
    WizardPage* page = pages_.value(kWorkingPage);
    if (!page)
        return;
    QVBoxLayout* area = pageWidgetAreas_.value(kWorkingPage);
    area->addSpacing(22);
    auto* gears = new QLabel(page);
    gears->setPixmap(QPixmap(QStringLiteral(":/Resources/gears.png")));
    gears->setFixedWidth(300);
    gears->setAlignment(Qt::AlignCenter);
    area->addWidget(gears);
    area->addSpacing(15);
    batchLabel_ = new QLabel(page);
    batchLabel_->hide();
    area->addWidget(batchLabel_);
    batchProgressBar_ = new QProgressBar(page);
    batchProgressBar_->hide();
    area->addWidget(batchProgressBar_);
    area->addSpacing(5);
    workingTaskLabel_ = new QLabel(page);
    area->addWidget(workingTaskLabel_);
    taskProgressBar_ = new QProgressBar(page);
    taskProgressBar_->setRange(0, 100);
    area->addWidget(taskProgressBar_);
    area->addStretch(1);
}

void LuQt::buildReviewPage()
{
    WizardPage* page = pages_.value(kReviewPage);
    if (!page)
        return;
    QVBoxLayout* area = pageWidgetAreas_.value(kReviewPage);
    area->addSpacing(6);
    // The "Improve Result" box with its troubleshooting items goes here.
    area->addStretch(1);
    skipReviewBox_ = new QCheckBox(tr("Skip this page next time"), centralWidget_);
    skipReviewBox_->setToolTip(tr("You can always get back to it from the Export Result page"));
    area->addWidget(skipReviewBox_);
}

// The recent folders and images at the top of the start page's own area, the recent
// folders at the top of the Batch Processing page's.
void LuQt::buildRecentItemWidgets()
{
    WizardPage* start = pages_.value(kLoadImagePage);
    QVBoxLayout* startArea = pageWidgetAreas_.value(kLoadImagePage);
    if (start && startArea) {
        startArea->addSpacing(6);
        recentDirectoriesWidget_ =
            new MostRecentDirectoriesWidget(tr("Recent &Directories"), start, &model_->recentImageDirectories());
        startArea->addWidget(recentDirectoriesWidget_);
        startArea->addSpacing(6);
        recentImagesWidget_ = new MostRecentFilesWidget(tr("Recent &Images"), start, model_);
        startArea->addWidget(recentImagesWidget_);
        // The stretch below this gap comes with the page's bottom row.
        startArea->addSpacing(6);
        connect(recentDirectoriesWidget_, &MostRecentDirectoriesWidget::browseButtonClicked, this,
                &LuQt::tryBrowsingMruDirectory);
        connect(recentImagesWidget_, &MostRecentFilesWidget::browseButtonClicked, this, &LuQt::tryLoadingMruFile);
        connect(recentImagesWidget_, &MostRecentFilesWidget::clearAllClicked, model_, &MainModel::clearMruFiles);
        recentDirectoriesWidget_->updateView();
        recentImagesWidget_->updateView();
    }

    const int batchPage = int(WizardPageIdType::BatchProcessing);
    WizardPage* batch = pages_.value(batchPage);
    QVBoxLayout* batchArea = pageWidgetAreas_.value(batchPage);
    if (batch && batchArea) {
        batchArea->addSpacing(6);
        batchRecentDirectoriesWidget_ =
            new MostRecentDirectoriesWidget(tr("Recent &Directories"), batch, &model_->recentImageDirectories());
        batchArea->addWidget(batchRecentDirectoriesWidget_);
        connect(batchRecentDirectoriesWidget_, &MostRecentDirectoriesWidget::browseButtonClicked, this,
                &LuQt::tryAddingBatchFileFromMruDirectory);
        batchRecentDirectoriesWidget_->updateView();
    }
}

// The Wizard Mode page: the recent basic settings as links that replay them, then the
// saved advanced settings with play and fast-forward buttons.
void LuQt::buildWizardModePage()
{
    WizardPage* page = pages_.value(kWizardModePage);
    QVBoxLayout* area = pageWidgetAreas_.value(kWizardModePage);
    if (!page || !area)
        return;
    area->addSpacing(6);
    recentBasicSettingsWidget_ =
        new LinkListWidget(tr("Recent B&asic Settings"), page, &model_->recentSettingsTexts(), -1);
    area->addWidget(recentBasicSettingsWidget_);
    area->addSpacing(6);
    savedSettingsBox_ = new ToggleGroupBox(tr("&Saved Advanced Settings"), page);
    savedSettingsList_ = new SettingsLineItemListWidget(page, &model_->savedAdvancedSettingsNames(), 1, model_, -1);
    savedSettingsBox_->contentLayout()->addWidget(savedSettingsList_);
    area->addWidget(savedSettingsBox_);

    connect(recentBasicSettingsWidget_, qOverload<int>(&LinkListWidget::quickLinkClicked), model_,
            &MainModel::vectorizeImageWithMruSettings);
    connect(recentBasicSettingsWidget_, &LinkListWidget::clearAllClicked, model_, &MainModel::clearMruSettings);
    // Clearing empties the texts without a listChanged(); the model announces it as a
    // page change.
    connect(model_, &MainModel::wizardPageChanged, recentBasicSettingsWidget_, &LinkListWidget::updateView);
    recentBasicSettingsWidget_->updateView();
}

void LuQt::buildStartPageOptions()
{
    WizardPage* page = pages_.value(kLoadImagePage);
    QVBoxLayout* area = pageWidgetAreas_.value(kLoadImagePage);
    if (!page || !area)
        return;
    // The recent folders and images belong above this stretch; the row stays at the bottom.
    area->addStretch(1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    updateButton_ = new CustomToolButton(tr("Update"), row, false, page);
    updateButton_->setMaximumWidth(80);
    updateButton_->setToolTip(tr("Check for updates to the software"));
    updateButton_->setFocusPolicy(Qt::NoFocus);
    updateButton_->setObjectName(QStringLiteral("center_text"));
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    moreOptionsMenu_ = new QMenu(tr("More Options"), this);
    QAction* about = moreOptionsMenu_->addAction(tr("About Lumetra Ardwen"));
    connect(about, &QAction::triggered, this, &LuQt::showAboutBox);
    QAction* reset = moreOptionsMenu_->addAction(tr("Restore Default Settings"));
    connect(reset, &QAction::triggered, this, &LuQt::resetEverything);
    // Written in every language, so that it can be found whatever language is shown.
    QAction* language = moreOptionsMenu_->addAction(QIcon(QStringLiteral(":/Resources/flag_us.png")),
                                                    QStringLiteral("Change Language/Langue/Sprache/Lingua/Idioma"));
    connect(language, &QAction::triggered, this, &LuQt::showLanguageDialog);

    moreOptionsButton_ = new QToolButton(this);
    moreOptionsButton_->setFixedHeight(22);
    moreOptionsButton_->setFocusPolicy(Qt::NoFocus);
    moreOptionsButton_->setText(tr("More Options"));
    moreOptionsButton_->setObjectName(QStringLiteral("menu_tool_button"));
    moreOptionsButton_->setMenu(moreOptionsMenu_);
    moreOptionsButton_->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(moreOptionsButton_);
    area->addLayout(row);

    connect(updateButton_, &QPushButton::clicked, this, &LuQt::checkForUpdate);
    languageDialog_ = new LanguageDialog(this);
}

// The batch log of the last run, filled when the run ends.
void LuQt::buildBatchSummaryPage()
{
    const int id = int(WizardPageIdType::BatchSummary);
    WizardPage* page = pages_.value(id);
    if (!page)
        return;
    QVBoxLayout* area = pageWidgetAreas_.value(id);
    area->addSpacing(6);
    batchLogBox_ = new ToggleGroupBox(tr("Batch Processing Log"), page);
    batchLogBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->contentFrame()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->setMinimumHeight(100);
    area->addWidget(batchLogBox_);

    batchLog_ = new QTextEdit(batchLogBox_->contentFrame());
    batchLog_->setReadOnly(true);
    batchLog_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
    batchLog_->setLineWrapMode(QTextEdit::NoWrap);
    batchLog_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->contentLayout()->addWidget(batchLog_, 10);

    // Plain text: the log holds file names, which must never be read as markup.
    connect(model_, &MainModel::batchLogChanged, batchLog_, &QTextEdit::setPlainText);
}

void LuQt::buildBatchFileList()
{
    const int id = int(WizardPageIdType::BatchProcessing);
    if (!pages_.value(id))
        return;
    QVBoxLayout* area = pageWidgetAreas_.value(id);
    BatchModel* batch = model_->batchModel();
    area->addSpacing(6);
    batchFileList_ = new CustomFileList(centralWidget_, model_);
    area->addWidget(batchFileList_, 10);
    area->addSpacing(6);

    connect(batch, &BatchModel::batchImageAdded, batchFileList_, &CustomFileList::updateView);
    connect(batch, &BatchModel::batchImageRemoved, batchFileList_, &CustomFileList::updateView);
    connect(batchFileList_, &CustomFileList::clearAllFilesPressed, batch, &BatchModel::deleteAllImageRecords);
    connect(batchFileList_, &CustomFileList::deleteSelectedPressed, batch, &BatchModel::deleteImageRecords);
}

void LuQt::buildBatchSettingsPage()
{
    WizardPage* page = pages_.value(kBatchSettingsPage);
    if (!page)
        return;
    QVBoxLayout* area = pageWidgetAreas_.value(kBatchSettingsPage);
    VectorizationSettings* settings = model_->batchSettings();
    BatchModel* batch = model_->batchModel();

    auto* settingsBox = new CustomGroupBox(tr("Vectorization Settings"), page);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(3);
    settingsBox->contentLayout()->addLayout(form);

    using Items = QList<CustomMenuButton::Item>;
    Items colorCounts;
    for (int n = 2; n <= 12; ++n)
        colorCounts.append({tr("%1 colors").arg(n), n});
    colorCounts.append({tr("Auto-detect"), 0});
    struct Row {
        QString label;
        Items items;
        CustomMenuButton** menu;
    };
    const QList<Row> rows{
        {tr("Image Type"),
         {{tr("Photograph"), 0}, {tr("Logo with blending"), 1}, {tr("Logo without blending"), 2}, {tr("Auto-detect"), 3}},
         &batchCategoryMenu_},
        {tr("Image Quality"), {{tr("Low quality"), 2}, {tr("Medium quality"), 1}, {tr("High quality"), 0}},
         &batchQualityMenu_},
        {tr("Color Mode"), {{tr("Fixed palette"), 1}, {tr("Flexible palette"), 2}}, &batchColorModeMenu_},
        {tr("Number of Colors"), colorCounts, &batchColorCountMenu_},
        {tr("Transparency"), {{tr("Preserve transparency"), 0}, {tr("Flatten to white"), 1}}, &batchTransparencyMenu_},
    };
    // The menus' text width is what the widest label leaves of the form width, measured
    // in the labels' own font (the window's style sheet sets it).
    QList<QLabel*> labels;
    int widestLabel = 0;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label + QLatin1Char(':'), settingsBox);
        label->ensurePolished();
        widestLabel = std::max(widestLabel, label->fontMetrics().horizontalAdvance(label->text()));
        labels.append(label);
    }
    for (int i = 0; i < rows.size(); ++i) {
        auto* menu = new CustomMenuButton(page, rows[i].items, kBatchFormWidth - widestLabel);
        *rows[i].menu = menu;
        form->addRow(labels[i], menu);
    }
    area->addWidget(settingsBox);

    connect(batchCategoryMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageCategory));
    connect(batchQualityMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageQuality));
    connect(batchColorModeMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setPaletteMode));
    connect(batchColorCountMenu_, &CustomMenuButton::indexChanged, settings,
            &VectorizationSettings::setBatchNumColors);
    connect(batchTransparencyMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setFlattenImageMode));
    connect(settings, &VectorizationSettings::basicSettingsChanged, this, &LuQt::updateBatchSettingsPage);
    connect(settings, &VectorizationSettings::flattenSettingsChanged, this, &LuQt::updateBatchSettingsPage);
    // Settings replaced without their signals (a load or a reset) are shown again, and
    // brought to what is shown, whenever the wizard moves.
    connect(model_, &MainModel::wizardPageChanged, this, &LuQt::updateBatchSettingsPage);

    area->addSpacing(6);
    auto* exportBox = new CustomGroupBox(tr("Export Folder and File Format"), page);
    QVBoxLayout* exportLayout = exportBox->contentLayout();
    exportLayout->setSpacing(0);
    exportLayout->addWidget(new QLabel(tr("Export Folder:"), exportBox));
    batchExportFolderWidget_ = new DirBrowseAndOpenWidget(page, QString(), tr("Browse"),
                                                          &model_->recentSaveDirectories());
    exportLayout->addWidget(batchExportFolderWidget_);
    exportLayout->addSpacing(6);
    auto* formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(0, 0, 0, 0);
    formatRow->setSpacing(0);
    formatRow->addWidget(new QLabel(tr("Export Format:"), exportBox));
    formatRow->addSpacing(5);
    batchFormatButton_ = new FormatButton(page, vectorExportFormats());
    formatRow->addWidget(batchFormatButton_);
    formatRow->addStretch(0);
    exportLayout->addLayout(formatRow);
    area->addWidget(exportBox);

    connect(batchExportFolderWidget_, &DirBrowseAndOpenWidget::directorySet, batch,
            &BatchModel::setBatchExportDirectory);
    connect(batch, &BatchModel::batchExportDirectoryChanged, batchExportFolderWidget_,
            &DirBrowseAndOpenWidget::setDirectoryNoSignal);
    connect(batchExportFolderWidget_, &DirBrowseAndOpenWidget::browseClicked, batch,
            &BatchModel::browseForExportDirectoryRepeater);
    connect(batch, &BatchModel::browseForTargetDirectory, this, &LuQt::tryBrowseForBatchExportDirectory);
    connect(batchFormatButton_, &FormatButton::formatChanged, batch, &BatchModel::setBatchExportFormat);
    connect(batch, &BatchModel::batchExportFormatChanged, batchFormatButton_, &FormatButton::trySetExtensionNoSignal);
    connect(batch, &BatchModel::batchExportFormatChanged, this, &LuQt::keepBatchExportFormatKnown);

    // The widgets start from what the batch list already holds; the folder widget would
    // otherwise send its own starting folder (the working directory) at its first resize.
    batchExportFolderWidget_->setDirectoryNoSignal(batch->exportDirectory());
    batchFormatButton_->trySetExtensionNoSignal(batch->exportFormat());
    keepBatchExportFormatKnown(batch->exportFormat());
    updateBatchSettingsPage();
}

void LuQt::buildExportOptions()
{
    // The batch page's box follows its "Export Folder and File Format" box.
    if (pages_.value(kBatchSettingsPage)) {
        QVBoxLayout* area = pageWidgetAreas_.value(kBatchSettingsPage);
        area->addSpacing(6);
        batchExportOptions_ = new ExportOptionsWidget(pages_.value(kBatchSettingsPage), model_);
        area->addWidget(batchExportOptions_);
    }
    // On the result pages the box follows the save and bitmap export widgets.
    advancedExportOptions_ = addExportOptionsWidget(int(WizardPageIdType::ExportResultAdvanced));
    basicExportOptions_ = addExportOptionsWidget(int(WizardPageIdType::ExportResultBasic));
}

// The Batch Settings page ends with the saved advanced settings, each with a
// fast-forward button that applies it to the batch and starts the batch.
void LuQt::buildBatchSavedSettings()
{
    WizardPage* page = pages_.value(kBatchSettingsPage);
    QVBoxLayout* area = pageWidgetAreas_.value(kBatchSettingsPage);
    if (!page || !area)
        return;
    area->addSpacing(6);
    batchSavedSettingsBox_ = new ToggleGroupBox(tr("&Saved Advanced Settings"), page);
    batchSavedSettingsList_ =
        new SettingsLineItemListWidget(page, &model_->savedAdvancedSettingsNames(), 2, model_, -1);
    batchSavedSettingsBox_->contentLayout()->addWidget(batchSavedSettingsList_);
    area->addWidget(batchSavedSettingsBox_);
}

// The ends of the result pages: the basic one ends with the way to the troubleshooting
// page, the advanced one with the stretch that keeps its controls at the top (its
// save-settings box will come before that stretch).
void LuQt::finishResultPages()
{
    const int basic = int(WizardPageIdType::ExportResultBasic);
    if (pages_.value(basic)) {
        QVBoxLayout* area = pageWidgetAreas_.value(basic);
        area->addSpacing(6);
        area->addStretch(10);
        improveResultButton_ =
            new CustomToolButton(tr("&Improve Result"), QIcon(QStringLiteral(":/Resources/hotsync.png")), centralWidget_);
        area->addWidget(improveResultButton_);
        connect(improveResultButton_, &QPushButton::clicked, model_, &MainModel::goToTroubleShootingPage);
    }
    const int advanced = int(WizardPageIdType::ExportResultAdvanced);
    if (pages_.value(advanced))
        pageWidgetAreas_.value(advanced)->addStretch(10);
}

ExportOptionsWidget* LuQt::addExportOptionsWidget(int pageId)
{
    WizardPage* page = pages_.value(pageId);
    if (!page)
        return nullptr;
    QVBoxLayout* area = pageWidgetAreas_.value(pageId);
    area->addSpacing(6);
    auto* box = new ExportOptionsWidget(page, model_);
    area->addWidget(box);
    return box;
}

// The save boxes at the top of both result pages, above what the pages get later.
void LuQt::buildResultSaveWidgets()
{
    advancedQuickSave_ = addVectorSaveWidgets(int(WizardPageIdType::ExportResultAdvanced));
    basicQuickSave_ = addVectorSaveWidgets(int(WizardPageIdType::ExportResultBasic));
    connect(model_, &MainModel::imageChanged, this, &LuQt::updateQuickSave);
}

QuickSaveWidget* LuQt::addVectorSaveWidgets(int pageId)
{
    WizardPage* page = pages_.value(pageId);
    QVBoxLayout* area = pageWidgetAreas_.value(pageId);
    if (!page || !area)
        return nullptr;
    area->addSpacing(6);
    auto* quickSave = new QuickSaveWidget(page, &model_->recentSaveDirectories(), model_, vectorExportFormats());
    quickSave->setMessageBoxRunner([this](QMessageBox* box) { dialogs_->runMessageBox(box); });
    area->addWidget(quickSave);

    connect(quickSave, &QuickSaveWidget::browseForTargetDirectory, this, &LuQt::tryBrowseForTargetDirectory);
    connect(this, &LuQt::targetDirectoryChanged, quickSave, &QuickSaveWidget::setDirectory);
    connect(quickSave, &QuickSaveWidget::saveAsFile, this, &LuQt::tryQuickSave);
    return quickSave;
}

void LuQt::updateQuickSave()
{
    if (model_->imageFilename().isEmpty() && !model_->isImageFromClipboard())
        return;
    // A pasted image's stand-in name proposes "clipboard" in the current folder.
    const QFileInfo image(model_->imageName());
    const QString folder = QFileInfo(image.absolutePath()).canonicalFilePath();
    const QString base = image.completeBaseName();
    for (QuickSaveWidget* box : {advancedQuickSave_, basicQuickSave_}) {
        if (!box)
            continue;
        // The box takes a known extension off the end of a name; given with the box's own
        // format, a base name with dots of its own ("scan.2024") keeps them.
        box->setFilename(base + QLatin1Char('.') + box->fileNameWidget()->extension());
        box->setDirectory(folder.isEmpty() ? image.absolutePath() : folder);
    }
}

void LuQt::keepBatchExportFormatKnown(const QString& format)
{
    // A format the button cannot show (an old or edited settings file) would leave the
    // button showing one format while the run writes another: the shown one wins.
    if (batchFormatButton_ && format.compare(batchFormatButton_->currentExtension(), Qt::CaseInsensitive) != 0)
        model_->batchModel()->setBatchExportFormat(batchFormatButton_->currentExtension());
}

void LuQt::buildClipboardPixmaps()
{
    noClipboardImagePixmap_ = QPixmap(98, 29);
    noClipboardImagePixmap_.fill(Qt::transparent);
    {
        QPainter painter(&noClipboardImagePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(noClipboardImagePixmap_.rect(), Qt::AlignCenter, tr("No image on\nclipboard"));
    }
    clipboardTooLargePixmap_ = QPixmap(QStringLiteral(":/Resources/clipboard_too_large.png"));
    if (!clipboardTooLargePixmap_.isNull()) {
        QPainter painter(&clipboardTooLargePixmap_);
        painter.setFont(clipboardNoteFont());
        painter.drawText(QRect(0, 35, 98, 27), Qt::AlignCenter, tr("Image too large\nto display"));
    }
    if (WizardPage* page = pages_.value(kPastePage)) {
        if (WizardButton* paste = page->buttons().value(kPasteChoice))
            paste->iconLabel()->setAlignment(Qt::AlignCenter);
    }
    updateClipboardPixmap();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &LuQt::updateClipboardPixmap);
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
    connect(model_, &MainModel::isBatchModeChanged, this, &LuQt::setIsBatchMode);
    connect(model_, &MainModel::taskProgressNotification, progressWidget_, &CustomProgressWidget::setProgress);
    connect(model_, &MainModel::taskStartedNotification, progressWidget_, &CustomProgressWidget::taskStarted);
    connect(model_, &MainModel::taskCancellingNotification, progressWidget_, &CustomProgressWidget::cancelling);
    connect(progressWidget_, &CustomProgressWidget::cancel, model_, &MainModel::cancelTask);
    connect(nextButton_, &QPushButton::clicked, model_, &MainModel::processNextPress);
    connect(backButton_, &QPushButton::clicked, model_, &MainModel::processBackPress);
    connect(startOverButton_, &QPushButton::clicked, model_, &MainModel::startOver);
    connect(model_, &MainModel::taskShowProgressNotification, controlStack_, &QStackedLayout::setCurrentIndex);
    connect(model_, &MainModel::wizardPageChanged, this, &LuQt::updateWizardView);
    connect(model_, &MainModel::wizardPageChanged, this, &LuQt::qtWizardPageChanged);
    connect(model_, &MainModel::advancedSettingsReverted, this, &LuQt::updateWizardView);
    connect(model_, &MainModel::buttonStatusChanged, this, &LuQt::qtUpdateButtonStatus);
    VectorizationSettings* current = model_->currentSettings();
    connect(current, &VectorizationSettings::basicSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::advancedSettingsChanged, this, &LuQt::updateWizardView);
    connect(current, &VectorizationSettings::paletteSetFromList, this, &LuQt::updateWizardView);

    // The Working page's progress display.
    connect(model_, &MainModel::taskProgressNotification, taskProgressBar_, &QProgressBar::setValue);
    connect(model_, &MainModel::taskProgressNotification, this, qOverload<int>(&LuQt::updateWindowTitle));
    connect(model_, &MainModel::taskStartedNotification, workingTaskLabel_, &QLabel::setText);
    connect(model_, &MainModel::taskStartedNotification, pages_.value(kWorkingPage)->titleLabel(), &QLabel::setText);
    connect(model_, &MainModel::batchProgressNotification, this, &LuQt::updateBatchProgress);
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
    auto* open = new QShortcut(QKeySequence(tr("Ctrl+O")), centralWidget_);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, &LuQt::tryBrowsingForFile);
    auto* save = new QShortcut(QKeySequence(tr("Ctrl+S")), centralWidget_);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, model_, &MainModel::trySaveAsSingleFile);
    auto* help = new QShortcut(QKeySequence(tr("F1")), centralWidget_);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, model_, &MainModel::ToggleHelpView);
}

// ---- Keeping the window in step with the model ----

void LuQt::updateWizardView()
{
    const int p = model_->wizardPage();
    if (WizardPage* page = pages_.value(p))
        page->updateButtons();
    if (p == kLoadImagePage) {
        if (recentDirectoriesWidget_)
            recentDirectoriesWidget_->updateView();
        if (recentImagesWidget_)
            recentImagesWidget_->updateView();
    }
    if (p == kWizardModePage)
        (model_->shrinkImageAsNeeded() ? view_->smallButton() : view_->largeButton())->setChecked(true);
    if (p == kReviewPage) {
        if (WizardPage* page = pages_.value(p); page && !page->buttons().isEmpty())
            page->buttons().first()->setFocus();
    }

    const ControllerState& engine = model_->controllerState();
    int width = engine.labelMapWidth();
    int height = engine.labelMapHeight();
    if (width == 0 || height == 0) {
        width = engine.imageWidth();
        height = engine.imageHeight();
    }
    QString text;
    if (width >= 1 && height >= 1) {
        text = tr("%1x%2 (%3 megapixel)  ")
                   .arg(width)
                   .arg(height)
                   .arg(double(width) * double(height) * 1e-6, 0, 'f', 1);
    }
    if (p != 0) {
        const VectorizationSettings* s = model_->currentSettings();
        if (s->useAdvancedMode())
            text += tr("Advanced  ");
        else
            text += tr("Basic: ") + s->summaryText(QStringLiteral("  ")) + QStringLiteral("  ");
    }
    statusMessageLabel_->setText(text);
    pageStack_->setCurrentIndex(p);
}

void LuQt::qtUpdateButtonStatus(StartOverButtonType startOver, BackButtonType back, NextButtonType next)
{
    switch (startOver) {
    case StartOverButtonType::ResetDisabled:
    case StartOverButtonType::Reset:
        startOverButton_->setText(tr("  &Reset"));
        startOverButton_->setIcon(undoIcon_);
        break;
    case StartOverButtonType::StartPageDisabled:
    case StartOverButtonType::StartPage:
        startOverButton_->setText(tr("Sta&rt Page"));
        startOverButton_->setIcon(startIcon_);
        break;
    }
    startOverButton_->setEnabled(startOver != StartOverButtonType::ResetDisabled
                                 && startOver != StartOverButtonType::StartPageDisabled);

    switch (back) {
    case BackButtonType::BackDisabled:
    case BackButtonType::Back:
        backButton_->setText(tr("  &Back"));
        backButton_->setIcon(backIcon_);
        break;
    case BackButtonType::Revert:
        backButton_->setText(tr("  Re&vert"));
        backButton_->setIcon(undoIcon_);
        break;
    case BackButtonType::Cancel:
        backButton_->setText(tr("  &Cancel"));
        backButton_->setIcon(cancelIcon_);
        break;
    case BackButtonType::CancellingDisabled:
        backButton_->setText(tr(" Cancelling"));
        backButton_->setIcon(cancelIcon_);
        break;
    }
    backButton_->setEnabled(back != BackButtonType::BackDisabled && back != BackButtonType::CancellingDisabled);

    switch (next) {
    case NextButtonType::NextDisabled:
    case NextButtonType::Next:
        nextButton_->setText(tr("  &Next"));
        nextButton_->setIcon(nextIcon_);
        break;
    case NextButtonType::Update:
        nextButton_->setText(tr(" &Update"));
        nextButton_->setIcon(redoIcon_);
        break;
    }
    nextButton_->setEnabled(next != NextButtonType::NextDisabled);
}

void LuQt::qtWizardPageChanged()
{
    // The auto-update boxes of the advanced pages are enabled and triggered here once
    // those pages carry their settings widgets.
}

void LuQt::updateBatchSettingsPage()
{
    if (!batchCategoryMenu_)
        return;
    VectorizationSettings* b = model_->batchSettings();
    batchCategoryMenu_->setValueNoSignal(b->imageCategory());
    batchQualityMenu_->setValueNoSignal(b->imageQuality());
    batchColorModeMenu_->setValueNoSignal(b->paletteMode());
    batchColorCountMenu_->setValueNoSignal(b->batchNumColors());
    batchTransparencyMenu_->setValueNoSignal(b->flattenImageMode());
    batchColorModeMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto);
    batchColorCountMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto
                                     && b->paletteMode() != LuPaletteModeFlexible);

    // A value that no menu item carries (the unset category and transparency of fresh
    // settings) is shown as the menu's first item; the batch run must use what is shown.
    // Each setter below re-enters this function, which then finds the value known.
    if (!menuCarriesValue(batchCategoryMenu_, b->imageCategory()))
        b->setImageCategory(batchCategoryMenu_->currentValue());
    if (!menuCarriesValue(batchQualityMenu_, b->imageQuality()))
        b->setImageQuality(batchQualityMenu_->currentValue());
    if (!menuCarriesValue(batchColorModeMenu_, b->paletteMode()))
        b->setPaletteMode(batchColorModeMenu_->currentValue());
    if (!menuCarriesValue(batchColorCountMenu_, b->batchNumColors()))
        b->setBatchNumColors(batchColorCountMenu_->currentValue());
    if (!menuCarriesValue(batchTransparencyMenu_, b->flattenImageMode()))
        b->setFlattenImageMode(batchTransparencyMenu_->currentValue());
}

void LuQt::updateClipboardPixmap()
{
    const QPixmap pixmap = QApplication::clipboard()->pixmap();
    WizardPage* page = pages_.value(kPastePage);
    WizardButton* paste = page ? page->buttons().value(kPasteChoice) : nullptr;
    if (pixmap.width() <= 0 || pixmap.height() <= 0) {
        clipboardPixmap_ = noClipboardImagePixmap_;
        if (paste)
            paste->setEnabled(false);
    } else {
        if (paste)
            paste->setEnabled(true);
        if (qint64(pixmap.width()) * pixmap.height() <= kClipboardPixelLimit)
            clipboardPixmap_ = pixmap.scaled(90, 58, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            clipboardPixmap_ = clipboardTooLargePixmap_;
    }
    if (paste)
        paste->iconLabel()->setPixmap(clipboardPixmap_);
}

void LuQt::updateZoomMessage(qreal scale)
{
    zoomLabel_->setText(QStringLiteral("%1%").arg(scale * 100, 0, 'f', 0));
}

void LuQt::updateWindowTitle(QString imageName)
{
    storedTitle_ = imageName.isEmpty() ? productTitle() : imageName + QStringLiteral(" - ") + productTitle();
    setWindowTitle(storedTitle_);
}

void LuQt::updateWindowTitle(int percent)
{
    // A percentage queued before the task ended arrives after it; it must not stay in the title.
    const bool running = !model_->isTaskIdle();
    setWindowTitle(percent == 0 || !running ? storedTitle_
                                            : QString::number(percent) + QStringLiteral("% - ") + storedTitle_);
}

void LuQt::updateBatchProgress(int current, int count)
{
    batchLabel_->setText(tr("Processing image %1 of %2...").arg(current + 1).arg(count));
    // No images: an empty bar rather than a division by zero.
    batchProgressBar_->setValue(count > 0 ? int(std::floor(current * 100.0 / count + 0.5)) : 0);
}

void LuQt::setIsBatchMode(bool on)
{
    batchProgressBar_->setVisible(on);
    batchLabel_->setVisible(on);
}

void LuQt::setHelpVisible(bool visible)
{
    if (visible) {
        if (WizardPage* page = pages_.value(model_->wizardPage()))
            page->seekHelp();
    }
    helpPanel_->setVisible(visible);
}

void LuQt::resizeSideBar()
{
    const int h = std::min(centralWidget_->height(), sideBarHeightLimit_);
    helpPanel_->setFixedHeight(h);
    sideFrame_->setFixedHeight(h);
}

void LuQt::enterPressed()
{
    for (CustomToolButton* button : {nextButton_, backButton_, startOverButton_}) {
        if (button->hasFocus()) {
            button->animateClick();
            return;
        }
    }
    // The side bar's Return shortcut reaches here before the Quick Save name field sees the key.
    for (QuickSaveWidget* box : {advancedQuickSave_, basicQuickSave_}) {
        if (box && box->fileNameWidget()->nameField()->hasFocus()) {
            box->returnInNameField();
            return;
        }
    }
    if (WizardPage* page = pages_.value(model_->wizardPage())) {
        for (WizardButton* button : page->buttons()) {
            if (button->hasFocus()) {
                button->animateClick();
                return;
            }
        }
    }
}

void LuQt::resizeEvent(QResizeEvent* event)
{
    resizeSideBar();
    QMainWindow::resizeEvent(event);
}

void LuQt::showEvent(QShowEvent* event)
{
    resizeSideBar();
    QMainWindow::showEvent(event);
}

// ---- Dropped files ----

bool LuQt::acceptsDrag(QDropEvent* event)
{
    if (dropsBlocked_ || !model_->isTaskIdle())
        return false;
    if (!event->mimeData()->hasUrls() || !(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

bool LuQt::isRecognisedImageFile(const QString& name)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    return info.isFile() && !suffix.isEmpty()
           && QStringLiteral("*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif *.psd *.jp2 *.pcx *.ppm *.pnm *.pgm *.pbm "
                             "*.tga *.jng *.mng *.xpm")
                  .contains(suffix, Qt::CaseInsensitive);
}

void LuQt::dragEnterEvent(QDragEnterEvent* event)
{
    acceptsDrag(event);
}

void LuQt::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsDrag(event);
}

void LuQt::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
}

void LuQt::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event))
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    if (!model_->isBatchMode()) {
        QString name = urls.first().toLocalFile();
        if (isRecognisedImageFile(name)) {
            loadImage(name);
        } else {
            QMessageBox box(QMessageBox::Warning, tr("Failed To Open File"),
                            tr("File extension not recognized.  Failed to open the file:") + QLatin1Char('\n') + name,
                            QMessageBox::Close, this);
            dialogs_->runMessageBox(&box);
        }
        return;
    }
    if (view_->inputMode() != InputModeType::BatchEditable) {
        QMessageBox box(QMessageBox::Question, tr("Return to Start of Wizard?"),
                        tr("Images may only be added on the start page.\n\nWould you like to return to the start page "
                           "and add these images?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        dialogs_->runMessageBox(&box);
        if (box.standardButton(box.clickedButton()) != QMessageBox::Yes)
            return;
        model_->setWizardPage(WizardPageIdType::BatchProcessing);
    }
    QStringList recognised;
    QString unrecognised;
    for (const QUrl& url : urls) {
        const QString name = url.toLocalFile();
        if (isRecognisedImageFile(name))
            recognised << name;
        else
            unrecognised += (unrecognised.isEmpty() ? QString() : QStringLiteral("\n")) + name;
    }
    if (!recognised.isEmpty())
        addBatchImages(recognised);
    if (!unrecognised.isEmpty())
        showMessageBox(QMessageBox::Warning, tr("Failed To Open File(s)"),
                       tr("File extension(s) not recognized.  Failed to open (some) file(s)."),
                       unrecognised + QLatin1Char(' '), QMessageBox::Close);
}

// ---- Questions and dialogs for the model ----

void LuQt::showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QString& detailedText, QMessageBox::StandardButtons buttons)
{
    messageBox_->setIcon(icon);
    messageBox_->setWindowTitle(title);
    messageBox_->setText(text);
    messageBox_->setDetailedText(detailedText);
    messageBox_->setStandardButtons(buttons);
    dialogs_->runMessageBox(messageBox_);
}

void LuQt::showAboutBox()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About"));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setText(productTitle() + QStringLiteral(" v1.12\n\n")
                + tr("Made by Lumetra (%1).").arg(makerHost()) + QStringLiteral("\n\n")
                + tr("This program uses these libraries:") + QLatin1Char('\n')
                + tr("ImageMagick, for reading images") + QLatin1Char('\n')
                + tr("LAPACK with BLAS, for linear algebra") + QLatin1Char('\n')
                + tr("ANN, for nearest-neighbour searches"));
    box.setStandardButtons(QMessageBox::Ok);
    dialogs_->runMessageBox(&box);
}

void LuQt::resetEverything()
{
    QMessageBox box(QMessageBox::Warning, tr("Reset Everything"),
                    tr("Are you sure that you would like to reset all settings, saved configurations and "
                       "most-recently-used lists to their factory defaults?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    dialogs_->runMessageBox(&box);
    if (!box.clickedButton() || box.standardButton(box.clickedButton()) != QMessageBox::Yes)
        return;
    // The boxes go back to the working directory first, so that the recent folders they
    // add it to are emptied with the other lists.
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->resetToDefaults();
    model_->clearAllMru();
    model_->reset(true, true, true);
    if (skipReviewBox_)
        skipReviewBox_->setChecked(false);
    for (ToggleGroupBox* box : {static_cast<ToggleGroupBox*>(recentDirectoriesWidget_),
                                static_cast<ToggleGroupBox*>(recentImagesWidget_),
                                static_cast<ToggleGroupBox*>(recentBasicSettingsWidget_), savedSettingsBox_}) {
        if (box)
            box->resetToDefaults();
    }
    view_->pathsBox()->setChecked(false);
    updateWizardView();
}

void LuQt::showLanguageDialog()
{
    const std::unique_ptr<QSettings> store = AppSettings::open();
    store->beginGroup(QStringLiteral("Language"));
    const int oldCode = store->value(QStringLiteral("code"), 0).toInt();
    // A code this program does not know shows as English, the language it runs in then.
    languageDialog_->setCurrentLanguageId(oldCode >= 0 && oldCode <= 4 ? oldCode : 0);
    languageDialog_->resetFocus();
    if (dialogs_->runDialog(languageDialog_) == QDialog::Accepted) {
        const int newCode = languageDialog_->currentLanguageId();
        if (newCode >= 0) {
            store->setValue(QStringLiteral("code"), newCode);
            store->sync();
            if (newCode != oldCode)
                LuStartup::requestRestart();
        }
    }
    store->endGroup();
}

void LuQt::showProcessingRefusal()
{
    QMessageBox box(QMessageBox::Warning, tr("Cannot Open Image While Processing"),
                    tr("You are current processing another image.\n\nIf you wish to load a new image, please "
                       "cancel the current job first."),
                    QMessageBox::Ok, this);
    dialogs_->runMessageBox(&box);
}

void LuQt::tryBrowsingForFile()
{
    if (model_->isBatchMode())
        return;
    if (!model_->isTaskIdle()) {
        showProcessingRefusal();
        return;
    }
    QString name = dialogs_->openFileName(this, tr("Open Image"), model_->currentDirectory(), imageFileFilter());
    loadImage(name);
}

QString LuQt::imageFileFilter()
{
    return QStringLiteral("All Image Formats (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif *.psd *.jp2 *.pcx *.ppm "
                       "*.pnm *.pgm *.pbm *.tga *.jng *.mng *.xpm);;BMP: Bitmap (*.bmp *.ppm);;GIF: Graphics "
                       "Interchange Format (*.gif);;JPG: Joint Photography Experts Group (*.jpg *.jpeg);;PNG: "
                       "Portable Network Graphics (*.png *.jng);;PSD: Photoshop Document (*.psd);;TIF: Tagged "
                       "Image Format (*.tif *.tiff)");
}

void LuQt::tryCopyFromClipboard()
{
    model_->setImageFromClipboard();
}

void LuQt::tryAddBatchFiles()
{
    if (!model_->isTaskIdle()) {
        showProcessingRefusal();
        return;
    }
    const QStringList names = dialogs_->openFileNames(this, tr("Add Images"), model_->currentDirectory(),
                                                      imageFileFilter());
    if (!names.isEmpty())
        addBatchImages(names);
}

// Images chosen or dropped for the batch: the folder of the first becomes the current
// and the most recent image folder.
void LuQt::addBatchImages(const QStringList& names)
{
    const QString folder = QFileInfo(names.first()).absolutePath();
    model_->setCurrentDirectory(folder);
    model_->recentImageDirectories().addMruItem(folder);
    model_->batchModel()->addImageFilenames(names);
}

void LuQt::tryBrowseForBatchExportDirectory(const QString& startDirectory)
{
    const QString folder = dialogs_->existingDirectory(this, tr("Find Target Directory"), startDirectory);
    if (!folder.isEmpty())
        model_->batchModel()->setBatchExportDirectory(folder);
}

void LuQt::tryBrowseForTargetDirectory(const QString& startDirectory)
{
    const QString folder = dialogs_->existingDirectory(this, tr("Find Target Directory"), startDirectory);
    if (!folder.isEmpty())
        emit targetDirectoryChanged(folder);
}

void LuQt::tryQuickSave(const QString& base, const QStringList& extensions)
{
    QStringList names;
    for (const QString& extension : extensions)
        names << base + extension;
    model_->saveVectorFiles(names);
}

void LuQt::tryBrowsingMruDirectory(int index)
{
    const QStringList& folders = model_->recentImageDirectories().items;
    if (index < 0 || index >= folders.size())
        return;
    model_->setCurrentDirectory(folders.at(index));
    tryBrowsingForFile();
}

void LuQt::tryLoadingMruFile(int index)
{
    QString name = model_->recentFileNames().value(index);
    loadImage(name);
}

void LuQt::tryAddingBatchFileFromMruDirectory(int index)
{
    const QStringList& folders = model_->recentImageDirectories().items;
    if (index < 0 || index >= folders.size())
        return;
    model_->setCurrentDirectory(folders.at(index));
    tryAddBatchFiles();
}

void LuQt::loadImage(QString& fileName)
{
    if (!fileName.isEmpty())
        model_->setImageFilename(fileName);
}

void LuQt::setPreviewFlattenImageColorFromButton(int choice, bool entered)
{
    if (!entered) {
        model_->setFlattenImage(FlattenImageCommandType::ShowCurrentColor, QColor(255, 255, 255, 0));
        return;
    }
    QColor color = model_->flattenColor();
    if (choice == 0)
        color = QColor(255, 255, 255, 0);
    else if (choice == 1)
        color = QColor(255, 255, 255, 255);
    model_->setFlattenImage(FlattenImageCommandType::PreviewColor, color);
}

void LuQt::checkLoadFromArgs()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        QString name = arguments.at(1);
        loadImage(name);
    }
}

void LuQt::blockDrops(bool blocked)
{
    dropsBlocked_ = blocked;
}

int LuQt::askOverwrite(const QString& fileListText)
{
    overwriteBox_->setIcon(QMessageBox::Question);
    overwriteBox_->setWindowTitle(tr("Overwrite Existing File(s)?"));
    overwriteBox_->setText(tr("Some file(s) already exist. How would you like to proceed?"));
    overwriteBox_->setDetailedText(fileListText);
    // The box is reused: the button clicked last time would otherwise keep the focus
    // and answer Return, so Skip is made the default again each time.
    overwriteBox_->setDefaultButton(skipButton_);
    skipButton_->setFocus();
    dialogs_->runMessageBox(overwriteBox_);
    QAbstractButton* clicked = overwriteBox_->clickedButton();
    if (clicked == overwriteButton_)
        return 0;
    if (clicked == skipButton_)
        return 1;
    return 2;
}

void LuQt::warnOnBitmapSaveWithFlatten()
{
    QMessageBox box(QMessageBox::Warning, tr("Will Flatten Image"),
                    tr("Your result may contain transparency but your selected export format does not support "
                       "transparency.\n\nPlease choose PNG for transparent bitmap output."),
                    QMessageBox::Ok, this);
    dialogs_->runMessageBox(&box);
}

QMessageBox::StandardButton LuQt::askMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, this);
    box.setDefaultButton(defaultButton);
    dialogs_->runMessageBox(&box);
    if (QAbstractButton* clicked = box.clickedButton())
        return box.standardButton(clicked);
    return QMessageBox::NoButton;
}

QString LuQt::askText(const QString& title, const QString& label, const QString& proposal, bool* accepted)
{
    return dialogs_->text(this, title, label, proposal, accepted);
}

QString LuQt::askSaveFileName(const QString& title, const QString& proposedName, const QString& filter)
{
    return dialogs_->saveFileName(this, title, proposedName, filter);
}

bool LuQt::isNextButtonVisible() const
{
    return nextButton_->isVisible();
}

bool LuQt::isBackButtonVisible() const
{
    return backButton_->isVisible();
}

bool LuQt::isSkipReviewChecked() const
{
    return skipReviewBox_ && skipReviewBox_->isChecked();
}

void LuQt::setTaskProgressRange(int minimum, int maximum)
{
    taskProgressBar_->setRange(minimum, maximum);
}

// ---- Settings ----

QRect LuQt::placeOnScreen(const QRect& wanted, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return wanted;
    const QRect strip(wanted.left(), wanted.top(), wanted.width(), kGrabbableStrip);
    for (const QRect& area : availableAreas) {
        const QRect seen = area.intersected(strip);
        if (seen.width() >= std::min(kGrabbableStrip * 2, wanted.width()) && seen.height() > 0)
            return wanted;
    }
    // Move it onto the area nearest to where it was stored, keeping its size.
    const QRect* best = &availableAreas.first();
    qint64 bestDistance = -1;
    for (const QRect& area : availableAreas) {
        const QPoint d = area.center() - wanted.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = &area;
        }
    }
    QRect placed = wanted;
    const int x = std::clamp(wanted.left(), best->left(), std::max(best->left(), best->right() + 1 - wanted.width()));
    const int y = std::clamp(wanted.top(), best->top(), std::max(best->top(), best->bottom() + 1 - wanted.height()));
    placed.moveTopLeft(QPoint(x, y));
    return placed;
}

void LuQt::loadSettings()
{
    const std::unique_ptr<QSettings> opened = AppSettings::open();
    QSettings& store = *opened;
    store.beginGroup(QStringLiteral("LuQt"));
    QSize size = store.value(QStringLiteral("size"), kDefaultWindowSize).toSize();
    size = size.expandedTo(QSize(kMinimumWidth, kMinimumHeight));
    QPoint position = store.value(QStringLiteral("pos"), kDefaultWindowPosition).toPoint();
    position.setX(std::max(0, position.x()));
    position.setY(std::max(0, position.y()));
    const bool maximized = store.value(QStringLiteral("is_maximized"), false).toBool();
    for (const CheckBoxSetting& setting : checkBoxSettings()) {
        const bool checked = store.value(setting.key, setting.byDefault).toBool();
        storedCheckBoxValues_.insert(setting.key, checked);
        if (setting.box)
            setting.box->setChecked(checked);
    }
    store.endGroup();
    model_->loadSettings(store);
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->loadSettings(store, prefix);
    loadBoxStates(store);

    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    setGeometry(placeOnScreen(QRect(position, size), areas));
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void LuQt::saveSettings() const
{
    const std::unique_ptr<QSettings> opened = AppSettings::open();
    QSettings& store = *opened;
    store.beginGroup(QStringLiteral("LuQt"));
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    store.setValue(QStringLiteral("size"), normal.size());
    store.setValue(QStringLiteral("pos"), normal.topLeft());
    store.setValue(QStringLiteral("is_maximized"), isMaximized());
    for (const CheckBoxSetting& setting : checkBoxSettings()) {
        const bool checked = setting.box ? setting.box->isChecked()
                                         : storedCheckBoxValues_.value(setting.key, setting.byDefault);
        store.setValue(setting.key, checked);
    }
    store.endGroup();
    model_->saveSettings(store);
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->saveSettings(store, prefix);
    saveBoxStates(store);
}

// The Quick Save boxes keep their state, format and folder under these prefixes.
QList<std::pair<QuickSaveWidget*, QString>> LuQt::quickSaveBoxes() const
{
    QList<std::pair<QuickSaveWidget*, QString>> boxes;
    if (basicQuickSave_)
        boxes.append({basicQuickSave_, QStringLiteral("classic_quick_save_widget")});
    if (advancedQuickSave_)
        boxes.append({advancedQuickSave_, QStringLiteral("adv_quick_save_widget")});
    return boxes;
}

QList<LuQt::CheckBoxSetting> LuQt::checkBoxSettings() const
{
    return {{QStringLiteral("auto_palette"), paletteAutoUpdateBox_, true},
            {QStringLiteral("auto_segment"), segmentationAutoUpdateBox_, true},
            {QStringLiteral("auto_contour"), contoursAutoUpdateBox_, true},
            {QStringLiteral("skip_trouble_shooting"), skipReviewBox_, false}};
}

// Whether each collapsible box is open, under the box's own name in the window's store.
QList<std::pair<ToggleGroupBox*, QString>> LuQt::collapsibleBoxes() const
{
    return {{recentDirectoriesWidget_, QStringLiteral("most_recent_dirs_widget")},
            {recentImagesWidget_, QStringLiteral("most_recent_files_widget")},
            {batchRecentDirectoriesWidget_, QStringLiteral("batch_most_recent_dirs_widget")},
            {batchExportOptions_, QStringLiteral("batch_export_options_widget")},
            {basicExportOptions_, QStringLiteral("classic_export_options_widget")},
            {advancedExportOptions_, QStringLiteral("adv_export_options_widget")},
            {recentBasicSettingsWidget_, QStringLiteral("mru_settings_widget")},
            {savedSettingsBox_, QStringLiteral("adv_settings_toggle_widget")},
            {batchSavedSettingsBox_, QStringLiteral("batch_adv_settings_toggle_widget")}};
}

void LuQt::loadBoxStates(QSettings& store)
{
    for (const auto& [box, name] : collapsibleBoxes()) {
        if (box)
            box->loadSettings(store, name);
    }
}

void LuQt::saveBoxStates(QSettings& store) const
{
    for (const auto& [box, name] : collapsibleBoxes()) {
        if (box)
            box->saveSettings(store, name);
    }
}

QString LuQt::colorToRgbaText(const QColor& color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

namespace {

QString greyGradient(int a, int b)
{
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(%1,%1,%1), "
                          "stop: 1 rgb(%2,%2,%2));")
        .arg(a)
        .arg(b);
}

// Push buttons, the side bar's small buttons, the choice buttons and the control
// buttons: one pattern of six rules per selector. The later selectors are the more
// particular ones, so their values win over CustomToolButton's.
QString buttonFamilyStyleSheet()
{
    struct Family {
        const char* selector;
        const char* radius;
        const char* align;
        const char* minWidth;
    };
    const Family families[] = {
        {"QPushButton", "4px", "center", "80px"},
        {"CustomToolButton", "4px", "left", "0px"},
        {"CustomToolButton#center_text", "4px", "center", "52px"},
        {"CustomToolButton#wide_button_99", "4px", "center", "90px"},
        {"WizardButton", "10px", "left", "0px"},
        {"CustomToolButton#control_flow_button", "10px", "left", "0px"},
    };
    QString sheet;
    for (const Family& f : families) {
        const QString s = QString::fromLatin1(f.selector);
        sheet += s + QStringLiteral(" { border: 1px solid rgb(140,140,140); border-radius: %1; ")
                         .arg(QString::fromLatin1(f.radius))
                 + greyGradient(245, 200)
                 + QStringLiteral(" text-align: %1; padding: 3px; margin: 0px; min-width: %2; }")
                       .arg(QString::fromLatin1(f.align), QString::fromLatin1(f.minWidth));
        sheet += s + QStringLiteral(":hover:pressed:checked { border-color: rgb(140,140,140); border-width: 2px; "
                                    "background-color: orange; padding: 3px 1px 1px 3px; }");
        sheet += s + QStringLiteral(":hover:pressed:!checked, ") + s
                 + QStringLiteral(":focus:pressed:!checked { border-color: rgb(140,140,140); border-width: 2px; ")
                 + greyGradient(200, 245) + QStringLiteral(" padding: 3px 1px 1px 3px; }");
        sheet += s + QStringLiteral(":checked { padding: 3px; border-width: 1px; background-color: orange; }");
        sheet += s + QStringLiteral(":focus:!checked { border-width: 2px; border-color: green; ")
                 + greyGradient(255, 190) + QStringLiteral(" padding: 2px; }");
        sheet += s + QStringLiteral(":hover:!checked { border-width: 2px; border-color: orange; ")
                 + greyGradient(255, 190) + QStringLiteral(" padding: 2px; }");
    }
    return sheet;
}

// The framed group boxes with their title tab on the top border, and the content
// frame of the collapsible boxes, square at the top left where the title button sits.
QString boxStyleSheet()
{
    return QStringLiteral("CustomGroupBox { ") + greyGradient(240, 210)
           + QStringLiteral(" border: 1px solid rgb(140,140,140); border-radius: 10px; margin-top: 10px; }"
                            "CustomGroupBox::title { subcontrol-origin: margin; color: black; "
                            "subcontrol-position: top left; left: 11px; padding: 2px 7px; border-radius: 5px; "
                            "border: 1px solid rgb(140,140,140); background-color: rgb(240,240,240); }"
                            "CustomGroupBox::title:disabled { color: gray; }"
                            ".QFrame#toggle_groupbox { ")
           + greyGradient(240, 210)
           + QStringLiteral(" border: 1px solid rgb(140,140,140); border-top-left-radius: 0px; "
                            "border-top-right-radius: 10px; border-bottom-right-radius: 10px; "
                            "border-bottom-left-radius: 10px; }");
}

// The spinner's edit and unit label drawn as one field, the folder label's frame and
// the view's vertical zoom slider.
QString fieldStyleSheet()
{
    return QStringLiteral(
        "QLineEdit#units_textfield { border: 1px solid rgb(140,140,140); border-right-width: 0px; }"
        "QLabel#units_textfield_label { background: white; border: 1px solid rgb(140,140,140); "
        "border-left-width: 0px; }"
        "QLabel#directory_browse_label { border: 1px solid rgb(140,140,140); }"
        "QSlider#zoom_slider { margin: 4px; }"
        "QSlider#zoom_slider::groove:vertical { width: 3px; border: 1px solid #999999; background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #B1B1B1, stop: 1 #c4c4c4); margin: 3px 12px; }"
        "QSlider#zoom_slider::handle:vertical { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
        "stop: 0 #b4b4b4, stop: 1 #8f8f8f); border: 1px solid #5c5c5c; height: 14px; margin: -2px -8px; "
        "border-radius: 6px; }"
        "QSlider#zoom_slider::handle:vertical:hover { border: 2px solid orange; height: 12px; }"
        "QSlider#zoom_slider::handle:vertical:hover:pressed { border: 1px solid #5c5c5c; height: 14px; }");
}

// Tool buttons that open a menu (the settings menus, "More Options", the folder and
// format choices). The right padding keeps the text clear of the arrow in the corner.
QString menuButtonStyleSheet()
{
    return QStringLiteral("QToolButton#menu_tool_button { border: 1px solid rgb(140,140,140); border-radius: 4px; ")
           + greyGradient(245, 200)
           + QStringLiteral(" padding-left: 3px; padding-top: 3px; padding-right: 8px; padding-bottom: 3px; }"
                            "QToolButton#menu_tool_button:hover:pressed { border: 2px solid #8f8f91; ")
           + greyGradient(200, 245)
           + QStringLiteral(" padding: 3px 6px 1px 3px; }"
                            "QToolButton#menu_tool_button:hover { border: 2px solid orange; ")
           + greyGradient(255, 190)
           + QStringLiteral(" padding: 2px 7px 2px 2px; }"
                            "QToolButton#menu_tool_button::menu-indicator { subcontrol-origin: padding; "
                            "subcontrol-position: bottom right; }"
                            "QToolButton#menu_tool_button::menu-indicator:pressed { position: relative; top: 1px; "
                            "left: 1px; }");
}

} // namespace

QString LuQt::buildStyleSheet() const
{
    QString sheet;
    sheet += QStringLiteral("* { font-size: 11px; }");
    sheet += QStringLiteral("QStatusBar { background: rgb(240,240,240); border-top: 1px solid rgb(140,140,140)}"
                            "QStatusBar::item { border-style: none; }");
    sheet += QStringLiteral("*#floating_toolbar, *#navigation_panel { background: rgb(180,180,180); border: 1px solid "
                            "rgb(140,140,140); border-radius: 6px; }");
    sheet += QStringLiteral("*#sidebar { background: rgb(180,180,180); border: 1px solid rgb(140,140,140); "
                            "border-right-width: 0px; border-top-width: 0px; border-bottom-width: 0px; }");
    sheet += buttonFamilyStyleSheet();
    sheet += QStringLiteral(".QLabel#wizard_page_title_label { background: #babbd9; font-size: 17px; padding: 3px; "
                            "border: 1px solid #babbd9; border-radius: 5px; }");
    sheet += QStringLiteral(".WizardPage, .QDialog, .QMessageBox, .LanguageDialog, .QInputDialog { ")
             + greyGradient(246, 215) + QStringLiteral(" }");
    sheet += QStringLiteral("QScrollArea#scroll_area { border: 1px solid rgb(140,140,140);}");
    sheet += QStringLiteral(".WizardPage#wizard_page { border-style: none;}");
    sheet += boxStyleSheet();
    // Striped rows of the recent folders and saved settings, then the recent-items links.
    sheet += QStringLiteral("CustomElidedLabel[is_even=\"true\"], SettingsLineItemWidget[is_even=\"true\"] { "
                            "padding-left: 4px; border-style: none; background: rgb(226,226,226); }"
                            "CustomElidedLabel[is_even=\"false\"], SettingsLineItemWidget[is_even=\"false\"] { "
                            "padding-left: 4px; border-style: none; background: rgb(214,214,214); }");
    sheet += LabelLink::linkStyleSheet();
    sheet += WizardButton::markStyle();
    sheet += fieldStyleSheet();
    sheet += QStringLiteral("QProgressBar {border: 1px solid rgb(140,140,140);border-radius: 3px;text-align: center;}"
                            "QProgressBar::chunk { width: 10px; margin: 1px; background-color: qlineargradient(x1: 0, "
                            "y1: 0, x2: 0, y2: 1, stop: 0 rgb(171,237,172), stop: 0.3 rgb(40,210,43), stop: 0.7 "
                            "rgb(40,210,43), stop: 1 rgb(171,237,172)); }");
    sheet += menuButtonStyleSheet();
    sheet += QStringLiteral("TroubleShootingItem[is_alert=\"true\"] { border-radius: 5px; border-width: 3px; "
                            "padding: 4px; border-style: outset; border-color: #660000; background-color: #ffffcc; }"
                            "TroubleShootingItem[is_alert=\"false\"] { border-style: none; background: transparent; }");
    sheet += QStringLiteral(".QTextEdit#segedit_instructions {background: rgba(255,255,255,0); border-style: none; }");
    sheet += QStringLiteral("QLabel#padded_label { margin-left: 5px; margin-right: 5px; }");
    return sheet;
}
