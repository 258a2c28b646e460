// A label that shows its text elided in the middle to its own width less 20
// pixels, keeps the whole text as its tool tip, and re-elides on every resize.
// The dynamic property "is_even" (true at construction) lets the style sheet
// stripe rows of labels.
#pragma once

#include <QLabel>

class CustomElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomElidedLabel(QWidget* parent);

    QString fullText() const { return fullText_; }

public slots:
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided(int width);

    QString fullText_;
};
