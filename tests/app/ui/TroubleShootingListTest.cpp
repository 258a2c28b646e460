// The review page's troubleshooting list on its own: every text of the table (titles,
// advice, remedy buttons) reaches the screen through the list's catalogue context, and
// a click names its item and remedy as the model knows them.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "TroubleShootingItem.h"
#include "TroubleShootingList.h"
#include "WizardTypes.h"

namespace {

// Wraps every text of one context in brackets, so that a text that missed the
// catalogue (a bare literal, a table entry read without tr(), another context) shows.
class BracketingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "TroubleShootingList") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

bool bracketed(const QString& text)
{
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

} // namespace

class TroubleShootingListTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTextGoesThroughTheCatalogue()
    {
        BracketingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TroubleShootingList list(nullptr);
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(bracketed(list.title()));
        QCOMPARE(list.items().size(), 9);
        for (TroubleShootingItem* item : list.items()) {
            QVERIFY2(bracketed(item->title()), qPrintable(item->title()));
            // The advice is the title's and the buttons' tool tip.
            QVERIFY2(bracketed(item->titleLabel()->toolTip()), qPrintable(item->titleLabel()->toolTip()));
            for (QAbstractButton* button : item->buttonGroup()->buttons())
                QVERIFY2(bracketed(button->text()), qPrintable(button->text()));
        }
    }

    // Each button's click, as (item, remedy); the first three items' button changes the
    // category their title names, which the model reads from the item.
    void aClickNamesItsItemAndRemedy()
    {
        using Item = TroubleShootingItemId;
        using Remedy = TroubleShootingRemedy;
        const QList<std::pair<Item, QList<Remedy>>> expected{
            {Item::SpotsBetweenBoundaries, {Remedy::ItemCategory}},
            {Item::ExtremelyJaggedBoundaries, {Remedy::ItemCategory}},
            {Item::ScanOrDrawing, {Remedy::ItemCategory}},
            {Item::JaggedBoundaries, {Remedy::MediumQuality, Remedy::LowQuality}},
            {Item::NoisyResult, {Remedy::PickColors, Remedy::MediumQuality, Remedy::LowQuality}},
            {Item::MissingColors, {Remedy::PickColors, Remedy::FlexibleColors}},
            {Item::DetailsLost, {Remedy::HighQuality, Remedy::MediumQuality}},
            {Item::TooMuchDetail, {Remedy::MediumQuality, Remedy::LowQuality}},
            {Item::SmallErrors, {Remedy::EditResult}},
        };
        TroubleShootingList list(nullptr);
        QSignalSpy chosen(&list, &TroubleShootingList::remedyChosen);
        for (const auto& [id, remedies] : expected) {
            TroubleShootingItem* item = list.item(id);
            QCOMPARE(item->tag(), int(id));
            const QList<QAbstractButton*> buttons = item->buttonGroup()->buttons();
            QCOMPARE(buttons.size(), remedies.size());
            for (int i = 0; i < buttons.size(); ++i) {
                buttons[i]->click();
                QCOMPARE(chosen.size(), 1);
                QCOMPARE(chosen.first().at(0).value<Item>(), id);
                QCOMPARE(chosen.first().at(1).value<Remedy>(), remedies[i]);
                chosen.clear();
            }
        }
    }
};

QTEST_MAIN(TroubleShootingListTest)
#include "TroubleShootingListTest.moc"
