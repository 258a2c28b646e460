// A horizontal slider with its value in parentheses below and optional end
// labels. valueChanged() follows every change of the slider value, set in
// code or by the user, except through setValueNoSignal(), which views fed back
// from a model use. Keys the inner slider does not take stop at this frame.
#pragma once

#include <QFrame>

class QGridLayout;
class QLabel;
class QSlider;

class CustomSlider : public QFrame
{
    Q_OBJECT
public:
    CustomSlider(QWidget* parent, const QString& name, int minimum, int maximum, const QString& leftLabel,
                 const QString& rightLabel);

    int value() const;
    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return valueLabel_; }
    QString name() const { return name_; }

    void setValue(int value);
    // Moves the slider and its value label without announcing the change.
    void setValueNoSignal(int value);

signals:
    void valueChanged(int value);

public slots:
    void updateView();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QGridLayout* layout_;
    QLabel* valueLabel_;
    QSlider* slider_;
    QString name_;
};
