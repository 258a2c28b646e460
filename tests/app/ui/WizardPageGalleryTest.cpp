// Every wizard page laid out at the side bar's width with the application's
// look: no choice text is cut off and every page draws. With LUAR_SHOT_DIR
// set, each page is also written there as wizard_page_NN.png for a look.
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

#include "ContentManager.h"
#include "WizardButton.h"
#include "WizardPage.h"

namespace {

// The parts of the window's style sheet that shape a wizard page.
QString pageStyle()
{
    // Only the rules that shape a page's size and look, plus the markers' style, so a page here is
    // laid out as in the window.
    return QStringLiteral(
               "* { font-size: 11px; }"
               "WizardButton { border: 1px solid rgb(140,140,140); border-radius: 10px; background-color: "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(245,245,245), stop: 1 rgb(200,200,200)); "
               "text-align: left; padding: 3px; margin: 0px; }"
               ".QLabel#wizard_page_title_label { background: #babbd9; font-size: 17px; padding: 3px; border: 1px "
               "solid #babbd9; border-radius: 5px; }"
               ".WizardPage#wizard_page { border-style: none; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
               "y2: 1, stop: 0 rgb(246,246,246), stop: 1 rgb(215,215,215)); }")
           + WizardButton::markStyle();
}

} // namespace

class WizardPageGalleryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A named family rather than the machine's default font keeps text widths closer between
        // machines, and the cut-off checks depend on them.
        QFont font("DejaVu Sans");
        QApplication::setFont(font);
        qApp->setStyleSheet(pageStyle());
    }

    void everyPageFitsTheSideBar_data()
    {
        QTest::addColumn<WizardPageIdType>("pageId");
        // One row per page id, 0 to kPageCount - 1, named with two digits.
        for (int id = 0; id < ContentManager::kPageCount; ++id)
            QTest::addRow("page %02d", id) << WizardPageIdType(id);
    }
    void everyPageFitsTheSideBar()
    {
        QFETCH(WizardPageIdType, pageId);
        ContentManager content;
        const WizardPageContent* record = content.page(pageId);

        // As in the side bar: a scroll area 350 pixels wide with its vertical bar on.
        QScrollArea area;
        area.setFixedSize(350, 640);
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* page = new WizardPage(nullptr, pageId, nullptr, record->helpPage, record->bottomStretch);
        page->setContent(*record);
        area.setWidget(page);
        // Fixed marks, so pages that mark choices are laid out with their markers shown, as in
        // use.
        WizardMarkState marks;
        marks.recommendedCategory = 1;
        marks.category = 1;
        marks.recommendedFlattenMode = 0;
        marks.flattenMode = 1;
        marks.quality = 1;
        marks.paletteMode = 2;
        // The page reads its marks through this callback; the copy keeps the lambda independent of
        // the local.
        page->setMarkStateSource([marks] { return marks; });
        page->updateButtons();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Lets the layout settle after showing, so label sizes are final before they are measured.
        QCoreApplication::processEvents();

        for (WizardButton* b : page->buttons()) {
            QLabel* text = b->textLabel();
            // heightForWidth at the label's present width is the height its wrapped text needs;
            // more than the height it got means lines are cut off.
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                     qPrintable(QString("choice %1 needs %2 px, has %3")
                                    .arg(b->index())
                                    .arg(text->heightForWidth(text->width()))
                                    .arg(text->height())));
            // Keeps a label squeezed beside its icon and markers from passing the height check
            // only by wrapping into a tall narrow column.
            QVERIFY(text->width() > 150);
        }
        // The title must show at least one full line of its font.
        QVERIFY(page->titleLabel()->height() >= page->titleLabel()->fontMetrics().height());

        const QPixmap shot = page->grab();
        QVERIFY(!shot.isNull());
        const QString dir = qEnvironmentVariable("LUAR_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // The page number is padded to two digits, so page 7 is written as wizard_page_07.png.
            QVERIFY(shot.save(QDir(dir).filePath(QString("wizard_page_%1.png").arg(int(pageId), 2, 10, QChar('0')))));
        }
    }
};

QTEST_MAIN(WizardPageGalleryTest)
#include "WizardPageGalleryTest.moc"
