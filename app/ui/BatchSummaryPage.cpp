/*
 * Builds the summary page's widgets into the column in order: the bold outcome label, a
 * fixed-height failures view hidden until failures exist, and the collapsible log box. Two model
 * signals keep them current. batchLogChanged carries the whole log text, which replaces the view's
 * content each time. batchSummaryChanged triggers showSummary, which pulls the outcome and failure
 * texts from the model.
 */
#include "BatchSummaryPage.h"

#include "MainModel.h"
#include "ToggleGroupBox.h"
#include "WizardPage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

BatchSummaryPage::BatchSummaryPage(WizardPage* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
    , model_(model)
{
    column->addSpacing(6);
    outcomeLabel_ = new QLabel(page);
    outcomeLabel_->setObjectName(QStringLiteral("batch_outcome_label"));
    outcomeLabel_->setTextFormat(Qt::PlainText);
    outcomeLabel_->setWordWrap(true);
    // A fixed vertical policy holds the label at its text height, so the column's spare height
    // goes to the log box below.
    outcomeLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont bold = outcomeLabel_->font();
    bold.setBold(true);
    outcomeLabel_->setFont(bold);
    column->addWidget(outcomeLabel_);
    // Plain text, wrapped: file names are never read as markup, and long reasons read in full.
    failuresView_ = new QPlainTextEdit(page);
    failuresView_->setObjectName(QStringLiteral("batch_failures_view"));
    failuresView_->setReadOnly(true);
    failuresView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tall enough for a few failures; more scroll, and the log box stays in sight below.
    failuresView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    failuresView_->setFixedHeight(120);
    failuresView_->hide();
    column->addWidget(failuresView_);
    column->addSpacing(6);
    logBox_ = new ToggleGroupBox(tr("Batch Processing Log"), page);
    logBox_->setObjectName(QStringLiteral("batchLogBox"));
    // Ignored vertical policies on the box, its frame and the log mean their size hints do not set
    // the column's height; they take what the column leaves, down to the 100-pixel minimum.
    logBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    logBox_->contentFrame()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    logBox_->setMinimumHeight(100);
    column->addWidget(logBox_);

    log_ = new QTextEdit(logBox_->contentFrame());
    log_->setObjectName(QStringLiteral("batchLogView"));
    log_->setReadOnly(true);
    // Read-only but selectable, with links reachable by mouse and keyboard.
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                  | Qt::LinksAccessibleByKeyboard);
    // No wrapping: each log line stays whole and long ones scroll sideways.
    log_->setLineWrapMode(QTextEdit::NoWrap);
    log_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    logBox_->contentLayout()->addWidget(log_, 10);

    // Plain text: the log holds file names, which must never be read as markup.
    connect(model, &MainModel::batchLogChanged, log_, &QTextEdit::setPlainText);
    connect(model, &MainModel::batchSummaryChanged, this, &BatchSummaryPage::showSummary);
}

void BatchSummaryPage::showSummary()
{
    // Failures arrive one per entry and are shown one per line; an empty list leaves the view
    // empty and hidden, so only the outcome remains.
    outcomeLabel_->setText(model_->batchOutcomeText());
    const QStringList& failures = model_->batchFailureTexts();
    failuresView_->setPlainText(failures.join(QLatin1Char('\n')));
    failuresView_->setVisible(!failures.isEmpty());
}
