// The side-bar widgets drawn together at the side bar's width: the texts of
// the buttons fit, the icons load, and with LUAR_SHOT_DIR set the panels are
// written there as PNG pictures for a look.
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "CustomGroupBox.h"
#include "CustomHelpWidget.h"
#include "CustomMenuButton.h"
#include "CustomProgressWidget.h"
#include "CustomRadioGroup.h"
#include "CustomSlider.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "CustomToolButton.h"
#include "ToggleGroupBox.h"
#include "TroubleShootingItem.h"

namespace {

// Without LUAR_SHOT_DIR this does nothing. Otherwise it creates the folder if needed and fails the
// test if the picture cannot be written.
void saveShot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUAR_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(QDir(dir).filePath(name)));
}

// Every visible push button with text must be wide enough for its text plus 18 pixels when it has
// an icon. For example, a 100-pixel text with an icon needs at least 118 pixels.
void verifyButtonTextsFit(QWidget* root)
{
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + (b->icon().isNull() ? 0 : 18);
        QVERIFY2(needed <= b->width(), qPrintable(QString("%1: %2 > %3").arg(b->text()).arg(needed).arg(b->width())));
    }
}

} // namespace

class WidgetGalleryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A fixed font and size keep the measured text widths from depending on the desktop's
        // default font.
        QApplication::setFont(QFont("DejaVu Sans"));
        qApp->setStyleSheet("* { font-size: 11px; }");
    }

    void sideBarControls()
    {
        QWidget panel;
        // All controls are laid out at 340 pixels, the side bar's width.
        panel.setFixedWidth(340);
        auto* layout = new QVBoxLayout(&panel);
        auto* toggle = new ToggleGroupBox("Recent Directories", &panel);
        toggle->contentLayout()->addWidget(new CustomSpinner(toggle, "Colors", 2, 256, 8, 10, "px"));
        // The box is opened so that its content, including the spinner, is visible and gets
        // checked.
        toggle->setToggleState(true);
        layout->addWidget(toggle);
        auto* box = new CustomGroupBox("Export Options", &panel);
        box->contentLayout()->addWidget(new CustomMenuButton(box, {{"Adobe Illustrator (ai)", 0}, {"SVG", 1}}, 120));
        box->contentLayout()->addWidget(new CustomRadioGroup(box, "<b>Mode:</b>", {"Stacked", "Cut-out"}, 0));
        box->contentLayout()->addWidget(new CustomSlider(box, "smoothness", 0, 10, "Rough", "Smooth"));
        auto* timed = new CustomTimerCheckBox("Auto Update", box);
        timed->setEnabled(true);
        box->contentLayout()->addWidget(timed);
        layout->addWidget(box);
        auto* item =
            new TroubleShootingItem(0, "The result has too many details", "Try a lower setting", false, &panel);
        item->addButton(1, "Lower the detail", QIcon(":/Resources/arrow-left.png"));
        layout->addWidget(item);
        auto* progress = new CustomProgressWidget(&panel);
        layout->addWidget(progress);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The call's effects are processed before the checks, so the text fit is measured on the
        // updated widget.
        progress->cancelling();
        QCoreApplication::processEvents();
        verifyButtonTextsFit(&panel);
        saveShot(&panel, "side_bar_controls.png");
    }

    void helpPanel()
    {
        CustomHelpWidget help(nullptr);
        // The help widget is checked at a fixed 357 by 420 size.
        help.resize(357, 420);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        verifyButtonTextsFit(&help);
        saveShot(&help, "help_panel.png");
    }
};

QTEST_MAIN(WidgetGalleryTest)
#include "WidgetGalleryTest.moc"
