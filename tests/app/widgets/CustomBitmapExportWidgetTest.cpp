// The Bitmap Export box: width, height and scale kept together for the loaded image
// (each way of setting the size, the spinners' clamp, scales that are no number or
// absurdly large, fields the focus passes through without an edit), the scale written
// and read as the user's language writes numbers, the model's scale shown without an
// echo, a new image at the same scale, and the box's settings.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AppSettings.h"
#include "CustomBitmapExportWidget.h"
#include "CustomSpinner.h"
#include "CustomToolButton.h"
#include "ExportFormats.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "ProgramLanguage.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

class CustomBitmapExportWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT
    QTemporaryDir settingsFolder;
    MostRecentItemList recent;
    double zoom = 1.0;
    std::unique_ptr<CustomBitmapExportWidget> box;

    // The model takes a picture of the size (as pasted), which the box is told about.
    void giveImage(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(QColor(200, 40, 40));
        model->setImageFromClipboardImage(picture);
        QCOMPARE(box->imageWidth(), width);
        QCOMPARE(box->imageHeight(), height);
    }

    // The field as typing leaves it: new text, marked as edited; then the field is left.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        field->setModified(true);
        emit field->editingFinished();
    }

private slots:
    void initTestCase() { prepareProcess(); }

    void init()
    {
        makeModel();
        recent.maximum = 10;
        zoom = 1.0;
        box = std::make_unique<CustomBitmapExportWidget>(
            nullptr, [this] { return zoom; }, &recent, bitmapExportFormats());
        linkToModel(box.get(), model.get());
        connect(box.get(), &CustomBitmapExportWidget::scaleChanged, model.get(), &MainModel::setBitmapExportScale);
    }

    void cleanup()
    {
        box.reset();
        destroyModel();
    }

    void aNewBoxWorksOnThePlaceholderAtScaleOneInPng()
    {
        QCOMPARE(box->titleButton()->text().trimmed(), QString("Bitmap &Export"));
        QCOMPARE(box->saveButton()->text(), QString("Sa&ve"));
        QCOMPARE(box->scale(), 1.0);
        QCOMPARE(box->widthSpinner()->value(), 150);
        QCOMPARE(box->heightSpinner()->value(), 250);
        QCOMPARE(box->scaleField()->text(), QString("100.0"));
        QCOMPARE(box->imageWidthLabel()->text(), QString("<center>100 px</center>"));
        QCOMPARE(box->fileNameWidget()->extension(), QString("png"));
        QCOMPARE(box->fileNameWidget()->formatButton()->extensions(), QStringList({"bmp", "jpg", "png", "tif"}));
        QCOMPARE(box->scaleButtons().size(), 3);
        QStringList more;
        for (QAction* action : box->moreMenu()->actions())
            more << action->text();
        QCOMPARE(more, QStringList({"x5", "x6", "x8", "x10", "x12", "x16", "x20", "x24"}));
    }

    void eachWayOfSettingTheSizeKeepsTheAspect_data()
    {
        QTest::addColumn<QString>("how"); // width, height, field, button, menu, view
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("field");
        QTest::newRow("width 1200") << "width"
                                    << "1200" << 1.5 << 1200 << 900 << "150.0";
        QTest::newRow("height 300") << "height"
                                    << "300" << 0.5 << 400 << 300 << "50.0";
        QTest::newRow("percent typed with its sign") << "field"
                                                     << "250%" << 2.5 << 2000 << 1500 << "250.0";
        QTest::newRow("percent typed without it") << "field"
                                                  << "250" << 2.5 << 2000 << 1500 << "250.0";
        QTest::newRow("x2 button") << "button"
                                   << "1" << 2.0 << 1600 << 1200 << "200.0";
        QTest::newRow("x24 clamps the width") << "menu"
                                              << "x24" << 12.5 << 10000 << 7500 << "1250.0";
        QTest::newRow("the view's zoom") << "view"
                                         << "0.25" << 0.25 << 200 << 150 << "25.0";
        // The spinner clamps the width to 1; the scale then follows that width.
        QTest::newRow("letters") << "field"
                                 << "big" << 1.0 / 800 << 1 << 1 << "0.1";
        QTest::newRow("not a number") << "field"
                                      << "nan" << 1.0 / 800 << 1 << 1 << "0.1";
        QTest::newRow("absurdly large") << "field"
                                        << "1e9" << 12.5 << 10000 << 7500 << "1250.0";
        QTest::newRow("infinite") << "field"
                                  << "inf" << 12.5 << 10000 << 7500 << "1250.0";
        QTest::newRow("negative") << "field"
                                  << "-300" << 1.0 / 800 << 1 << 1 << "0.1";
    }
    void eachWayOfSettingTheSizeKeepsTheAspect()
    {
        QFETCH(QString, how);
        QFETCH(QString, value);
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, field);
        giveImage(800, 600);
        QSignalSpy changes(box.get(), &CustomBitmapExportWidget::scaleChanged);

        if (how == "width") {
            typeInto(box->widthSpinner()->lineEdit(), value);
        } else if (how == "height") {
            typeInto(box->heightSpinner()->lineEdit(), value);
        } else if (how == "field") {
            typeInto(box->scaleField(), value);
        } else if (how == "button") {
            box->scaleButtons().at(value.toInt())->click();
        } else if (how == "menu") {
            for (QAction* action : box->moreMenu()->actions())
                if (action->text() == value)
                    action->trigger();
        } else {
            zoom = value.toDouble();
            box->fitToViewButton()->click();
        }

        QVERIFY(qAbs(box->scale() - scale) < 1e-12);
        QCOMPARE(box->widthSpinner()->value(), width);
        QCOMPARE(box->heightSpinner()->value(), height);
        QCOMPARE(box->scaleField()->text(), field);
        // The model renders at the box's scale.
        QVERIFY(!changes.isEmpty());
        QVERIFY(qAbs(changes.last().at(0).toDouble() - scale) < 1e-12);
        QVERIFY(qAbs(model->bitmapExportScale() - scale) < 1e-12);
    }

    // A width typed, then the focus passing on through the height and the scale field,
    // back and on again, without an edit: nothing moves. The fields show a rounded side
    // (333 for 500 / 240 of 160) and a percentage rounded to a tenth (33.4 for
    // 1001 / 3000), so reading either back would move the scale and a side.
    void theFocusPassingThroughTheFieldsChangesNothing_data()
    {
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<int>("imageHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("3:2, the height rounded down") << 240 << 160 << 500 << 333;
        QTest::newRow("the percentage rounded") << 3000 << 2000 << 1001 << 667;
    }
    void theFocusPassingThroughTheFieldsChangesNothing()
    {
        QFETCH(int, imageWidth);
        QFETCH(int, imageHeight);
        QFETCH(int, width);
        QFETCH(int, height);
        giveImage(imageWidth, imageHeight);
        if (!box->isExpanded())
            box->toggleState();
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QLineEdit* widthField = box->widthSpinner()->lineEdit();
        widthField->setFocus();
        QVERIFY(widthField->hasFocus());
        QSignalSpy changes(box.get(), &CustomBitmapExportWidget::scaleChanged);

        QTest::keyClick(widthField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widthField, QString::number(width));
        const double scale = double(width) / imageWidth;
        // Through the height into the scale field, back to the width, and forwards again.
        QLineEdit* heightField = box->heightSpinner()->lineEdit();
        const QList<QPair<Qt::Key, QWidget*>> steps = {
            {Qt::Key_Tab, heightField},    {Qt::Key_Tab, box->scaleField()}, {Qt::Key_Backtab, heightField},
            {Qt::Key_Backtab, widthField}, {Qt::Key_Tab, heightField},       {Qt::Key_Tab, box->scaleField()},
        };
        for (int i = 0; i < steps.size(); ++i) {
            const Qt::Key key = steps[i].first;
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(steps[i].second->hasFocus(), qPrintable(QString("step %1").arg(i)));
            QCOMPARE(box->widthSpinner()->value(), width);
            QCOMPARE(box->heightSpinner()->value(), height);
            QCOMPARE(box->scale(), scale);
            QCOMPARE(model->bitmapExportScale(), scale);
        }
        // The typed width was taken once, when the focus first left it.
        QCOMPARE(changes.size(), 1);
    }

    void aThinImageClampsOneSideAndTheScaleFollowsIt()
    {
        giveImage(3, 1000);
        typeInto(box->heightSpinner()->lineEdit(), "1");
        // The width would be trunc(0.003 + 0.5) = 0: clamped to 1, the scale is then 1/3.
        QCOMPARE(box->widthSpinner()->value(), 1);
        QVERIFY(qAbs(box->scale() - 1.0 / 3) < 1e-12);
        QCOMPARE(box->heightSpinner()->value(), 333);
    }

    void theModelsScaleShowsWithoutAnEcho()
    {
        giveImage(800, 600);
        QSignalSpy changes(box.get(), &CustomBitmapExportWidget::scaleChanged);
        box->setScale(2.0);
        // What the model will write is what the box shows.
        QCOMPARE(box->scale(), 2.0);
        QCOMPARE(box->widthSpinner()->value(), 1600);
        QCOMPARE(box->heightSpinner()->value(), 1200);
        QCOMPARE(box->scaleField()->text(), QString("200.0"));
        QCOMPARE(changes.count(), 0);
        box->setScale(2.0);
        QCOMPARE(changes.count(), 0);
        // A scale the spinners cannot show goes back as the scale of the clamped side.
        box->setScale(24.0);
        QCOMPARE(box->widthSpinner()->value(), 10000);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toDouble(), 12.5);
        QCOMPARE(model->bitmapExportScale(), 12.5);
        // A scale that is no number changes nothing.
        box->setScale(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(box->scale(), 12.5);
    }

    // The scale field writes and reads numbers as the user's language does ("150,0"),
    // without group separators, and still takes a number typed with a decimal point.
    void theScaleFieldSpeaksTheLanguagesNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("field");
        QTest::newRow("French comma") << "fr"
                                      << "250,5" << 2.505 << "250,5";
        QTest::newRow("French, a decimal point typed") << "fr"
                                                       << "250.5 %" << 2.505 << "250,5";
        QTest::newRow("French, large, no group separator") << "fr"
                                                           << "1200" << 12.0 << "1200,0";
        QTest::newRow("German comma") << "de"
                                      << "37,5%" << 0.375 << "37,5";
        QTest::newRow("English program") << "en"
                                         << "1250" << 12.5 << "1250.0";
    }
    void theScaleFieldSpeaksTheLanguagesNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, scale);
        QFETCH(QString, field);
        const ProgramLanguage numbers(language, false);
        giveImage(800, 600);
        typeInto(box->scaleField(), typed);
        QVERIFY2(qAbs(box->scale() - scale) < 1e-12, qPrintable(QString::number(box->scale())));
        QCOMPARE(box->scaleField()->text(), field);
    }

    void aNewImageKeepsTheScale()
    {
        giveImage(800, 600);
        box->scaleButtons().at(1)->click();
        giveImage(100, 50);
        QCOMPARE(box->scale(), 2.0);
        QCOMPARE(box->widthSpinner()->value(), 200);
        QCOMPARE(box->heightSpinner()->value(), 100);
        QCOMPARE(box->imageWidthLabel()->text(), QString("<center>100 px</center>"));
        QCOMPARE(box->imageHeightLabel()->text(), QString("<center>50 px</center>"));
        // No image any more: the panel stays as it was.
        emit model->imageChanged(false);
        QCOMPARE(box->widthSpinner()->value(), 200);
    }

    void aScaleFittedToAPictureIsNotTheUsersScale()
    {
        // Two boxes over one model, as on the two result pages.
        CustomBitmapExportWidget other(
            nullptr, [] { return 1.0; }, &recent, bitmapExportFormats());
        linkToModel(&other, model.get());
        connect(&other, &CustomBitmapExportWidget::scaleChanged, model.get(), &MainModel::setBitmapExportScale);
        for (CustomBitmapExportWidget* b : {box.get(), &other})
            connect(model.get(), &MainModel::bitmapExportScaleChanged, b, &CustomBitmapExportWidget::setScale);
        const auto shows = [&](double scale, int width, int height) {
            for (CustomBitmapExportWidget* b : {box.get(), &other}) {
                QCOMPARE(b->scale(), scale);
                QCOMPARE(b->widthSpinner()->value(), width);
                QCOMPARE(b->heightSpinner()->value(), height);
            }
            // The model writes what the boxes show.
            QCOMPARE(model->bitmapExportScale(), scale);
        };

        giveImage(800, 600);
        other.scaleButtons().at(0)->click();
        // x1 would be 16000 wide: the picture is written at the largest width, 10000.
        giveImage(16000, 10);
        shows(0.625, 10000, 6);
        QCOMPARE(box->scaleField()->text(), QString("62.5"));
        // The next picture is written at the user's x1 again.
        giveImage(480, 360);
        shows(1.0, 480, 360);
        QCOMPARE(box->scaleField()->text(), QString("100.0"));

        // x2 chosen while a picture needs a fit is kept as x2, in the settings too.
        giveImage(16000, 10);
        box->scaleButtons().at(1)->click();
        shows(0.625, 10000, 6);
        QSettings store(settingsFolder.filePath("fitted.ini"), QSettings::IniFormat);
        other.saveSettings(store, "bitmap_size_widget");
        QCOMPARE(store.value("bitmap_size_widgetscale").toDouble(), 2.0);
        giveImage(480, 360);
        shows(2.0, 960, 720);
    }

    void settingsKeepScaleFormatAndFolder()
    {
        QSettings store(settingsFolder.filePath("store.ini"), QSettings::IniFormat);
        // Nothing stored: scale 1.0 and png.
        box->scaleButtons().at(2)->click();
        box->loadSettings(store, "bitmap_size_widget");
        QCOMPARE(box->scale(), 1.0);
        QCOMPARE(box->fileNameWidget()->extension(), QString("png"));

        box->fileNameWidget()->trySetExtension("tif");
        box->scaleButtons().at(1)->click();
        box->setDirectory(settingsFolder.path());
        box->toggleState();
        box->saveSettings(store, "bitmap_size_widget");
        QCOMPARE(store.value("bitmap_size_widgetscale").toDouble(), 2.0);
        QCOMPARE(store.value("bitmap_size_widgetextension").toString(), QString("tif"));

        CustomBitmapExportWidget other(
            nullptr, [] { return 1.0; }, &recent, bitmapExportFormats());
        other.loadSettings(store, "bitmap_size_widget");
        QCOMPARE(other.scale(), 2.0);
        QCOMPARE(other.fileNameWidget()->extension(), QString("tif"));
        QVERIFY(other.isExpanded());

        other.resetToDefaults();
        QCOMPARE(other.scale(), 1.0);
        QCOMPARE(other.fileNameWidget()->extension(), QString("png"));
        QVERIFY(!other.isExpanded());
    }
};

QTEST_MAIN(CustomBitmapExportWidgetTest)
#include "CustomBitmapExportWidgetTest.moc"
