/*
 * Builds one choice button from a WizardChoice: a frame holding the icon label and a text column,
 * with the rich text above a row carrying the two mark labels, which start hidden.
 * setSelectedState sets the "recommended" or "selected" property, sets markStyle() again so the
 * property selectors take effect, and shows or hides the matching mark label. The button's fixed
 * height starts at kHeight, and fitHeight() raises it after each resize or layout request so that
 * wrapped text and a shown mark row fit. Clicks, pointer entry and pointer exit are all emitted
 * again with the index given at construction.
 */
#include "WizardButton.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A style-sheet fragment with a vertical gradient: `from` at the top, `to` at the bottom.
QString gradient(const char* from, const char* to)
{
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2);")
        .arg(QLatin1String(from), QLatin1String(to));
}

// Choice icons with a separate look while the button is disabled.
QString disabledIcon(const QString& icon)
{
    // Only these two icons have a disabled variant; any other icon gives an empty string, and no
    // :disabled rule is added.
    if (icon == QLatin1String(":/Resources/editpaste.png"))
        return QStringLiteral(":/Resources/editpaste_disabled.png");
    if (icon == QLatin1String(":/Resources/filesave-2.0.png"))
        return QStringLiteral(":/Resources/filesave-2.0_disabled.png");
    return {};
}

} // namespace

void WizardButton::fitHeight()
{
    // outerLayout_ stays nullptr until the constructor creates it, so resize or layout events that
    // arrive earlier do nothing here.
    if (!outerLayout_)
        return;
    // The word-wrapped text label gives the layout a height for its width. For example, if it
    // needs 130 at the current width the button becomes 130 high, and if it needs 80 the button
    // stays at 100.
    const int needed = outerLayout_->hasHeightForWidth() ? outerLayout_->totalHeightForWidth(width()) : 0;
    const int height = std::max(kHeight, needed);
    // The size is set only when it changes, so a layout request that needs no new height leaves
    // the size alone.
    if (height != this->height() || maximumHeight() != height)
        setFixedHeight(height);
}

bool WizardButton::event(QEvent* event)
{
    const bool handled = QToolButton::event(event);
    // A mark shown or hidden changes what the text column needs.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void WizardButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    fitHeight();
}

// The rule with both attributes is the more specific one, so a button that is both selected and
// recommended gets the blue-to-green gradient.
QString WizardButton::markStyle()
{
    return QStringLiteral("WizardButton[selected=\"true\"] {") + gradient("rgb(245,245,245)", "rgb(207,255,207)")
           + QStringLiteral("}WizardButton[recommended=\"true\"] {") + gradient("rgb(201,221,255)", "rgb(200,200,200)")
           + QStringLiteral("}WizardButton[selected=\"true\"][recommended=\"true\"] {")
           + gradient("rgb(201,221,255)", "rgb(207,255,207)") + QStringLiteral("}");
}

WizardButton::WizardButton(QWidget* page, const WizardChoice& choice, int index)
    : QToolButton(page)
    , index_(index)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This is the starting height; fitHeight() may raise it once the layout is in place.
    setFixedHeight(kHeight);
    setProperty("selected", false);
    setProperty("recommended", false);
    // For example, index 2 gives "wizard_button_2".
    setObjectName(QStringLiteral("wizard_button_") + QString::number(index));

    frame_ = new QFrame(this);
    // These margins match the released state that paintEvent sets.
    frame_->setContentsMargins(1, 1, 1, 1);

    iconLabel_ = new QLabel(this);
    iconLabel_->setFixedSize(104, 92);
    // iconStyle_ is kept so that setIconBackgroundColor can add a rule to it instead of replacing
    // it.
    iconStyle_ = QStringLiteral("QLabel {background-image: url(") + choice.icon
                 + QStringLiteral(");border-radius: 10px; border: 1px solid #8f8f91; padding-top: 21px;}");
    const QString disabled = disabledIcon(choice.icon);
    if (!disabled.isEmpty())
        iconStyle_ += QStringLiteral(" QLabel:disabled { background-image: url(") + disabled + QStringLiteral("); }");
    iconLabel_->setStyleSheet(iconStyle_);

    textLabel_ = new QLabel(choice.text, this);
    textLabel_->setWordWrap(true);
    textLabel_->setTextFormat(Qt::RichText);
    textLabel_->setMouseTracking(false);
    // With no text interaction, pressing on the text presses the button instead of selecting text.
    textLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    textLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    recommendedLabel_ = new QLabel(tr("<b>Recommended</b>"), this);
    selectedLabel_ = new QLabel(tr("<b>Selected</b>"), this);
    for (QLabel* mark : {recommendedLabel_, selectedLabel_}) {
        mark->setEnabled(false);
        mark->hide();
    }

    // The nesting is outer layout, then frame, then the icon beside the text column, and the
    // column holds the text, a spacer and the marks row.
    outerLayout_ = new QHBoxLayout(this);
    outerLayout_->setContentsMargins(0, 0, 0, 0);
    outerLayout_->addWidget(frame_);
    frameLayout_ = new QHBoxLayout(frame_);
    frameLayout_->setContentsMargins(3, 3, 3, 3);
    frameLayout_->addWidget(iconLabel_, 0, Qt::AlignLeft);
    textColumn_ = new QVBoxLayout;
    frameLayout_->addLayout(textColumn_, 1);
    textColumn_->addWidget(textLabel_);
    // This expanding spacer pushes the marks row to the bottom of the column.
    textColumn_->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    marksRow_ = new QHBoxLayout;
    textColumn_->addLayout(marksRow_);
    marksRow_->addWidget(recommendedLabel_, 0, Qt::AlignLeft);
    marksRow_->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    marksRow_->addWidget(selectedLabel_, 0, Qt::AlignRight);
    marksRow_->addSpacing(5);

    connect(this, &QToolButton::clicked, this, &WizardButton::relayClickWithButtonId);
}

void WizardButton::relayClickWithButtonId()
{
    emit clickedWithButtonId(index_);
}

void WizardButton::setSelectedState(QLabel* label, WbSelectionStateType state, bool recommended)
{
    // Cleared and Unmarked are handled the same way: the property becomes false and the label is
    // hidden.
    const bool marked = state == WbSelectionStateType::Marked;
    // For example, Marked with recommended=true sets "recommended" to true and shows the label in
    // dark blue.
    setProperty(recommended ? "recommended" : "selected", marked);
    setStyleSheet(markStyle());
    // The label may be null; the property and the style still change.
    if (label) {
        if (marked) {
            label->show();
            label->setStyleSheet(recommended ? QStringLiteral("QLabel {color: #000066}")
                                             : QStringLiteral("QLabel {color: #006600}"));
        } else {
            label->hide();
        }
    }
    // Return presses the marked choice.
    if (marked)
        setFocus();
    update();
}

void WizardButton::setIconBackgroundColor(const QString& color)
{
    // Each call starts again from iconStyle_, so a colour set earlier is replaced and not stacked.
    iconLabel_->setStyleSheet(iconStyle_ + QStringLiteral(" QLabel {background-origin: margin; background-color: ")
                              + color + QStringLiteral("}"));
}

void WizardButton::enterEvent(QEnterEvent* event)
{
    // The index is emitted before the base class handles the event.
    emit hoveredWithButtonId(index_, true);
    QToolButton::enterEvent(event);
}

void WizardButton::leaveEvent(QEvent* event)
{
    emit hoveredWithButtonId(index_, false);
    QToolButton::leaveEvent(event);
}

void WizardButton::paintEvent(QPaintEvent* event)
{
    // The content moves one pixel right and down while the button is held.
    if (isDown())
        frame_->setContentsMargins(2, 2, 0, 0);
    else
        frame_->setContentsMargins(1, 1, 1, 1);
    // The frame's margins are changed before the base paint, so the shift takes effect while the
    // button is held down.
    QToolButton::paintEvent(event);
}
