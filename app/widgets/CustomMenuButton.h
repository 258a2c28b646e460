// A drop-down button choosing one of a list of (text, value) items. The menu
// opens on press; the button shows the chosen text in full, broken between words
// onto as many lines as a fixed width needs (a single word wider than that is
// elided in the middle), with the whole text as tool tip. Each menu action carries its
// item's value in its data; a triggered action is found by identity, never by
// its text, so two items with equal texts stay distinct.
// indexChanged() carries the chosen item's VALUE; the NoSignal setters, used
// when the model feeds a value back, emit nothing.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QToolButton>

class QAction;
class QFontMetrics;
class QActionGroup;
class QMenu;

class CustomMenuButton : public QToolButton
{
    Q_OBJECT
public:
    using Item = QPair<QString, int>;

    CustomMenuButton(QWidget* parent, const QList<Item>& items, int textWidth);

    int currentIndex() const { return currentIndex_; }
    // The value of the shown item; 0 when there are no items.
    int currentValue() const;
    int count() const { return static_cast<int>(texts_.size()); }
    const QList<QAction*>& actions() const { return actions_; }

    void setSelectedIndex(int index, bool emitSignal);

    // The text broken between words into lines no wider than width.
    static QString wrappedText(const QString& text, const QFontMetrics& metrics, int width);

signals:
    void indexChanged(int value);

public slots:
    void setValueNoSignal(int value);
    void setSelectedIndexNoSignal(int index);
    void processAction(QAction* action);

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kLineHeight = 20;

    void showCurrentText();

    QStringList texts_;
    QList<int> values_;
    QMap<int, int> valueToIndex_;
    int currentIndex_ = -1;
    int textWidth_;
    QMenu* menu_;
    QActionGroup* group_;
    QList<QAction*> actions_;
};
