// The window's style sheet: it parses without a warning from Qt, every selector names a
// widget that the window (or a page still to come) has, and every rule changes how such
// a widget looks: the widget drawn with the sheet differs from the widget drawn with the
// sheet less that one selector. A rule that no widget matches (a typo in a class or
// object name) or that draws nothing (a property the style ignores) fails here.
// With LUAR_SHOT_DIR set, every page is also written there as window_page_NN.png, for a
// look and for comparing pictures taken before and after a change (in the language that
// LUAR_SHOT_LANGUAGE names, English without it).
#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include "ContentManager.h"
#include "CustomSpinner.h"
#include "CustomToolButton.h"
#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "TemporarySettingsStore.h"
#include "ToggleGroupBox.h"
#include "TroubleShootingItem.h"
#include "WindowFixture.h"
#include "WizardTypes.h"

namespace {

QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// One selector of the sheet, taken apart: [.]Type[#name][prop="value"]...[:state]...[::sub[:state]...]
struct Selector
{
    QString text;
    QString type;
    bool exactClass = false;
    QString objectName;
    QList<std::pair<QByteArray, QString>> properties;
    QStringList states;
    QString subControl;
    QStringList subStates;
};

Selector parseSelector(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(^(\.)?([A-Za-z_]\w*|\*)?(?:#(\w+))?((?:\[\w+="[^"]*"\])*)((?::!?[\w-]+)*)(?:::([\w-]+)((?::!?[\w-]+)*))?$)re"));
    const QRegularExpressionMatch m = pattern.match(text);
    Selector s;
    s.text = text;
    if (!m.hasMatch())
        return s;
    s.exactClass = !m.captured(1).isEmpty();
    s.type = m.captured(2).isEmpty() ? QStringLiteral("*") : m.captured(2);
    s.objectName = m.captured(3);
    static const QRegularExpression property(QStringLiteral(R"re(\[(\w+)="([^"]*)"\])re"));
    for (auto it = property.globalMatch(m.captured(4)); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        s.properties.append({p.captured(1).toLatin1(), p.captured(2)});
    }
    s.states = m.captured(5).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    s.subControl = m.captured(6);
    s.subStates = m.captured(7).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return s;
}

// The sheet as rules in their order: the selectors of each rule and its body.
struct Rule
{
    QStringList selectors;
    QString body;
};

QList<Rule> parseSheet(const QString& sheet)
{
    QList<Rule> rules;
    for (const QString& block : sheet.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        const qsizetype open = block.indexOf(QLatin1Char('{'));
        if (open < 0)
            continue;
        Rule rule;
        for (const QString& selector : block.left(open).split(QLatin1Char(',')))
            rule.selectors << squeezed(selector);
        rule.body = block.mid(open + 1);
        rules << rule;
    }
    return rules;
}

QString sheetWithout(const QList<Rule>& rules, const QString& dropped)
{
    QString sheet;
    for (const Rule& rule : rules) {
        QStringList kept = rule.selectors;
        kept.removeAll(dropped);
        if (!kept.isEmpty())
            sheet += kept.join(QLatin1Char(',')) + QLatin1Char('{') + rule.body + QLatin1Char('}');
    }
    return sheet;
}

// With settable, a widget that carries the selector's dynamic properties with other
// values matches too: the program changes them at run time (a row's stripe, a link's
// highlight, a choice's mark), and the test sets them as the program would.
bool matches(const Selector& s, QWidget* widget, bool settable = false)
{
    if (s.type != QLatin1String("*")) {
        if (s.exactClass ? QLatin1String(widget->metaObject()->className()) != s.type
                         : !widget->inherits(s.type.toLatin1().constData()))
            return false;
    }
    if (!s.objectName.isEmpty() && widget->objectName() != s.objectName)
        return false;
    for (const auto& [name, value] : s.properties) {
        const QVariant carried = widget->property(name.constData());
        if (settable ? !carried.isValid() : carried.toString() != value)
            return false;
    }
    return true;
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Puts a widget into the states a selector asks for and takes them back afterwards.
class StateScope
{
public:
    StateScope(QWidget* widget, const Selector& s)
        : widget_(widget)
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* slider = qobject_cast<QSlider*>(widget);
        const QStringList all = s.states + s.subStates;
        for (const auto& [name, value] : s.properties) {
            properties_.append({name, widget->property(name.constData())});
            widget->setProperty(name.constData(), value == QLatin1String("true")    ? QVariant(true)
                                                  : value == QLatin1String("false") ? QVariant(false)
                                                                                    : QVariant(value));
        }
        // As the program does after changing such a property: the selectors are evaluated anew.
        if (!s.properties.isEmpty())
            repolish(widget);
        // A disabled control (Next on the start page) takes no hover or focus.
        const bool enabled = !all.contains(QStringLiteral("disabled"));
        if (widget->isEnabled() != enabled) {
            wasEnabled_ = widget->isEnabled();
            restoreEnabled_ = true;
            widget->setEnabled(enabled);
        }
        if (button && (all.contains(QStringLiteral("checked")) || all.contains(QStringLiteral("!checked")))) {
            wasCheckable_ = button->isCheckable();
            wasChecked_ = button->isChecked();
            restoreChecked_ = true;
            button->setCheckable(true);
            button->setChecked(all.contains(QStringLiteral("checked")));
        }
        if (all.contains(QStringLiteral("focus")))
            widget->setFocus(Qt::OtherFocusReason);
        if (slider && s.subControl == QLatin1String("handle")) {
            // The handle's own hover and press states follow the mouse over the handle.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            // As QSlider fills it: a vertical slider runs from the bottom up.
            option.upsideDown =
                slider->orientation() == Qt::Vertical ? !slider->invertedAppearance() : slider->invertedAppearance();
            handle_ =
                slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
            if (all.contains(QStringLiteral("hover"))) {
                // The slider follows the handle's hover through hover events.
                QTest::mouseMove(slider, handle_);
                QHoverEvent hover(QEvent::HoverMove, handle_, slider->mapToGlobal(handle_), QPointF(-1, -1));
                QCoreApplication::sendEvent(slider, &hover);
            }
            if (all.contains(QStringLiteral("pressed"))) {
                QTest::mousePress(slider, Qt::LeftButton, {}, handle_);
                pressedSlider_ = true;
            }
        } else {
            if (all.contains(QStringLiteral("hover"))) {
                QTest::mouseMove(widget, widget->rect().center());
                hovered_ = true;
            }
            if (button && all.contains(QStringLiteral("pressed"))) {
                button->setDown(true);
                down_ = true;
            }
        }
        if (auto* bar = qobject_cast<QProgressBar*>(widget); bar && s.subControl == QLatin1String("chunk")) {
            progress_ = bar->value();
            restoreProgress_ = true;
            bar->setValue((bar->minimum() + bar->maximum()) / 2 + 1);
        }
        QCoreApplication::processEvents();
    }
    ~StateScope()
    {
        auto* button = qobject_cast<QAbstractButton*>(widget_);
        if (pressedSlider_)
            QTest::mouseRelease(widget_, Qt::LeftButton, {}, handle_);
        if (down_)
            button->setDown(false);
        if (hovered_)
            QTest::mouseMove(widget_->window(), QPoint(0, 0));
        if (restoreChecked_) {
            button->setChecked(wasChecked_);
            button->setCheckable(wasCheckable_);
        }
        if (restoreEnabled_)
            widget_->setEnabled(wasEnabled_);
        if (restoreProgress_)
            qobject_cast<QProgressBar*>(widget_)->setValue(progress_);
        if (widget_->hasFocus())
            widget_->clearFocus();
        for (const auto& [name, value] : properties_)
            widget_->setProperty(name.constData(), value);
        if (!properties_.isEmpty())
            repolish(widget_);
    }

private:
    QWidget* widget_;
    QList<std::pair<QByteArray, QVariant>> properties_;
    bool restoreEnabled_ = false;
    bool wasEnabled_ = true;
    bool restoreChecked_ = false;
    bool wasCheckable_ = false;
    bool wasChecked_ = false;
    bool restoreProgress_ = false;
    int progress_ = 0;
    bool down_ = false;
    bool hovered_ = false;
    bool pressedSlider_ = false;
    QPoint handle_;
};

// The widget drawn with the given sheet as its own, in the selector's states.
QImage drawnWith(QWidget* widget, const QString& sheet, const Selector& s)
{
    widget->setStyleSheet(sheet);
    StateScope state(widget, s);
    return widget->grab().toImage();
}

// Other selectors with the very same properties, for the same states, that also match
// the widget: the button family repeats its state rules for each of its selectors, so
// that a particular selector's state rule wins over its own base rule.
QStringList repeatsFor(QWidget* widget, const Selector& s, const QList<Rule>& rules)
{
    QString body;
    for (const Rule& rule : rules) {
        if (rule.selectors.contains(s.text))
            body = squeezed(rule.body);
    }
    QStringList repeats;
    for (const Rule& rule : rules) {
        if (squeezed(rule.body) != body)
            continue;
        for (const QString& text : rule.selectors) {
            const Selector other = parseSelector(text);
            if (text != s.text && other.states == s.states && other.subControl == s.subControl
                && other.subStates == s.subStates && matches(other, widget))
                repeats << text;
        }
    }
    return repeats;
}

// Shows what holds the widget (its page in the stack, a hidden floating panel, a
// dialog of the window's), so that it has its real size and can take the mouse and
// the focus; restore() hides again what had to be shown.
class ViewScope
{
public:
    explicit ViewScope(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                stack->setCurrentWidget(w);
            else if (w->isHidden()) {
                w->show();
                shown_ << w;
            }
            if (w->isWindow())
                break;
        }
        if (!widget->isHidden() && !widget->isWindow())
            widget->raise();
        QWidget* top = widget->window();
        if (!top->isActiveWindow()) {
            top->activateWindow();
            if (!QTest::qWaitForWindowActive(top))
                qWarning("%s did not become active", top->metaObject()->className());
        }
    }
    ~ViewScope()
    {
        for (QWidget* w : shown_)
            w->hide();
    }

private:
    QList<QWidget*> shown_;
};

// Whether the widget looks different without the selector (and without the rules that
// repeat its properties for the widget), in the platform's style or, for a rule on what
// that style does not draw (the status bar's item frames), in Qt's Windows style.
bool changesTheLook(QWidget* widget, const Selector& s, const QString& sheet, const QList<Rule>& rules)
{
    QList<Rule> less = rules;
    const QStringList dropped = QStringList{s.text} + repeatsFor(widget, s, rules);
    for (Rule& rule : less) {
        for (const QString& text : dropped)
            rule.selectors.removeAll(text);
    }
    const QString without = sheetWithout(less, QString());
    const QString own = widget->styleSheet();
    ViewScope view(widget);
    bool changed = drawnWith(widget, sheet, s) != drawnWith(widget, without, s);
    if (!changed) {
        std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        widget->setStyle(windows.get());
        changed = drawnWith(widget, sheet, s) != drawnWith(widget, without, s);
        widget->setStyle(nullptr);
    }
    widget->setStyleSheet(own);
    return changed;
}

// Widgets of pages still to come whose rules the sheet already holds; made here as the
// pages will make them.
QList<QWidget*> standIns(QWidget* parent)
{
    auto* alert = new TroubleShootingItem(0, QStringLiteral("Alert"), QString(), true, parent);
    alert->setProperty("is_alert", true);
    auto* plain = new TroubleShootingItem(1, QStringLiteral("Plain"), QString(), false, parent);
    plain->setProperty("is_alert", false);
    auto* instructions = new QTextEdit(QStringLiteral("Edit instructions"), parent);
    instructions->setObjectName(QStringLiteral("segedit_instructions"));
    auto* toolbar = new QFrame(parent);
    toolbar->setObjectName(QStringLiteral("floating_toolbar"));
    toolbar->resize(60, 40);
    auto* spinner = new CustomSpinner(parent, QStringLiteral("Scale:"), 1, 1000, 100, 10, QStringLiteral("%"));
    // The flatten colour widget's wide buttons.
    auto* eyeDropper = new CustomToolButton(QStringLiteral(":/Resources/colorpicker.png"),
                                            QStringLiteral("Eye Dropper"), nullptr, true, parent);
    auto* selectColor = new CustomToolButton(QStringLiteral(":/Resources/palette_picker.png"),
                                             QStringLiteral("Select Color"), nullptr, false, parent);
    for (CustomToolButton* wide : {eyeDropper, selectColor}) {
        wide->setObjectName(QStringLiteral("wide_button_99"));
        wide->setFixedWidth(99);
    }
    const QList<QWidget*> made{alert, plain, instructions, toolbar, spinner, eyeDropper, selectColor};
    for (QWidget* widget : made) {
        widget->show();
        widget->raise();
    }
    return made + QList<QWidget*>{new QInputDialog(parent)};
}

QStringList parseComplaints;

void recordParseComplaints(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QStringLiteral("parse"), Qt::CaseInsensitive))
        parseComplaints << message;
}

using Window = WindowFixture<LuQtDialogs>;

} // namespace

class LuQtStyleSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    // A mistyped brace or property makes Qt drop the whole sheet with a warning.
    void sheetParsesWithoutAWarning()
    {
        parseComplaints.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordParseComplaints);
        {
            Window w;
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
            for (WizardPageIdType page : {WizardPageIdType::LoadImage, WizardPageIdType::BatchProcessing,
                                          WizardPageIdType::BatchSettings, WizardPageIdType::ReviewResult}) {
                w.window.model()->setWizardPage(page);
                w.window.grab();
            }
        }
        qInstallMessageHandler(previous);
        QVERIFY2(parseComplaints.isEmpty(), qPrintable(parseComplaints.join(QLatin1Char('\n'))));
    }

    void everyRuleChangesTheLookOfAWidgetThatExists()
    {
        Window w;
        w.window.resize(1000, 760);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Rows of every list, so that the striped rows and the links exist.
        MainModel* model = w.window.model();
        for (const QString& folder : {QStringLiteral("/images"), QStringLiteral("/scans")})
            model->recentImageDirectories().addMruItem(folder);
        QPixmap picture(40, 30);
        picture.fill(Qt::darkCyan);
        model->addMruFile(QStringLiteral("/images/logo.png"), picture);
        model->addMruSettings();
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Saved"));
        w.window.updateWizardView();
        for (ToggleGroupBox* box : w.window.findChildren<ToggleGroupBox*>())
            box->setToggleState(true);
        const QList<QWidget*> later = standIns(w.sideFrame());

        const QString sheet = w.window.styleSheet();
        const QList<Rule> rules = parseSheet(sheet);
        QVERIFY(rules.size() > 20);
        QList<QWidget*> widgets = w.window.findChildren<QWidget*>();
        widgets.prepend(&w.window);
        // Each widget is drawn with the sheet as its own, so that only the dropped
        // selector differs between the two drawings.
        w.window.setStyleSheet(QString());

        QStringList failures;
        QSet<QString> seen;
        for (const Rule& rule : rules) {
            for (const QString& text : rule.selectors) {
                if (seen.contains(text))
                    continue;
                seen.insert(text);
                const Selector s = parseSelector(text);
                if (s.type.isEmpty()) {
                    failures << text + QStringLiteral(": not a selector this test reads");
                    continue;
                }
                // Widgets of exactly the named class first: a subclass may have rules of
                // its own that cover this one.
                QList<QWidget*> candidates;
                for (QWidget* widget : widgets) {
                    if (matches(s, widget, true))
                        candidates << widget;
                }
                std::stable_sort(candidates.begin(), candidates.end(), [&](QWidget* a, QWidget* b) {
                    return (QLatin1String(a->metaObject()->className()) == s.type)
                           > (QLatin1String(b->metaObject()->className()) == s.type);
                });
                if (candidates.isEmpty()) {
                    failures << text + QStringLiteral(": no widget has it");
                    continue;
                }
                const bool changed = std::any_of(candidates.begin(), candidates.end(), [&](QWidget* widget) {
                    return changesTheLook(widget, s, sheet, rules);
                });
                if (!changed)
                    failures << text + QStringLiteral(": changes nothing on %1 widget(s)").arg(candidates.size());
            }
        }
        qDeleteAll(later);
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 rule(s) fail, listed above").arg(failures.size())));
    }

    // The sheet set on the window reaches the widgets: a collapsible box's content frame
    // takes its colours and borders from it.
    void boxesAreFramedByTheSheet()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ToggleGroupBox* box = w.find<ToggleGroupBox>("batchLogBox");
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
        // LUAR_SHOT_LANGUAGE (fr, de, ...) draws the pages in that language, as start-up loads it.
        QTranslator translator;
        const QString language = qEnvironmentVariable("LUAR_SHOT_LANGUAGE");
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("luqt_") + language, QStringLiteral(":/Resources/")));
            QCoreApplication::installTranslator(&translator);
        }
        Window w;
        w.window.resize(1000, 760);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (ToggleGroupBox* box : w.window.findChildren<ToggleGroupBox*>())
            box->setToggleState(true);
        // Every page, so that pictures taken before and after a change can be compared.
        for (int id = 0; id < ContentManager::kPageCount; ++id) {
            const auto page = WizardPageIdType(id);
            w.window.model()->setWizardPage(page);
            QApplication::processEvents();
            const QString name = QStringLiteral("/window_page_%1.png").arg(int(page), 2, 10, QLatin1Char('0'));
            QVERIFY(w.window.grab().save(folder + name));
        }
    }

private:
    std::unique_ptr<TemporarySettingsStore> store;
};

QTEST_MAIN(LuQtStyleSheetTest)
#include "LuQtStyleSheetTest.moc"
