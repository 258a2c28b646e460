/*
 * Adds the Working page's progress widgets to the given column and connects them to the model's
 * task and batch signals. The object is a child of the page, so it lives as long as the page does.
 */
#include "WorkingPage.h"

#include "MainModel.h"
#include "WizardPage.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

WorkingPage::WorkingPage(WizardPage* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
{
    // Fixed gaps separate the gears picture, the batch widgets and the task widgets.
    column->addSpacing(22);
    auto* gears = new QLabel(page);
    gears->setPixmap(QPixmap(QStringLiteral(":/Resources/gears.png")));
    gears->setFixedWidth(300);
    gears->setAlignment(Qt::AlignCenter);
    column->addWidget(gears);
    column->addSpacing(15);
    batchLabel_ = new QLabel(page);
    batchLabel_->setObjectName(QStringLiteral("batchLabel"));
    // The batch label stays hidden until setBatchMode(true).
    batchLabel_->hide();
    column->addWidget(batchLabel_);
    batchProgressBar_ = new QProgressBar(page);
    batchProgressBar_->setObjectName(QStringLiteral("batchProgressBar"));
    batchProgressBar_->hide();
    column->addWidget(batchProgressBar_);
    column->addSpacing(5);
    taskLabel_ = new QLabel(page);
    column->addWidget(taskLabel_);
    taskProgressBar_ = new QProgressBar(page);
    taskProgressBar_->setObjectName(QStringLiteral("taskProgressBar"));
    // The task bar reads percentages until setTaskProgressRange changes its range.
    taskProgressBar_->setRange(0, 100);
    column->addWidget(taskProgressBar_);
    column->addStretch(1);

    connect(model, &MainModel::taskProgressNotification, taskProgressBar_, &QProgressBar::setValue);
    connect(model, &MainModel::taskStartedNotification, taskLabel_, &QLabel::setText);
    // The task's name is also shown as the page title.
    connect(model, &MainModel::taskStartedNotification, page->titleLabel(), &QLabel::setText);
    connect(model, &MainModel::batchProgressNotification, this, &WorkingPage::setBatchProgress);
    connect(model, &MainModel::isBatchModeChanged, this, &WorkingPage::setBatchMode);
}

void WorkingPage::setBatchProgress(int current, int count)
{
    // current counts from 0. For example, current 2 of 5 shows "image 3 of 5" and a bar at
    // floor(2*100/5 + 0.5) = 40.
    batchLabel_->setText(tr("Processing image %1 of %2...").arg(current + 1).arg(count));
    // No images: an empty bar rather than a division by zero.
    batchProgressBar_->setValue(count > 0 ? int(std::floor(current * 100.0 / count + 0.5)) : 0);
}

void WorkingPage::setBatchMode(bool on)
{
    // The label and the bar appear and disappear together.
    batchProgressBar_->setVisible(on);
    batchLabel_->setVisible(on);
}

void WorkingPage::setTaskProgressRange(int minimum, int maximum)
{
    taskProgressBar_->setRange(minimum, maximum);
}
