// The window's style sheet: every rule the window's look relies on is present with its
// values (a table of selector and property), the sheet parses without a complaint
// from Qt, and the boxes take their frames from it.
// With LUAR_SHOT_DIR set, the start page, the three batch pages and the review page are
// also written there as window_page_NN.png for a look.
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QScrollArea>
#include <QStackedWidget>
#include <QtTest>

#include "LabelLink.h"
#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "TemporarySettingsStore.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "WizardButton.h"
#include "WizardTypes.h"

namespace {

// Properties without blanks, so that a rule matches however it is spaced.
QString squeezed(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Selector -> the bodies of every rule that names it (blanks removed), in order.
QHash<QString, QString> rulesBySelector(const QString& sheet)
{
    QHash<QString, QString> rules;
    const QStringList blocks = sheet.split(QLatin1Char('}'), Qt::SkipEmptyParts);
    for (const QString& block : blocks) {
        const qsizetype open = block.indexOf(QLatin1Char('{'));
        if (open < 0)
            continue;
        const QString body = squeezed(block.mid(open + 1));
        for (const QString& selector : block.left(open).split(QLatin1Char(','))) {
            const QString name = squeezed(selector);
            QString& bodies = rules[name];
            bodies += body;
            if (!bodies.endsWith(QLatin1Char(';')))
                bodies += QLatin1Char(';');
        }
    }
    return rules;
}

QString gradient(int a, int b)
{
    return QStringLiteral("background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                          "stop:0rgb(%1,%1,%1),stop:1rgb(%2,%2,%2))")
        .arg(a)
        .arg(b);
}

struct Window {
    LuQt window{nullptr, {}, false, std::make_unique<LuQtDialogs>()};
};

QStringList parseComplaints;

void recordParseComplaints(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QStringLiteral("parse"), Qt::CaseInsensitive))
        parseComplaints << message;
}

} // namespace

class LuQtStyleSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void sheetHoldsEveryRule_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("property");
        const auto row = [](const char* selector, const QString& property) {
            QTest::addRow("%s %s", selector, qPrintable(property)) << QString::fromLatin1(selector) << property;
        };
        const auto text = [](const char* property) { return QString::fromLatin1(property); };
        row("*", text("font-size: 11px"));
        row("QStatusBar", text("background: rgb(240,240,240); border-top: 1px solid rgb(140,140,140)"));
        row("QStatusBar::item", text("border-style: none"));
        for (const char* s : {"*#floating_toolbar", "*#sidebar"}) {
            row(s, text("background: rgb(180,180,180)"));
            row(s, text("border: 1px solid rgb(140,140,140)"));
        }
        row("*#floating_toolbar", text("border-radius: 6px"));
        row("*#sidebar", text("border-right-width: 0px"));
        row("*#sidebar", text("border-top-width: 0px"));
        row("*#sidebar", text("border-bottom-width: 0px"));

        // The button family: one pattern, six selectors.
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
        for (const Family& f : families) {
            const QString s = QString::fromLatin1(f.selector);
            const QByteArray plain = s.toLatin1();
            row(plain, text("border: 1px solid rgb(140,140,140)"));
            row(plain, QStringLiteral("border-radius: ") + QString::fromLatin1(f.radius));
            row(plain, gradient(245, 200));
            row(plain, QStringLiteral("text-align: ") + QString::fromLatin1(f.align));
            row(plain, text("padding: 3px; margin: 0px"));
            row(plain, QStringLiteral("min-width: ") + QString::fromLatin1(f.minWidth));
            const QByteArray checkedPress = (s + QStringLiteral(":hover:pressed:checked")).toLatin1();
            row(checkedPress, text("border-color: rgb(140,140,140); border-width: 2px; background-color: orange"));
            row(checkedPress, text("padding: 3px 1px 1px 3px"));
            for (const char* state : {":hover:pressed:!checked", ":focus:pressed:!checked"}) {
                const QByteArray pressed = (s + QString::fromLatin1(state)).toLatin1();
                row(pressed, text("border-color: rgb(140,140,140); border-width: 2px"));
                row(pressed, gradient(200, 245));
                row(pressed, text("padding: 3px 1px 1px 3px"));
            }
            row((s + QStringLiteral(":checked")).toLatin1(),
                text("padding: 3px; border-width: 1px; background-color: orange"));
            const QByteArray focus = (s + QStringLiteral(":focus:!checked")).toLatin1();
            row(focus, text("border-width: 2px; border-color: green"));
            row(focus, gradient(255, 190));
            row(focus, text("padding: 2px"));
            const QByteArray hover = (s + QStringLiteral(":hover:!checked")).toLatin1();
            row(hover, text("border-width: 2px; border-color: orange"));
            row(hover, gradient(255, 190));
            row(hover, text("padding: 2px"));
        }

        row(".QLabel#wizard_page_title_label",
            text("background: #babbd9; font-size: 17px; padding: 3px; border: 1px solid #babbd9; border-radius: 5px"));
        for (const char* s : {".WizardPage", ".QDialog", ".QMessageBox", ".LanguageDialog", ".QInputDialog"})
            row(s, gradient(246, 215));
        row("QScrollArea#scroll_area", text("border: 1px solid rgb(140,140,140)"));
        row(".WizardPage#wizard_page", text("border-style: none"));

        row("CustomGroupBox", gradient(240, 210));
        row("CustomGroupBox", text("border: 1px solid rgb(140,140,140); border-radius: 10px; margin-top: 10px"));
        row("CustomGroupBox::title", text("subcontrol-origin: margin; color: black; subcontrol-position: top left; "
                                          "left: 11px; padding: 2px 7px; border-radius: 5px; "
                                          "border: 1px solid rgb(140,140,140); background-color: rgb(240,240,240)"));
        row("CustomGroupBox::title:disabled", text("color: gray"));

        row(".QFrame#toggle_groupbox", gradient(240, 210));
        row(".QFrame#toggle_groupbox", text("border: 1px solid rgb(140,140,140)"));
        row(".QFrame#toggle_groupbox", text("border-top-left-radius: 0px; border-top-right-radius: 10px; "
                                            "border-bottom-right-radius: 10px; border-bottom-left-radius: 10px"));

        for (const char* s : {"CustomElidedLabel[is_even=\"true\"]", "SettingsLineItemWidget[is_even=\"true\"]"})
            row(s, text("padding-left: 4px; border-style: none; background: rgb(226,226,226)"));
        for (const char* s : {"CustomElidedLabel[is_even=\"false\"]", "SettingsLineItemWidget[is_even=\"false\"]"})
            row(s, text("padding-left: 4px; border-style: none; background: rgb(214,214,214)"));

        row("LabelLink[is_icon=\"true\"][is_highlighted=\"true\"]", text("border: 1px solid brown; background: white"));
        row("LabelLink[is_icon=\"true\"][is_highlighted=\"false\"]", text("border: 1px solid blue; background: white"));
        row("LabelLink[is_icon=\"false\"][is_highlighted=\"true\"]",
            text("color: brown; background: rgb(226,226,226)"));
        row("LabelLink[is_icon=\"false\"][is_highlighted=\"false\"]", text("color: blue"));

        row("WizardButton[selected=\"true\"]", text("stop: 0 rgb(245,245,245), stop: 1 rgb(207,255,207)"));
        row("WizardButton[recommended=\"true\"]", text("stop: 0 rgb(201,221,255), stop: 1 rgb(200,200,200)"));
        row("WizardButton[selected=\"true\"][recommended=\"true\"]",
            text("stop: 0 rgb(201,221,255), stop: 1 rgb(207,255,207)"));

        row("QLineEdit#units_textfield", text("border: 1px solid rgb(140,140,140); border-right-width: 0px"));
        row("QLabel#units_textfield_label",
            text("background: white; border: 1px solid rgb(140,140,140); border-left-width: 0px"));
        row("QLabel#directory_browse_label", text("border: 1px solid rgb(140,140,140)"));

        row("QSlider#zoom_slider", text("margin: 4px"));
        row("QSlider#zoom_slider::groove:vertical", text("width: 3px; border: 1px solid #999999"));
        row("QSlider#zoom_slider::groove:vertical", text("stop: 0 #B1B1B1, stop: 1 #c4c4c4"));
        row("QSlider#zoom_slider::groove:vertical", text("margin: 3px 12px"));
        row("QSlider#zoom_slider::handle:vertical",
            text("qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #b4b4b4, stop: 1 #8f8f8f)"));
        row("QSlider#zoom_slider::handle:vertical",
            text("border: 1px solid #5c5c5c; height: 14px; margin: -2px -8px; border-radius: 6px"));
        row("QSlider#zoom_slider::handle:vertical:hover", text("border: 2px solid orange; height: 12px"));
        row("QSlider#zoom_slider::handle:vertical:hover:pressed", text("border: 1px solid #5c5c5c; height: 14px"));

        row("QProgressBar", text("border: 1px solid rgb(140,140,140);border-radius: 3px;text-align: center;"));
        row("QProgressBar::chunk", text("width: 10px; margin: 1px"));
        row("QProgressBar::chunk", text("stop: 0 rgb(171,237,172), stop: 0.3 rgb(40,210,43), stop: 0.7 "
                                        "rgb(40,210,43), stop: 1 rgb(171,237,172)"));

        row("QToolButton#menu_tool_button", text("border: 1px solid rgb(140,140,140); border-radius: 4px"));
        row("QToolButton#menu_tool_button", gradient(245, 200));
        row("QToolButton#menu_tool_button",
            text("padding-left: 3px; padding-top: 3px; padding-right: 8px; padding-bottom: 3px"));
        row("QToolButton#menu_tool_button:hover:pressed", text("border: 2px solid #8f8f91"));
        row("QToolButton#menu_tool_button:hover:pressed", gradient(200, 245));
        row("QToolButton#menu_tool_button:hover:pressed", text("padding: 3px 6px 1px 3px"));
        row("QToolButton#menu_tool_button:hover", text("border: 2px solid orange"));
        row("QToolButton#menu_tool_button:hover", gradient(255, 190));
        row("QToolButton#menu_tool_button:hover", text("padding: 2px 7px 2px 2px"));
        row("QToolButton#menu_tool_button::menu-indicator", text("subcontrol-position: bottom right"));
        row("QToolButton#menu_tool_button::menu-indicator:pressed", text("top: 1px; left: 1px"));

        row("TroubleShootingItem[is_alert=\"true\"]",
            text("border-radius: 5px; border-width: 3px; padding: 4px; border-style: outset; "
                 "border-color: #660000; background-color: #ffffcc"));
        row("TroubleShootingItem[is_alert=\"false\"]", text("border-style: none; background: transparent"));
        row(".QTextEdit#segedit_instructions", text("background: rgba(255,255,255,0); border-style: none"));
        row("QLabel#padded_label", text("margin-left: 5px; margin-right: 5px"));
    }
    void sheetHoldsEveryRule()
    {
        QFETCH(QString, selector);
        QFETCH(QString, property);
        Window w;
        const QHash<QString, QString> rules = rulesBySelector(w.window.styleSheet());
        const QString name = squeezed(selector);
        QVERIFY2(rules.contains(name), qPrintable(QStringLiteral("no rule for ") + selector));
        QVERIFY2(rules.value(name).contains(squeezed(property)),
                 qPrintable(selector + QStringLiteral(" lacks ") + property + QStringLiteral("; has: ")
                            + rules.value(name)));
    }

    // The family rules come in the order that lets a later, more particular button win
    // over CustomToolButton, and the sheet starts with the font size.
    void ruleOrderKeepsTheParticularButtonsLast()
    {
        Window w;
        const QString sheet = squeezed(w.window.styleSheet());
        QVERIFY(sheet.startsWith(QStringLiteral("*{font-size:11px;}")));
        const auto at = [&](const char* s) { return sheet.indexOf(QString::fromLatin1(s) + QLatin1Char('{')); };
        QVERIFY(at("QPushButton") < at("CustomToolButton"));
        QVERIFY(at("CustomToolButton") < at("CustomToolButton#center_text"));
        QVERIFY(at("CustomToolButton#wide_button_99") < at("WizardButton"));
        QVERIFY(at("WizardButton") < at("CustomToolButton#control_flow_button"));
        QVERIFY(at("CustomToolButton#control_flow_button") < at(".QLabel#wizard_page_title_label"));
    }

    // A mistyped brace or property makes Qt drop the whole sheet with a warning.
    void sheetParsesOnEveryWidget()
    {
        parseComplaints.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordParseComplaints);
        {
            Window w;
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
            for (int page : {0, 1, 2, 18}) {
                w.window.model()->setWizardPage(WizardPageIdType(page));
                w.window.grab();
            }
        }
        qInstallMessageHandler(previous);
        QVERIFY2(parseComplaints.isEmpty(), qPrintable(parseComplaints.join(QLatin1Char('\n'))));
    }

    // The style sheet reaches the widgets: a collapsible box's content frame and a
    // framed group box take their colours and borders from it.
    void boxesAreFramedByTheSheet()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ToggleGroupBox* box = w.window.batchLogBox();
        QVERIFY(box);
        w.window.model()->setWizardPage(WizardPageIdType::BatchSummary);
        box->setToggleState(true);
        QApplication::processEvents();
        QFrame* content = box->contentFrame();
        const QImage picture = content->grab().toImage();
        QVERIFY(picture.width() > 30 && picture.height() > 30);
        // Left border line in the frame's grey, square top-left corner, rounded bottom-right.
        const QColor border(140, 140, 140);
        QCOMPARE(picture.pixelColor(0, picture.height() / 2).rgb(), border.rgb());
        QCOMPARE(picture.pixelColor(0, 0).rgb(), border.rgb());
        QVERIFY(picture.pixelColor(picture.width() - 1, picture.height() - 1).rgb() != border.rgb());
        // The fill is the frame's gradient, lighter at the top than at the bottom.
        const int x = picture.width() / 2;
        QVERIFY(qGray(picture.pixel(x, 3)) > qGray(picture.pixel(x, picture.height() - 4)));
    }

    // Not a check: pictures of the pages for a person to look at.
    void pagePictures()
    {
        const QString folder = qEnvironmentVariable("LUAR_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("LUAR_SHOT_DIR not set");
        QDir().mkpath(folder);
        Window w;
        w.window.resize(1000, 760);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (ToggleGroupBox* box : w.window.findChildren<ToggleGroupBox*>())
            box->setToggleState(true);
        for (int page : {0, 1, 2, 3, 18}) {
            w.window.model()->setWizardPage(WizardPageIdType(page));
            QApplication::processEvents();
            const QString name = QStringLiteral("/window_page_%1.png").arg(page, 2, 10, QLatin1Char('0'));
            QVERIFY(w.window.grab().save(folder + name));
        }
    }

private:
    std::unique_ptr<TemporarySettingsStore> store;
};

QTEST_MAIN(LuQtStyleSheetTest)
#include "LuQtStyleSheetTest.moc"
