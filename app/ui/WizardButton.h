// One large choice button of a wizard page: an icon, the choice's rich text
// and two marks, "Recommended" and "Selected". A mark sets the dynamic
// property "recommended" or "selected", which the style sheet turns into a
// blue, green or blue-green gradient. Clicks and pointer hovers go out with
// the choice index.
#pragma once

#include <QString>
#include <QToolButton>

#include "WbSelectionStateType.h"
#include "WizardPageContent.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class WizardButton : public QToolButton
{
    Q_OBJECT
public:
    WizardButton(QWidget* page, const WizardChoice& choice, int index);

    int index() const { return index_; }
    QLabel* iconLabel() const { return iconLabel_; }
    QLabel* textLabel() const { return textLabel_; }
    QLabel* recommendedLabel() const { return recommendedLabel_; }
    QLabel* selectedLabel() const { return selectedLabel_; }
    QString iconStyle() const { return iconStyle_; }

    // The style rules of the marked looks; set again on every mark change so
    // the property selectors are evaluated anew.
    static QString markStyle();

signals:
    void clickedWithButtonId(int index);
    void hoveredWithButtonId(int index, bool entered);

public slots:
    void relayClickWithButtonId();
    void setSelectedState(QLabel* label, WbSelectionStateType state, bool recommended);
    void setIconBackgroundColor(const QString& color);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kHeight = 100;

    // The button's usual height, or more where a language's text and the marks need it.
    void fitHeight();

    QLabel* iconLabel_;
    QLabel* textLabel_;
    QLabel* recommendedLabel_;
    QLabel* selectedLabel_;
    QFrame* frame_;
    QHBoxLayout* outerLayout_ = nullptr;
    QHBoxLayout* frameLayout_;
    QHBoxLayout* marksRow_;
    QVBoxLayout* textColumn_;
    int index_;
    QString iconStyle_;
};
