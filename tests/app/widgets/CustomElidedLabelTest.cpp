// Middle elision that follows the label's width, and the button sizes of the
// side bar's small buttons.
#include <QHBoxLayout>
#include <QtTest>

#include "CustomElidedLabel.h"
#include "CustomToolButton.h"

class CustomElidedLabelTest : public QObject
{
    Q_OBJECT
private slots:
    // The label is resized before setText, so it elides for 120 px; the checks allow 20 px less
    // than the width (100 of 120, 380 of 400) and want the ellipsis between a kept start and end.
    void elidesToTheWidthLessTwentyAndFollowsResizes()
    {
        const QString path = "/home/someone/Pictures/holiday/2026/a very long folder name/logo-final-final.png";
        CustomElidedLabel label(nullptr);
        label.resize(120, 20);
        label.setText(path);
        QCOMPARE(label.toolTip(), path);
        QCOMPARE(label.fullText(), path);
        QVERIFY(label.text().contains(QChar(0x2026)));
        QVERIFY(label.text().startsWith("/"));
        QVERIFY(label.text().endsWith(".png"));
        QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 100);
        const int narrow = label.text().size();

        label.resize(400, 20);
        // The label is never shown, so resize() alone delivers no resize event; sending one makes
        // it elide again for 400 px and keep more characters.
        QResizeEvent event(QSize(400, 20), QSize(120, 20));
        QCoreApplication::sendEvent(&label, &event);
        QVERIFY(label.text().size() > narrow);
        QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 380);
        QCOMPARE(label.property("is_even").toBool(), true);
    }

    // The icon-only button is fixed at 26 by 22 and takes no focus; the text button adds itself to
    // the given layout, expands sideways and keeps its height of 22 even when the shown row gives
    // it more than 200 px.
    void toolButtonSizes()
    {
        CustomToolButton iconOnly(QIcon(), nullptr);
        QCOMPARE(iconOnly.size(), QSize(26, 22));
        QCOMPARE(iconOnly.focusPolicy(), Qt::NoFocus);

        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* wide = new CustomToolButton("Wide", layout, true, &row);
        QCOMPARE(layout->indexOf(wide), 0);
        QCOMPARE(wide->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(wide->height(), 22);
        QVERIFY(wide->isCheckable());
        row.resize(300, 40);
        row.show();
        QVERIFY(wide->width() > 200);
        QCOMPARE(wide->height(), 22);
    }
};

QTEST_MAIN(CustomElidedLabelTest)
#include "CustomElidedLabelTest.moc"
