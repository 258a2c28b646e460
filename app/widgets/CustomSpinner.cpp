/*
 * Keeps the number in value_, which only setValue() writes: it clamps the number, shows it in the
 * edit and optionally emits valueChanged. The arrow buttons, the Up and Down keys and the edit all
 * end in setValue. An event filter on the edit sees its key presses first, so arrow keys step even
 * while the edit has focus. configure() sets widths, snapping and the small step after
 * construction.
 */
#include "CustomSpinner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "CustomToolButton.h"

namespace {

CustomToolButton* arrowButton(QWidget* parent, const char* icon)
{
    // The arrows repeat while held and never take focus, so clicking one leaves the keyboard focus
    // where it was.
    auto* button = new CustomToolButton(parent);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setFixedSize(18, 20);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CustomSpinner::CustomSpinner(QWidget* parent, const QString& caption, int minimum, int maximum, int value, int bigStep,
                             const QString& units)
    : QFrame(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , bigStep_(bigStep)
{
    layout_ = new QHBoxLayout(this);
    smallUp_ = arrowButton(this, ":/Resources/1uparrow.png");
    smallDown_ = arrowButton(this, ":/Resources/1downarrow.png");
    bigUp_ = arrowButton(this, ":/Resources/2uparrow.png");
    bigDown_ = arrowButton(this, ":/Resources/2downarrow.png");
    edit_ = new QLineEdit(this);
    caption_ = new QLabel(this);
    units_ = new QLabel(this);
    // Focus given to the spinner goes to the edit.
    setFocusProxy(edit_);

    if (caption.isEmpty())
        caption_->hide();
    else
        caption_->setText(caption);
    // A default width of 25 px, until configure() sets another.
    edit_->setFixedWidth(25);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    if (!caption.isEmpty()) {
        layout_->addWidget(caption_);
        layout_->addSpacing(5);
    }
    layout_->addWidget(edit_);
    layout_->addWidget(units_);
    layout_->addSpacing(2);
    layout_->addWidget(smallDown_);
    layout_->addSpacing(1);
    layout_->addWidget(smallUp_);
    layout_->addSpacing(1);
    layout_->addWidget(bigDown_);
    layout_->addSpacing(1);
    layout_->addWidget(bigUp_);
    layout_->addStretch();

    if (units.isEmpty()) {
        units_->hide();
    } else {
        // The edit and the units label are styled as one field.
        units_->setText(units);
        units_->setFixedHeight(20);
        units_->setObjectName(QStringLiteral("units_textfield_label"));
        edit_->setObjectName(QStringLiteral("units_textfield"));
        edit_->setFixedHeight(20);
    }

    // Clamps and shows the initial value. The signal it emits cannot reach anyone yet, since
    // nothing can be connected to the frame inside its constructor.
    setValue(value, true);

    // Lets eventFilter() see the edit's key presses before the edit does.
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::editingFinished, this, &CustomSpinner::setValueFromTextEdit);
    connect(smallUp_, &QPushButton::clicked, this, &CustomSpinner::setValuePlus);
    connect(smallDown_, &QPushButton::clicked, this, &CustomSpinner::setValueMinus);
    connect(bigUp_, &QPushButton::clicked, this, &CustomSpinner::setValuePlusPlus);
    connect(bigDown_, &QPushButton::clicked, this, &CustomSpinner::setValueMinusMinus);
}

void CustomSpinner::configure(int captionWidth, int editWidth, bool snapToStep, int smallStep)
{
    caption_->setFixedWidth(captionWidth);
    edit_->setFixedWidth(editWidth);
    snap_ = snapToStep;
    // A step below 1 would divide by zero when snapping or never move.
    smallStep_ = std::max(1, smallStep);
}

void CustomSpinner::setValue(int value, bool emitSignal)
{
    // With a range of 0..100, 150 becomes 100 and -5 becomes 0.
    value_ = std::max(std::min(value, maximum_), minimum_);
    edit_->setText(QString::number(value_));
    if (emitSignal)
        emit valueChanged(value_);
}

int CustomSpinner::stepUp(int step) const
{
    if (!snap_)
        return value_ + step;
    // Goes to the next multiple of the step above the value. With step 5, 7 becomes 10 and 10
    // becomes 15.
    return step * (value_ / step + 1);
}

int CustomSpinner::stepDown(int step) const
{
    if (!snap_)
        return value_ - step;
    // Goes to the next grid point below, counted from the maximum. With maximum 100 and step 30,
    // 75 becomes 100 - 30*(25/30 + 1) = 70, and 70 becomes 100 - 30*(30/30 + 1) = 40.
    return maximum_ - step * ((maximum_ - value_) / step + 1);
}

void CustomSpinner::setValuePlus()
{
    setValue(stepUp(smallStep_), true);
}
void CustomSpinner::setValueMinus()
{
    setValue(stepDown(smallStep_), true);
}
void CustomSpinner::setValuePlusPlus()
{
    // The big step is held to at least 1 here, because the constructor stores bigStep_ unchecked.
    setValue(stepUp(std::max(1, bigStep_)), true);
}
void CustomSpinner::setValueMinusMinus()
{
    setValue(stepDown(std::max(1, bigStep_)), true);
}

void CustomSpinner::setValueFromTextEdit()
{
    // Only an edit is taken. A field the focus merely passes through, or left again
    // after Return took its number, shows the value already (setValue's text clears the
    // modified flag), and taking it again would recompute whatever follows the value.
    if (!edit_->isModified())
        return;
    // Text that is not a number reads as 0 and is then clamped.
    setValue(edit_->text().trimmed().toInt(), true);
}

bool CustomSpinner::stepByKey(const QKeyEvent* event)
{
    const bool big = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Up) {
        if (big)
            setValuePlusPlus();
        else
            setValuePlus();
        return true;
    }
    if (event->key() == Qt::Key_Down) {
        if (big)
            setValueMinusMinus();
        else
            setValueMinus();
        return true;
    }
    return false;
}

void CustomSpinner::keyPressEvent(QKeyEvent* event)
{
    stepByKey(event);
    // The event still goes on to the base handler after a step, so the frame does not keep it to
    // itself.
    QFrame::keyPressEvent(event);
}

bool CustomSpinner::eventFilter(QObject* watched, QEvent* event)
{
    // A stepping key is consumed here and never reaches the edit.
    if (watched == edit_ && event->type() == QEvent::KeyPress && stepByKey(static_cast<QKeyEvent*>(event)))
        return true;
    // Return and Enter finish the typed number: the field takes them ahead of any
    // shortcut of the window it sits in.
    if (watched == edit_ && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    // All other events go to the default filter, which lets them through.
    return QFrame::eventFilter(watched, event);
}
