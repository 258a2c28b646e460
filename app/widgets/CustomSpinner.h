// An integer spinner: a line edit and four arrow buttons (small and big step
// up and down), with an optional caption before and units label after the
// edit. The value is clamped to [minimum, maximum]. With snapping on, the
// arrows move to the next grid point: multiples of the step going up, points
// counted down from the maximum going down. Up and Down keys step too (big
// steps with Shift, Control or Alt held), also while the edit field has the
// focus: the field would otherwise take Control and Shift arrows for itself.
// Return and Enter in the field take the typed number, before any shortcut of
// the window sees them; so does leaving the field. A field left or entered without
// an edit changes nothing and emits nothing.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class CustomToolButton;

class CustomSpinner : public QFrame
{
    Q_OBJECT
public:
    CustomSpinner(QWidget* parent, const QString& caption, int minimum, int maximum, int value, int bigStep,
                  const QString& units);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    QLineEdit* lineEdit() const { return edit_; }

    void setValue(int value, bool emitSignal);
    void configure(int captionWidth, int editWidth, bool snapToStep, int smallStep);

signals:
    void valueChanged(int value);

public slots:
    void setValueFromTextEdit();
    void setValuePlus();
    void setValueMinus();
    void setValuePlusPlus();
    void setValueMinusMinus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Steps for Up and Down; false for any other key.
    bool stepByKey(const QKeyEvent* event);
    int stepUp(int step) const;
    int stepDown(int step) const;

    QHBoxLayout* layout_;
    CustomToolButton* smallUp_;
    CustomToolButton* smallDown_;
    CustomToolButton* bigUp_;
    CustomToolButton* bigDown_;
    QLineEdit* edit_;
    QLabel* caption_;
    QLabel* units_;
    int minimum_;
    int maximum_;
    int value_ = 0;
    int bigStep_;
    bool snap_ = false;
    int smallStep_ = 1;
};
