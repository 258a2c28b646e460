// The box that saves the advanced settings under a name: the "Settings N" it proposes
// after a model reset, Save enabled only with a name, the question before an entry is
// overwritten (No sends nothing and keeps the name), and Return acting as Save.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "OneTextTranslator.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

// Runs against the model built by ModelUnderTest; each test gets a fresh model and a fresh box,
// linked to each other.
class SaveSettingsGroupBoxWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT
    std::unique_ptr<SaveSettingsGroupBoxWidget> box;
    // Replies to the box's questions, taken in order; when the list runs out the reply is No.
    QList<QMessageBox::StandardButton> answers;
    // Each question the box asked, as its title and text joined by "|".
    QStringList asked;

    MostRecentItemList& names() { return model->savedAdvancedSettingsNames(); }

private slots:
    void initTestCase() { prepareProcess(); }

    void init()
    {
        makeModel();
        names().items.clear();
        answers.clear();
        asked.clear();
        // The box is built on the model's own list of saved names, so a name the model keeps is
        // one the box checks against.
        box = std::make_unique<SaveSettingsGroupBoxWidget>(nullptr, &names());
        linkToModel(box.get(), model.get());
        // If the box lacks the scripted button, nothing is clicked.
        box->setMessageBoxRunner([this](QMessageBox* question) {
            asked << question->windowTitle() + "|" + question->text();
            const QMessageBox::StandardButton answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            if (QAbstractButton* button = question->button(answer))
                button->click();
        });
    }

    void cleanup()
    {
        // The box goes before the model whose list it was given.
        box.reset();
        destroyModel();
    }

    // The first number with no saved name wins: with "Settings 1" and "Settings 3" kept, 1 is
    // taken and 2 is free, so "Settings 2". The names are not sorted first, and "settings 1" does
    // not take the number 1.
    void aResetProposesTheFirstFreeNumber_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("none") << QStringList{} << "Settings 1";
        QTest::newRow("a gap") << QStringList{"Settings 1", "Settings 3"} << "Settings 2";
        QTest::newRow("no gap") << QStringList{"Settings 2", "Settings 1"} << "Settings 3";
        QTest::newRow("other letter case is another name") << QStringList{"settings 1"} << "Settings 1";
    }
    void aResetProposesTheFirstFreeNumber()
    {
        QFETCH(QStringList, saved);
        QFETCH(QString, proposed);
        names().items = saved;
        // The proposal is made on the reset, so the saved names must be in place before it.
        emit model->mainModelReset();
        QCOMPARE(box->nameField()->text(), proposed);
        QVERIFY(box->saveButton()->isEnabled());
    }

    // The proposal speaks the program's language, its number through the placeholder.
    void theProposalIsTranslated()
    {
        // The names are compared in the translated form: with "Einstellungen 1" kept, the proposal
        // is number 2.
        OneTextTranslator german("SaveSettingsGroupBoxWidget", "Settings %1", "Einstellungen %1");
        QVERIFY(QCoreApplication::installTranslator(&german));
        names().items = QStringList{"Einstellungen 1"};
        emit model->mainModelReset();
        // The proposal is already in the field, so the translator can go.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(box->nameField()->text(), QString("Einstellungen 2"));
    }

    void saveSendsANewNameAndEmptiesTheField()
    {
        QSignalSpy sent(box.get(), &SaveSettingsGroupBoxWidget::addOrOverwriteMruAdvSettings);
        QVERIFY(!box->saveButton()->isEnabled());
        // Called directly, past the disabled button: with an empty field the slot itself sends
        // nothing.
        box->onSaveButtonClicked();
        QCOMPARE(sent.count(), 0);

        box->nameField()->setText("Logos");
        QVERIFY(box->saveButton()->isEnabled());
        box->saveButton()->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QString("Logos"));
        QVERIFY(asked.isEmpty());
        QVERIFY(box->nameField()->text().isEmpty());
        QVERIFY(!box->saveButton()->isEnabled());
        // The model keeps the current settings under it.
        QCOMPARE(names().items.value(0), QString("Logos"));

        // Return in the field does the same.
        box->nameField()->setText("Photos");
        // The signal is emitted directly, with no key event needed.
        emit box->nameField()->returnPressed();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(names().items.value(0), QString("Photos"));
    }

    void overwritingAsksFirst()
    {
        names().items = {"Logos"};
        QSignalSpy sent(box.get(), &SaveSettingsGroupBoxWidget::addOrOverwriteMruAdvSettings);
        box->nameField()->setText("Logos");
        answers = {QMessageBox::No};
        box->saveButton()->click();
        // No sends nothing and keeps the name in the field, so the user can change it or ask
        // again.
        QCOMPARE(asked, QStringList{"Overwrite Settings|Do you want to overwrite the previous 'Logos' settings?"});
        QCOMPARE(sent.count(), 0);
        QCOMPARE(box->nameField()->text(), QString("Logos"));
        QVERIFY(box->saveButton()->isEnabled());

        // The same name, answered Yes this time, is sent once and the field empties as for a new
        // name.
        answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QCOMPARE(sent.count(), 1);
        QVERIFY(box->nameField()->text().isEmpty());
    }
};

QTEST_MAIN(SaveSettingsGroupBoxWidgetTest)
#include "SaveSettingsGroupBoxWidgetTest.moc"
