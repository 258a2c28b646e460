// The row of control buttons under the wizard pages (start over, back, next). The side
// bar gives the row a fixed width whatever the window's; the buttons share it by what
// their texts need. When the texts do not fit beside each other on one line, the
// button that needs the most room shows its text on two lines, broken at the blank
// that makes the longer line shortest, and so on until they fit: every text reads in
// full. The buttons keep their height, which has room for two lines beside the icon.
// While the row is hidden the texts stay on one line. The row owns no button; it lays
// out the ones added to it and keeps each one's text as the window set it.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class CustomToolButton;
class QHBoxLayout;

class ControlButtonRow : public QWidget
{
    Q_OBJECT
public:
    explicit ControlButtonRow(QWidget* parent);

    // Adds a button to the right of those already there.
    void addButton(CustomToolButton* button);
    // The button's whole text, on one line where the row has room; the button must
    // have been added.
    void setButtonText(CustomToolButton* button, const QString& text);
    QString buttonText(const CustomToolButton* button) const;

    // The text on two lines, broken at the blank that makes the longer line shortest in
    // the given font; leading blanks (the gap after the icon) start both lines. A text
    // with no blank between words comes back unchanged.
    static QString twoLineText(const QString& text, const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Entry
    {
        CustomToolButton* button;
        QString text;
    };
    void fitTexts();
    int neededWidth() const;

    QHBoxLayout* layout_;
    QList<Entry> entries_;
};
